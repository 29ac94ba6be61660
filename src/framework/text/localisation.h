#pragma once

#include <string>
#include <string_view>

/// The texts of the menus and popups, from content/text/localisation.yaml.
namespace varnock::Localisation {

bool Has(std::string_view key);
/// An unknown key gives the fallback.
std::string GetText(std::string_view key, std::string_view fallback);
/// An unknown key is logged as an error and gives itself in square brackets.
std::string GetText(std::string_view key);
/// The key's text with the value in place of every "{0}".
std::string Format(std::string_view key, std::string_view value);
std::string Format(std::string_view key, int value);

}  // namespace varnock::Localisation
