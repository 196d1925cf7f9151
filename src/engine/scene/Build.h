#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"

/// One-line builders. Each adds to `parent`, with the tag as the z, and returns what it added.
namespace engine {

template <class T>
T* addAt(Node* parent, const Ref<T>& node, Vec2 position, int tag = kNoTag) {
    node->setPosition(position);
    return parent->add(node, tag);
}

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int tag = kNoTag,
                  Vec2 anchorPoint = anchor::kCentre);

Label* addLabel(Node* parent, const std::string& text, const Font& font, Vec2 position, int tag = kNoTag,
                Vec2 anchorPoint = anchor::kCentre);

/// A menu at `position` with one picture item; both carry the tag. The item is returned.
MenuItem* addMenuButton(Node* parent, const std::string& normal, const std::string& pressed, Vec2 position,
                        MenuItem::Callback callback, int tag = kNoTag);

/// Changes to a node found by tag; each does nothing when there is none.
void setText(Label* label, const std::string& text);
void setPicture(Sprite* sprite, const std::string& picture);
void setVisible(Node* node, bool visible);

}  // namespace engine
