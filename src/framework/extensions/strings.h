#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace varnock {

enum class StrOperatType { None, Square1, Square2, Red, Yellow, BabyBlue, Orange, Size, Italic, Bold, Green };

/// Texts are UTF-8. One that does not suit an operation throws `std::invalid_argument`.
namespace Extensions_String {

/// The text in that markup; empty for `None`. Only `Size` uses the size.
std::string GetRichStr(std::string_view text, StrOperatType kind, int size = 30);
/// The colour is hex digits.
std::string GetColorRich(std::string_view text, std::string_view color);
inline std::string DrawColor(std::string_view text, std::string_view color) {
    return GetColorRich(text, color);
}

std::string GetPathWithoutExtension(std::string_view path);
/// From "(1, 2.5, -3)".
Vec3 StringToVector3(std::string_view text);
/// The code of a text's only letter.
int ToASCII(std::string_view text);
/// The last letter, twice.
std::string GetDoubleText(std::string_view text);

}  // namespace Extensions_String

namespace Extensions_Object {

/// Logs the text in green, unless it is empty.
void MoreDebugInfo(std::string_view text);

}  // namespace Extensions_Object
}  // namespace varnock
