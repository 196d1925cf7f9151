#include "engine/scene/Label.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Label::Label(std::string text, const Font& font) : text_(std::move(text)), font_(font) {
    setAnchor(anchor::kCentre);
    setColor(font.color);
    setOpacity(font.color.a);
    layOut();
}

void Label::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setBox(Size size, HAlign horizontal, VAlign vertical) {
    box_ = {size, horizontal, vertical};
    layOut();
}

void Label::setMaxWidth(float width) {
    box_.maxWidth = width;
    layOut();
}

void Label::layOut() {
    layout_ = fitText(text_, font_, box_);
    setSize(layout_.size);
    texture_.reset();
}

void Label::draw(Renderer& renderer, const Transform& transform) {
    if (text_.empty()) return;
    if (!texture_ || rasterScale_ != renderer.pixelScale()) {
        rasterScale_ = renderer.pixelScale();
        texture_ = std::make_shared<Texture>(rasteriseText(layout_, rasterScale_));
    }
    renderer.drawTexture(transform, *texture_, texture_->whole(), {{}, layout_.size}, tint());
}

}  // namespace engine
