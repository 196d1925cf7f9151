/*
 * Keeps editable text as a string of characters with a caret index, and draws it through a clipped
 * label, a hint and a blinking bar. Input arrives as finished text, as unfinished composition or
 * as keys, and the picture is then rebuilt from the state by refresh. Edits go on to the change
 * callback, while text set by code does not. One pointer shared by the boxes names the focused
 * one, and taking the focus closes its holder first.
 */
#include "engine/widgets/EditBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Build.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;
constexpr float kHintIndent = kCaretWidth + 2;
constexpr float kBlinkSeconds = 0.53f;
constexpr size_t kDefaultMaxLength = 120;

EditBox* focusedBox = nullptr;

std::u32string printable(std::string_view text) {
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    return characters;
}

// The top of the caret that stands before character `index`, from the top left of the text.
Vec2 caretPoint(const TextLayout& layout, size_t index) {
    // The caret hangs on the glyph before it, so at a line break it stays at the end of the upper
    // line. The index may equal the glyph count but not exceed it.
    if (index == 0) return {};
    const TextLayout::Glyph& before = layout.glyphs[index - 1];
    return before.cell + Vec2(before.advance, 0);
}

}  // namespace

EditBox::EditBox(const std::string& background, Size size, Style style)
    : NineSlice(background, size), style_(std::move(style)) {
    // Must precede the first call of wraps, which multiplies by the limit: with 0 no box would
    // wrap.
    if (style_.maxLength == 0) style_.maxLength = kDefaultMaxLength;
    enableTouch(priority::kEditBox);

    const float line = lineHeight(style_.font);
    const Size inner{size.width - 2 * kPadding, wraps() ? size.height - 2 * kPadding : line};
    window_ = addAt(this, ClipNode::create(inner), centre() - inner.centre());
    label_ = addLabel(window_, "", style_.font, {}, kNoTag, anchor::kTopLeft);
    if (wraps()) label_->setBox({inner.width - kCaretWidth, 0});

    const Font hint{style_.placeholderSize > 0 ? style_.placeholderSize : style_.font.size, style_.font.bold,
                    style_.placeholderColor};
    // The hint begins beside the caret, which would otherwise stand on its first character, and one too
    // long for the box keeps its beginning.
    placeholder_ = addLabel(window_, style_.placeholder, hint, {kHintIndent, inner.height - line / 2}, kNoTag,
                            anchor::kLeft);
    placeholder_->setMaxWidth(inner.width - kHintIndent);

    caretBar_ = window_->add(ColorLayer::create(style_.font.color));
    caretBar_->setSize({kCaretWidth, line});
    refresh();
}

EditBox* EditBox::focused() {
    return focusedBox;
}

bool EditBox::wraps() const {
    return height() >= 3 * lineHeight(style_.font) && style_.maxLength * style_.font.size > width();
}

std::string EditBox::text() const {
    return utf8::encode(text_);
}

void EditBox::setText(std::string_view text) {
    // Not cut to the length limit, which is for typing: a stored text must come back whole.
    text_ = printable(text);
    caret_ = text_.size();
    refresh();
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    placeholder_->setText(placeholder);
}

void EditBox::openKeyboard() {
    hasKeyboard_ = true;
    if (isInScene() && focusedBox != this) {
        if (focusedBox) focusedBox->closeKeyboard();
        if (!isInScene()) return;  // the other box's callback may have closed this one's panel
        focusedBox = this;
        log::debug("editBox %p DidBegin !", this);
    }
    refresh();
}

void EditBox::dropKeyboard() {
    if (focusedBox == this) focusedBox = nullptr;
    hasKeyboard_ = false;
    composing_.clear();
    refresh();
}

void EditBox::closeKeyboard() {
    // Read before dropKeyboard clears it. A box that was not focused, or is closed twice, reports
    // no end of editing.
    const bool wasFocused = focusedBox == this;
    dropKeyboard();
    if (!wasFocused) return;
    log::debug("editBox %p DidEnd !", this);
    if (onEditingEnded) onEditingEnded();
}

void EditBox::onEnter() {
    if (hasKeyboard_) openKeyboard();
}

void EditBox::onExit() {
    dropKeyboard();
}

bool EditBox::ccTouchBegan(const Touch& touch) {
    return isExposedAt(touch.location);
}

