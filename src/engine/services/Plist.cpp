#include "engine/services/Plist.h"

#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

/// Turns elements into values, and remembers what was wrong with the first that it could not.
class PlistReader {
public:
    std::optional<Value> read(pugi::xml_node node, int depth) {
        if (depth > kMaxDepth) return fail(node, "is nested too deeply");
        const std::string_view kind = node.name();
        if (kind == "dict") return readDictionary(node, depth);
        if (kind == "array") return readArray(node, depth);
        if (kind == "string" || kind == "date" || kind == "data") return Value(node.text().get());
        if (kind == "integer") return readNumber<int64_t>(node);
        if (kind == "real") return readNumber<double>(node);
        if (kind == "true" || kind == "false") return Value(kind == "true");
        return fail(node, "is not a value");
    }

    const std::string& fault() const { return fault_; }

private:
    std::optional<Value> readDictionary(pugi::xml_node node, int depth) {
        Dictionary dictionary;
        for (auto key = firstElement(node.first_child()); key;) {
            const auto entry = firstElement(key.next_sibling());
            if (std::string_view(key.name()) != "key") return fail(key, "stands where a key should");
            if (!entry) return fail(key, "has no value");
            auto value = read(entry, depth + 1);
            if (!value) return std::nullopt;
            dictionary.set(key.text().get(), std::move(*value));
            key = firstElement(entry.next_sibling());
        }
        return Value(std::move(dictionary));
    }

    std::optional<Value> readArray(pugi::xml_node node, int depth) {
        Array array;
        for (const auto item : node.children()) {
            if (item.type() != pugi::node_element) continue;
            auto value = read(item, depth + 1);
            if (!value) return std::nullopt;
            array.push_back(std::move(*value));
        }
        return Value(std::move(array));
    }

    template <class Number>
    std::optional<Value> readNumber(pugi::xml_node node) {
        constexpr std::string_view kBlanks = " \t\r\n";
        std::string_view text = node.text().get();
        text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
        if (!text.empty()) text.remove_prefix(text.find_first_not_of(kBlanks));

        Number number{};
        const auto result = std::from_chars(text.begin(), text.end(), number);
        if (result.ec != std::errc() || result.ptr != text.end()) return fail(node, "holds no number");
        return Value(number);
    }

    static pugi::xml_node firstElement(pugi::xml_node node) {
        while (node && node.type() != pugi::node_element) node = node.next_sibling();
        return node;
    }

    std::nullopt_t fail(pugi::xml_node node, const char* what) {
        fault_ = format("<%s> at byte %td %s", node.name(), node.offset_debug(), what);
        return std::nullopt;
    }

    std::string fault_;
};

Value refuse(const std::string& name, const std::string& reason) {
    log::error("property list %s: %s", name, reason);
    return {};
}

}  // namespace

Value readPlist(const std::string& name) {
    const auto bytes = files::read(name);
    if (!bytes) return refuse(name, "cannot be read");

    pugi::xml_document document;
    const auto parsed = document.load_buffer(bytes->data(), bytes->size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) return refuse(name, format("%s at byte %td", parsed.description(), parsed.offset));

    const auto root = document.child("plist").first_child();
    if (!root) return refuse(name, "has no <plist> with a value in it");
    PlistReader reader;
    const auto value = reader.read(root, 0);
    return value ? *value : refuse(name, reader.fault());
}

}  // namespace engine
