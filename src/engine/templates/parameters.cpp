/*
 * Replaces `$` placeholders in a tree of nodes with values from a map of parameters. The tree is
 * walked down to each scalar that holds a `$`, and one Substitution reads that text through
 * `rest_`, a view that shrinks from the front as the methods consume it. Plain characters are
 * copied, while `$(` may hand over to a small calculator in which sums call products and products
 * call factors.
 */
#include "engine/templates/parameters.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

namespace varnock {
namespace {

/// Reads one text from left to right.
class Substitution {
public:
    Substitution(const Node& text, const Node& parameters)
        : place_(text), parameters_(parameters), rest_(text.scalar) {}

    // A text that is nothing but `$name` returns a copy of the parameter's node, so lists and maps
    // survive. The key is put back, or `width: $size` would take the parameter's own key.
    Node Run() {
        if (Skip('$') && PeekName().size() == rest_.size()) {
            Node whole = Parameter();
            whole.key = place_.key;
            return whole;
        }
        // The test above may have eaten the `$`, so reading starts again from the full text.
        rest_ = place_.scalar;
        Node result = place_;
        result.scalar.clear();
        while (!rest_.empty()) {
            if (Skip('$')) {
                result.scalar += Placeholder();
            } else {
                result.scalar += rest_.front();
                rest_.remove_prefix(1);
            }
        }
        return result;
    }

private:
    bool Skip(char symbol) {
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Spaces are dropped even when the symbol is missing, so the failed attempts in Factor still
    // leave `rest_` at a digit or a name.
    bool SkipToken(char symbol) {
        while (Skip(' ')) continue;
        return Skip(symbol);
    }

    // Only letters and digits count: `$side_left` looks up `side` and keeps `_left` as text.
    std::string_view PeekName() const {
        std::size_t length = 0;
        while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length]))) ++length;
        return rest_.substr(0, length);
    }

    const Node& Parameter() {
        const std::string_view name = PeekName();
        const Node* value = parameters_.Find(name);
        if (!value) place_.Fail(fmt::format("unknown parameter '{}'", name));
        rest_.remove_prefix(name.size());
        return *value;
    }

    std::string Placeholder() {
        if (!Skip('(')) return Parameter().AsString();
        // A lone name in brackets is taken as text, so it need not be a number.
        if (!rest_.substr(PeekName().size()).starts_with(')')) return fmt::format("{}", Bracket());
        const std::string text = Parameter().AsString();
        Skip(')');
        return text;
    }

    float Bracket() {
        const float value = Sum();
        if (!SkipToken(')')) place_.Fail("expected ')'");
        return value;
    }

    // Works from left to right: `8 - 2 - 1` goes 8, 6, 5. With length 20, `length / 2 - 4` is 10
    // from Product, then 6.
    float Sum() {
        float value = Product();
        while (true) {
            if (SkipToken('+')) {
                value += Product();
            } else if (SkipToken('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        float value = Factor();
        while (true) {
            if (SkipToken('*')) {
                value *= Factor();
            } else if (SkipToken('/')) {
                value /= Factor();
            } else {
                return value;
            }
        }
    }

    float Factor() {
        if (SkipToken('-')) return -Factor();
        if (SkipToken('(')) return Bracket();
        if (rest_.empty() || !std::isdigit(static_cast<unsigned char>(rest_.front()))) {
            return Parameter().AsFloat();
        }
        float number = 0;
        rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr -
                            rest_.data());
        return number;
    }

    const Node& place_;
    const Node& parameters_;
    std::string_view rest_;
};

}  // namespace

void SubstituteParameters(Node& tree, const Node& parameters) {
    if (tree.scalar.find('$') != std::string::npos) {
        // The result is not scanned again, so a `$` inside a parameter's value stays as it is.
        tree = Substitution(tree, parameters).Run();
        return;
    }
    for (Node& item : tree.items) SubstituteParameters(item, parameters);
}

}  // namespace varnock
