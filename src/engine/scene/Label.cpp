#include "engine/scene/Label.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Workers.h"

namespace engine {
namespace {

// A Chinese character new to the glyph cache takes about a tenth of a millisecond to rasterise. Past this
// many characters a text is rasterised by the workers, as a page of help is; a shorter one, as a name or a
// figure, is done at once.
constexpr ptrdiff_t kMostCharactersAtOnce = 100;
// A text drawn for the first time may wait for a later frame, as its panel's pictures do: past this many
// characters, as a line of a notice or a button's caption, it is rasterised by the workers too.
constexpr ptrdiff_t kMostCharactersAtOnceFirst = 8;

TexturePtr rasterised(const TextLayout& layout, Vec2 scale, bool first) {
    const ptrdiff_t characters = std::ranges::count_if(
        layout.glyphs, [](const TextLayout::Glyph& glyph) { return glyph.character > U' '; });
    if (characters <= (first ? kMostCharactersAtOnceFirst : kMostCharactersAtOnce))
        return std::make_shared<Texture>(rasteriseText(layout, scale));
    workers::Job<Image> job = workers::run([layout, scale] { return rasteriseText(layout, scale); });
    return std::make_shared<Texture>(rasterSize(layout, scale), std::move(job.result), false, job.id);
}

}  // namespace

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
        // Only a first drawing waits for a later frame: a text that changes in every frame must be shown.
        const bool first = !texture_ && !drawnBefore_;
        if (first && !renderer.hold().mayPrepare()) return renderer.hold().holdThisFrame();
        drawnBefore_ = true;
        rasterScale_ = renderer.pixelScale();
        texture_ = rasterised(layout_, rasterScale_, first);
    }
    renderer.drawTexture(transform, *texture_, texture_->whole(), {{}, layout_.size}, tint());
}

}  // namespace engine
