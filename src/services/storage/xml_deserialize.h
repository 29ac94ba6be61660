#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string_view>

namespace varnock::Mavo::Helper::SerializationHelper {

/// Reads a record through the `from_xml(pugi::xml_node root, T&)` beside it. Throws when the text is not XML.
template <class T>
T XmlDeserialize(std::string_view xmlStr) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xmlStr.data(), xmlStr.size());
    if (!parsed) throw std::invalid_argument(parsed.description());
    T record{};
    from_xml(document.document_element(), record);
    return record;
}

}  // namespace varnock::Mavo::Helper::SerializationHelper
