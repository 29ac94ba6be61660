#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace varnock::server {

/// The name=value pairs of a query or of a form-encoded body, decoded, in the order that they came.
class Form {
public:
    /// Adds the pairs of `a=1&b=2`. A pair without '=' has an empty value.
    void Add(std::string_view encoded);
    /// The first value of that name.
    std::optional<std::string> Find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

/// Turns %XX into its byte and, where `plusIsSpace`, '+' into a space. A '%' without two hex digits is kept.
std::string PercentDecode(std::string_view text, bool plusIsSpace);

}  // namespace varnock::server
