/*
 * Turns an XML property list into a tree of `Plist` elements, by recursion over the child
 * elements. Lookups never fail: a missing key gives a shared empty element, so they can be
 * chained.
 */
#include "server/core/Plist.h"

#include <charconv>
#include <pugixml.hpp>

namespace server {
namespace {

Plist parse(const pugi::xml_node& node) {
    Plist element{.text = node.child_value()};
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") {
            // The value comes after its key, so it will land at the current end: with two items
            // stored, the key gets place 2.
            element.keys[child.child_value()] = element.items.size();
        } else {
            element.items.push_back(parse(child));
        }
    }
    return element;
}

}  // namespace

int Plist::number() const {
    int value = 0;
    // Reads leading digits, so "12px" gives 12; a leading space or an overflow leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

const Plist& Plist::operator[](const std::string& key) const {
    static const Plist missing;
    const auto found = keys.find(key);
    // A key with no value after it may point past the end.
    return found != keys.end() && found->second < items.size() ? items[found->second] : missing;
}

std::optional<Plist> readPlist(const std::string& path) {
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return std::nullopt;
    Plist root = parse(document.child("plist"));
    if (root.items.empty()) return std::nullopt;
    return std::move(root.items.front());
}

}  // namespace server