void EditBox::ccTouchEnded(const Touch& touch) {
    if (!isExposedAt(touch.location)) return;
    // Without the composition the glyph indices match those of text_, which the search below
    // relies on.
    composing_.clear();
    const TextLayout layout = layoutOf(shownText());
    const Vec2 local = label_->toLocal(touch.location);
    // The layout counts y down from the top, the label up from its bottom. Half a line comes off
    // because caretPoint gives the caret's top: in a label 72 high with lines of 24, a tap at y 60
    // gives 72 - 60 - 12 = 0, the first line.
    const Vec2 wanted{local.x, label_->height() - local.y - lineHeight(style_.font) / 2};
    const auto distance = [&](size_t index) { return (caretPoint(layout, index) - wanted).length(); };
    for (size_t index = 0; index <= text_.size(); ++index) {
        if (distance(index) < distance(caret_)) caret_ = index;
    }
    openKeyboard();
}

void EditBox::insert(std::string_view text) {
    composing_.clear();
    // A text from setText may exceed the limit; the min keeps the unsigned difference at 0 instead
    // of wrapping round.
    const size_t room = style_.maxLength - std::min(style_.maxLength, text_.size());
    std::u32string added = printable(text);
    // Filtered before the cut, so rejected characters use up no room: "a1b2" with room for 2 gives
    // "12".
    if (style_.digitsOnly) std::erase_if(added, [](char32_t typed) { return typed < U'0' || typed > U'9'; });
    added = added.substr(0, room);
    text_.insert(caret_, added);
    caret_ += added.size();
    added.empty() ? refresh() : edited();
}

void EditBox::compose(std::string_view text) {
    composing_ = printable(text);
    refresh();
}

void EditBox::erase(size_t index) {
    if (index >= text_.size()) return;
    text_.erase(index, 1);
    caret_ = index;
    edited();
}

void EditBox::press(Key key) {
    if (!composing_.empty()) return;  // the keys are the input method's
    switch (key) {
        // At the start of the text this passes 0 - 1, the largest size_t, and the range check in
        // erase drops it.
        case Key::Backspace: erase(caret_ - 1); break;
        case Key::Delete: erase(caret_); break;
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < text_.size(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Tab: passKeyboardOn(); break;
        case Key::Back: closeKeyboard(); break;
        case Key::Return:
            closeKeyboard();
            log::debug("editBox %p was returned !", this);
            if (onReturn && isInScene()) onReturn();
            break;
    }
    refresh();
}

void EditBox::passKeyboardOn() {
    const auto& siblings = parent()->children();
    const size_t own = std::ranges::find(siblings, this, &Ref<Node>::get) - siblings.begin();
    // Goes once round the siblings and stops short of the box itself: from place 2 of 4 it tries
    // 3, 0 and 1.
    for (size_t step = 1; step < siblings.size(); ++step) {
        auto* const next = dynamic_cast<EditBox*>(siblings[(own + step) % siblings.size()].get());
        if (next && next->isVisible()) {
            next->openKeyboard();
            return;
        }
    }
}

void EditBox::edited() {
    refresh();
    if (!style_.masked) log::debug("editBox %p TextChanged, text: %s ", this, text());
    if (onChanged) onChanged(text());
}

std::u32string EditBox::shownText() const {
    std::u32string shown = std::u32string(text_).insert(caret_, composing_);
    if (style_.masked) shown.assign(shown.size(), U'●');
    return shown;
}

TextLayout EditBox::layoutOf(const std::u32string& shown) const {
    // Has to use the width given to the label in the constructor, or the caret would drift from
    // the drawn text.
    return flowText(shown, style_.font, {{wraps() ? window_->width() - kCaretWidth : 0, 0}});
}

void EditBox::refresh() {
    const std::u32string shown = shownText();
    label_->setText(utf8::encode(shown));
    placeholder_->setVisible(shown.empty());

    // While typing, the text is shifted just far enough for the caret to be in view.
    const Vec2 caret = caretPoint(layoutOf(shown), caret_ + composing_.size());
    // Zero without the keyboard, which brings the text back to its beginning. With it, a caret at
    // x 250 in a window 200 wide shifts the label to 200 - 252 = -52.
    const Vec2 caretEnd = hasKeyboard_ ? caret + Vec2(kCaretWidth, caretBar_->height()) : Vec2();
    label_->setPosition(
        {std::min(0.0f, window_->width() - caretEnd.x), std::max(window_->height(), caretEnd.y)});
    caretBar_->setPosition(label_->position() + Vec2(caret.x, -caretEnd.y));

    caretBar_->setVisible(hasKeyboard_);
    // Restarted on each refresh, so the caret stays solid for a moment after a key.
    unschedule("blink");
    if (hasKeyboard_) {
        schedule("blink", kBlinkSeconds, [this](float) { caretBar_->setVisible(!caretBar_->isVisible()); });
    }
}

}  // namespace engine
