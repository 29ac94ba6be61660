/*
 * Hands out a command's words and removes each one it gives, so that End can refuse whatever
 * nobody asked for. Word takes whatever stands in front, even an option's name, so the order of a
 * caller's reads matters.
 */
#include "tools/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace varnock {
namespace {

template <class Number>
Number Parse(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Parsing stops at the first character that does not fit, so "12x" is caught by the end check.
    // Float parsing accepts "inf" and "nan", which the last check refuses.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
        throw std::runtime_error("'" + word + "' is not a number");
    }
    return number;
}

}  // namespace

std::string Arguments::Word() {
    if (words_.empty()) throw std::runtime_error("an argument is missing");
    std::string word = words_.front();
    words_.erase(words_.begin());
    return word;
}

float Arguments::Number() {
    return Parse<float>(Word());
}

bool Arguments::Flag(const std::string& name) {
    // Removes every copy, so a repeated flag counts once.
    return std::erase(words_, name) > 0;
}

std::optional<std::string> Arguments::Option(const std::string& name) {
    const auto place = std::ranges::find(words_, name);
    if (place == words_.end()) return std::nullopt;
    if (place + 1 == words_.end()) throw std::runtime_error(name + " needs a value");
    std::string value = place[1];
    // Only the first copy is taken; a second one stays for End to refuse.
    words_.erase(place, place + 2);
    return value;
}

float Arguments::NumberOption(const std::string& name, float otherwise) {
    const std::optional<std::string> word = Option(name);
    return word ? Parse<float>(*word) : otherwise;
}

std::uint64_t Arguments::Seed() {
    return Parse<std::uint64_t>(Option("--seed").value_or("1"));
}

void Arguments::End() const {
    if (!words_.empty()) throw std::runtime_error("unexpected '" + words_.front() + "'");
}

}  // namespace varnock
