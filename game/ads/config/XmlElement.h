#pragma once
#include <string>
#include <utility>
#include <vector>

// An element of a configuration document as the store reads it: its name and attributes in document order
// and, for the root, its child elements (nothing reads deeper, so nothing deeper is kept). A name in a
// namespace is written "{uri}local", which no unqualified name can equal.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
};
