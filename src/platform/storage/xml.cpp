/*
 * Turns XML text into a tree of plain `XmlElement` values and back, with pugixml doing the parsing
 * and printing. The tree copies what it keeps, so it outlives the pugixml document. Comments and
 * the place of text among child elements are not kept.
 */
#include "platform/storage/xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/core/error.h"

namespace dentwell {
namespace {

// The root is at depth 0, so 201 levels pass and one more throws, which bounds the recursion of
// `Convert`.
constexpr int kDeepestNesting = 200;

XmlElement Convert(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting) throw Error("the XML is nested too deeply");
    // Takes only the first run of text directly inside the element; further runs, as after a
    // child, are dropped.
    XmlElement element{node.name(), node.text().get()};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = attribute.value();
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, depth + 1));
    }
    return element;
}

void Append(const XmlElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) Append(child, node);
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(document.data(), document.size());
    if (!result) throw Error("malformed XML: {}", result.description());
    return Convert(parsed.document_element(), 0);
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    Append(*this, document);
    std::ostringstream output;
    document.save(output, "  ");
    return output.str();
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // Points into `children`, so it holds only until that vector changes.
    return found == children.end() ? nullptr : &*found;
}

}  // namespace dentwell
