#include "services/storage/serialization_helper.h"

#include <fmt/format.h>

namespace varnock::Mavo::Helper::SerializationHelper {

std::string ToJson(float value) {
    // Through Json it would widen to a double, and 0.1 would be written 0.10000000149011612.
    const std::string text = fmt::to_string(value);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace varnock::Mavo::Helper::SerializationHelper
