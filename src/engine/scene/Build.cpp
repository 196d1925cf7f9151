/*
 * Each builder makes its widget, anchors it and passes it to `addAt`, which places it under the
 * parent. The parent is used unchecked and must not be null, while the setters at the end accept
 * null.
 */
#include "engine/scene/Build.h"

namespace engine {

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int tag, Vec2 anchorPoint) {
    const Ref<Sprite> sprite = Sprite::create(picture);
    sprite->setAnchor(anchorPoint);
    return addAt(parent, sprite, position, tag);
}

Label* addLabel(Node* parent, const std::string& text, const Font& font, Vec2 position, int tag,
                Vec2 anchorPoint) {
    const Ref<Label> label = Label::create(text, font);
    label->setAnchor(anchorPoint);
    return addAt(parent, label, position, tag);
}

// Only the menu gets `position`; the item's own is not set here. With tag 5,
// `parent->childAs<MenuItem>(5, 5)` leads through the menu to the item.
MenuItem* addMenuButton(Node* parent, const std::string& normal, const std::string& pressed, Vec2 position,
                        MenuItem::Callback callback, int tag) {
    Menu* const menu = addAt(parent, Menu::create(), position, tag);
    return menu->add(MenuItem::create(normal, pressed, std::move(callback)), tag);
}

// Taking null lets a caller pass the result of `childAs` straight in.
void setText(Label* label, const std::string& text) {
    if (label) label->setText(text);
}

void setPicture(Sprite* sprite, const std::string& picture) {
    if (sprite) sprite->setPicture(picture);
}

void setVisible(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace engine
