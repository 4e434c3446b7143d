/*
 * Parses a whole document with expat in one call and keeps only the root element and its direct
 * children, with their attributes. The handlers share one Reading through expat's user data: the
 * element handlers track the depth and build the tree, and the declaration handlers stop the
 * parser with a reason. After the call, that reason decides whether a failure is reported as a
 * refusal or as malformed XML.
 */
#include "game/ads/config/StrictXml.h"

#include <expat.h>

#include <climits>
#include <memory>

namespace {

// Joins a namespace URI and a local name in expat's reports; no name or URI can hold it.
constexpr char namespaceSeparator = '\x01';

// Turns expat's joined name into "{uri}local"; a name outside any namespace has no separator and
// is returned unchanged.
std::string clarkName(const XML_Char* expanded) {
    const std::string name(expanded);
    const std::size_t separator = name.find(namespaceSeparator);
    if (separator == std::string::npos) return name;
    return "{" + name.substr(0, separator) + "}" + name.substr(separator + 1);
}

struct ParserDeleter {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// What the handlers build while expat reads.
struct Reading {
    XML_Parser parser = nullptr;
    std::optional<XmlElement> root;
    int depth = 0;
    std::string refusal;

    // Stopping without the option to resume makes XML_Parse fail, and the stored text tells this
    // failure from a syntax error.
    void refuse(const char* why) {
        refusal = why;
        XML_StopParser(parser, XML_FALSE);
    }
};

XmlElement elementOf(const XML_Char* name, const XML_Char** attributes) {
    XmlElement element{clarkName(name), {}, {}};
    // expat passes names and values alternately and ends the array with a null name, hence the
    // step of 2.
    for (const XML_Char** a = attributes; *a; a += 2) element.attributes.emplace_back(clarkName(a[0]), a[1]);
    return element;
}

void startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& reading = *static_cast<Reading*>(data);
    // Elements below the root's children are counted in depth but not stored, though they still
    // have to be well-formed.
    if (reading.depth == 0)
        reading.root = elementOf(name, attributes);
    else if (reading.depth == 1)
        reading.root->children.push_back(elementOf(name, attributes));
    ++reading.depth;
}

void endElement(void* data, const XML_Char*) { --static_cast<Reading*>(data)->depth; }

void startDoctype(void* data, const XML_Char*, const XML_Char* systemId, const XML_Char* publicId,
                  int hasInternalSubset) {
    // A bare document type that only names the root element is accepted.
    if (systemId || publicId || hasInternalSubset)
        static_cast<Reading*>(data)->refuse("a document type with declarations or an external subset");
}

// Unreachable behind startDoctype; kept so no entity can be declared whatever the document type.
void entityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*,
                       const XML_Char*, const XML_Char*) {
    static_cast<Reading*>(data)->refuse("an entity declaration");
}

// expat counts columns from 0, so 1 is added for the reader.
std::string positionOf(XML_Parser parser) {
    return " at line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ", column " +
           std::to_string(XML_GetCurrentColumnNumber(parser) + 1);
}

}  // namespace

std::optional<XmlElement> StrictXml::parse(std::string_view text, std::string& error) {
    // XML_Parse takes the length as an int, so a longer text could not be passed in one call.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "not well-formed XML: too long";
        return std::nullopt;
    }
    // The documents are UTF-8 whatever they declare.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreateNS("UTF-8", namespaceSeparator));
    if (!parser) {
        error = "cannot create an XML parser";
        return std::nullopt;
    }
    Reading reading;
    reading.parser = parser.get();
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    XML_SetStartDoctypeDeclHandler(parser.get(), startDoctype);
    XML_SetEntityDeclHandler(parser.get(), entityDeclaration);
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    // XML_TRUE marks this as the final piece, so an empty or cut-off document is an error, and on
    // success the root has been set.
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK)
        return std::move(reading.root);
    if (!reading.refusal.empty())
        error = "refused XML: " + reading.refusal + positionOf(parser.get());
    else
        error = std::string("not well-formed XML: ") + XML_ErrorString(XML_GetErrorCode(parser.get())) +
                positionOf(parser.get());
    return std::nullopt;
}
