#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dentwell {

struct XmlElement {
    std::string name;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<XmlElement> children;

    /// The document's root element. Throws on malformed text; entities are never fetched or expanded.
    static XmlElement Parse(std::string_view document);
    std::string ToDocument() const;
    /// The first child of that name, or null.
    const XmlElement* Child(std::string_view childName) const;
};

}  // namespace dentwell
