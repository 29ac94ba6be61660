#pragma once

#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "framework/text/strings.h"

namespace varnock {

/// Looks texts up in the table in use, which is the English one until `SelectLanguage` is called.
class ZoStringManager : public Singleton<ZoStringManager> {
public:
    /// The empty key gives a space, and an unknown one gives itself in square brackets.
    static std::string GetString(std::string_view key);
    /// The same, with the number in place of every "%".
    static std::string GetString(std::string_view key, int number);

    /// Changes to the device's language, or to English when there is no table for it.
    static void SelectLanguage();

private:
    static inline Strings::Language language_ = Strings::Language::english;
};

}  // namespace varnock
