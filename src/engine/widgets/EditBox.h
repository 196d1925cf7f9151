#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine {

enum class Key { Return, Backspace, Delete, Left, Right, Home, End, Tab, Back };

/// A text field on a nine-slice picture. A tap gives it the keyboard; Return, the back key or a tap
/// elsewhere takes it away. One that is three lines high or more wraps its text.
class EditBox : public NineSlice {
public:
    struct Style {
        Font font;
        std::string placeholder;
        Color placeholderColor{166, 166, 166};
        float placeholderSize = 0;  ///< 0: the font's
        size_t maxLength = 0;       ///< in characters; 0: a generous limit of the engine's
        bool masked = false;        ///< shown as dots, and never logged
        bool digitsOnly = false;    ///< as with a phone's number pad
    };

    EditBox(const std::string& background, Size size, Style style);
    static Ref<EditBox> create(const std::string& background, Size size, Style style) {
        return make<EditBox>(background, size, std::move(style));
    }

    std::string text() const;
    /// Does not call `onChanged`.
    void setText(std::string_view text);
    void setPlaceholder(const std::string& placeholder);

    /// May be called before the box is in the scene.
    void openKeyboard();
    void closeKeyboard();
    bool hasKeyboard() const { return hasKeyboard_; }
    /// The box that has the keyboard, or null.
    static EditBox* focused();

    /// Typed, pasted or committed by the input method.
    void insert(std::string_view text);
    /// What the input method is still composing; shown at the caret, and no part of the text.
    void compose(std::string_view text);
    void press(Key key);

    std::function<void(const std::string& text)> onChanged;
    /// The keyboard was closed, in whatever way, while the box is in the scene.
    std::function<void()> onEditingEnded;
    /// The keyboard was closed with Return: the player means it. Follows `onEditingEnded`.
    std::function<void()> onReturn;

protected:
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;

private:
    bool wraps() const;
    std::u32string shownText() const;
    TextLayout layoutOf(const std::u32string& shown) const;
    void erase(size_t index);
    void edited();
    void refresh();
    void passKeyboardOn();
    void dropKeyboard();

    Style style_;
    std::u32string text_;
    std::u32string composing_;
    size_t caret_ = 0;
    bool hasKeyboard_ = false;
    Node* window_;
    Label* label_;
    Label* placeholder_;
    Node* caretBar_;
};

}  // namespace engine
