#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

/// An element of a property list: a text, an array or a dictionary.
struct Plist {
    std::string text;
    std::vector<Plist> items;
    /// For a dictionary, the place of each key's value in `items`.
    std::map<std::string, size_t> keys;

    /// The text as a number; 0 when it is none.
    int number() const;
    /// An empty element for a key that is missing.
    const Plist& operator[](const std::string& key) const;
};

std::optional<Plist> readPlist(const std::string& path);

}  // namespace server
