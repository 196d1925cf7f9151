/*
 * Turns an XML file into a tree of nodes. `readLayout` loads the text and `nodeOf` walks the
 * elements, making each node with `bareNodeOf`, setting the shared attributes and adding the
 * children. Null from any depth passes up through every level, so a layout is built whole or
 * replaced by an empty layer.
 */
#include "engine/scene/Layout.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Files.h"

namespace engine {
namespace {

// The root has depth 0, so depths 0 to 31 are accepted and an element at 32 fails the whole
// layout.
constexpr int kDeepestNesting = 32;
constexpr float kLargestNumber = 10'000;

// Reads up to three numbers parted by white space; those missing are 0. "480 320" gives 480, 320,
// 0. At text that is no number `strtof` does not advance, so "480,320" gives 480, 0, 0.
std::array<float, 3> numbersOf(pugi::xml_attribute attribute) {
    std::array<float, 3> numbers{};
    const char* text = attribute.value();
    for (float& number : numbers) {
        char* end = nullptr;
        const float read = std::strtof(text, &end);
        // The comparison is false for NaN too, so NaN, infinity and oversized values all become 0.
        number = std::abs(read) <= kLargestNumber ? read : 0;
        text = end;
    }
    return numbers;
}

Vec2 pointOf(pugi::xml_attribute attribute) {
    const auto numbers = numbersOf(attribute);
    return {numbers[0], numbers[1]};
}

Ref<Node> labelOf(pugi::xml_node element) {
    Font font{static_cast<float>(std::clamp(element.attribute("size").as_int(20), 1, 200)),
              element.attribute("bold").as_bool()};
    if (const auto color = element.attribute("color")) {
        const auto numbers = numbersOf(color);
        // Clamped before the cast, because converting a float outside the range of `uint8_t` is
        // undefined.
        const auto channel = [&](int i) {
            return static_cast<uint8_t>(std::clamp(numbers[i], 0.0f, 255.0f));
        };
        font.color = {channel(0), channel(1), channel(2)};
    }
    const Ref<Label> label = Label::create(element.attribute("text").value(), font);
    label->setMaxWidth(numbersOf(element.attribute("max-width"))[0]);
    return label;
}

Ref<Node> bareNodeOf(pugi::xml_node element, const LayoutActions& actions) {
    const std::string_view kind = element.name();
    const std::string picture = element.attribute("picture").value();
    if (kind == "node") return Node::create();
    if (kind == "layer") return Layer::create();
    if (kind == "menu") return Menu::create();
    if (kind == "sprite") return Sprite::create(picture);
    if (kind == "label") return labelOf(element);
    // An unknown element name gives null, which rejects the layout. Stray text between elements
    // has an empty name and does the same.
    if (kind != "item") return nullptr;

    // `actions` is asked for the callback while the file is read, not when the item is pressed.
    // Without a `pressed` attribute the normal picture serves for both states.
    const auto action = element.attribute("action");
    return MenuItem::create(picture, element.attribute("pressed").as_string(picture.c_str()),
                            action && actions ? actions(action.value()) : nullptr);
}

// Null when the element, or one below it, is no node.
Ref<Node> nodeOf(pugi::xml_node element, const LayoutActions& actions, int depth) {
    Ref<Node> node = depth < kDeepestNesting ? bareNodeOf(element, actions) : nullptr;
    if (!node) return nullptr;

    node->setPosition(pointOf(element.attribute("at")));
    // Anchor and scale are set only when present: a missing attribute would read as 0, moving the
    // anchor to the corner or shrinking the node to nothing.
    if (const auto point = element.attribute("anchor")) node->setAnchor(pointOf(point));
    if (const auto scale = element.attribute("scale")) node->setScale(numbersOf(scale)[0]);
    node->setVisible(element.attribute("visible").as_bool(true));
    for (const pugi::xml_node below : element.children()) {
        const Ref<Node> child = nodeOf(below, actions, depth + 1);
        if (!child) return nullptr;
        // Here z does not follow the tag, unlike in the two-argument `add`. Siblings of equal z
        // keep the order of the file.
        node->add(child, below.attribute("z").as_int(), below.attribute("tag").as_int(kNoTag));
    }
    return node;
}

}  // namespace

Ref<Node> readLayout(const std::string& file, const LayoutActions& actions) {
    const auto text = files::read(files::fullPath(file));
    pugi::xml_document document;
    if (text && document.load_buffer(text->data(), text->size())) {
        if (Ref<Node> root = nodeOf(document.document_element(), actions, 0)) return root;
    }
    log::error("missing or malformed layout: %s", file);
    return Layer::create();
}

}  // namespace engine
