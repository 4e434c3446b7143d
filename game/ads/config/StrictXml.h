#pragma once
#include "game/ads/config/XmlElement.h"

#include <optional>
#include <string>
#include <string_view>

// Reads a configuration document with a conforming XML parser (expat), refusing what is not well-formed
// XML with namespaces. Nothing is loaded from outside and no entity is declared: a document type with an
// internal subset or an external one is refused, so only the predefined entities and character references
// are expanded.
class StrictXml {
public:
    // The root element, or none with `error` saying why (and where).
    static std::optional<XmlElement> parse(std::string_view text, std::string& error);
};
