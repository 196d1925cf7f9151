#pragma once

#include "engine/graphics/Text.h"
#include "engine/graphics/Textures.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text, anchored at its centre. It is rasterised once per change, at the window's real scale.
class Label : public Node {
public:
    Label(std::string text, const Font& font);
    static Ref<Label> create(std::string text, const Font& font) {
        return make<Label>(std::move(text), font);
    }

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const Font& font() const { return font_; }

    /// Wraps the text to the box's width; a height of 0 grows with the text. See `fitText` for one too long.
    void setBox(Size size, HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    /// Keeps a line that is not wrapped, such as a player's name, from growing wider than this.
    void setMaxWidth(float width);

protected:
    void draw(Renderer& renderer, const Transform& transform) override;

private:
    void layOut();

    std::string text_;
    Font font_;
    TextBox box_;
    TextLayout layout_;
    TexturePtr texture_;
    Vec2 rasterScale_;
    bool drawnBefore_ = false;
};

}  // namespace engine
