#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"

namespace engine {
namespace {

// A little under a 60 Hz frame, so that a display which waits for its refresh sets the pace.
constexpr std::chrono::microseconds kShortestFrame{16'300};
constexpr int kBackgroundPollMillis = 200;
constexpr double kLongestStepSeconds = 5;

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_TAB: return Key::Tab;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        default: return std::nullopt;
    }
}

/// Takes over a text that SDL allocated.
std::string taken(char* text) {
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

class FrameLoop {
public:
    FrameLoop(Application& application, Window& window) : application_(application), window_(window) {}

    void run() {
        SDL_StopTextInput();
        while (!director().hasEnded()) {
            const auto frameStart = std::chrono::steady_clock::now();
            if (!director().isAnimating()) SDL_WaitEventTimeout(nullptr, kBackgroundPollMillis);
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

            const double seconds = secondsSinceLastFrame();
            if (!director().isAnimating()) continue;
            director().update(static_cast<float>(seconds));
            // An unchanged picture is neither drawn nor shown again.
            if (director().draw()) window_.renderer().present();
            followKeyboardFocus();
            waitForNextFrame(frameStart + kShortestFrame);
        }
    }

private:
    // Sleeps in the event queue, so that input is taken as it comes and the frame keeps its pace.
    void waitForNextFrame(std::chrono::steady_clock::time_point next) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                next - std::chrono::steady_clock::now());
            if (left.count() < 1) break;
            if (SDL_Event event; SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) handle(event);
        }
        std::this_thread::sleep_until(next);
    }

    double secondsSinceLastFrame() {
        const int64_t now = clock::micros();
        const auto micros = static_cast<double>(now - std::exchange(lastFrame_, now));
        return std::clamp(micros / clock::kMicrosPerSecond, 0.0, kLongestStepSeconds);
    }

    Transform designToWindow() const {
        const Size design = director().designSize();
        const Size size = window_.size();
        return Transform::translation({0, size.height}) *
               Transform::scaling(size.width / design.width, -size.height / design.height);
    }

    Vec2 designPoint(int x, int y) const { return designToWindow().inverse().apply({x, y}); }

    void handle(const SDL_Event& event) {
        EditBox* const box = EditBox::focused();
        switch (event.type) {
            case SDL_QUIT: director().end(); break;
            case SDL_WINDOWEVENT: handleWindow(event.window); break;
            case SDL_KEYDOWN: handleKey(event.key); break;
            case SDL_MOUSEMOTION: director().touchMoved(designPoint(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
            case SDL_TEXTINPUT:
                if (box) box->insert(event.text.text);
                break;
            case SDL_TEXTEDITING:
                if (box) box->compose(event.edit.text);
                break;
            case SDL_TEXTEDITING_EXT:
                if (const std::string text = taken(event.editExt.text); box) box->compose(text);
                break;
            default: break;
        }
    }

    void handleButton(const SDL_MouseButtonEvent& event) {
        if (event.button != SDL_BUTTON_LEFT) return;
        const Vec2 point = designPoint(event.x, event.y);
        event.state == SDL_PRESSED ? director().touchBegan(point) : director().touchEnded(point);
    }

    void handleKey(const SDL_KeyboardEvent& event) {
        const SDL_Keysym& pressed = event.keysym;
        const bool paste = (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) ||
                           (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT));
        if (paste && EditBox::focused()) {
            EditBox::focused()->insert(taken(SDL_GetClipboardText()));
        } else if (const auto key = keyOf(pressed.sym); key && !(event.repeat && key == Key::Back)) {
            director().keyPressed(*key);
        }
    }

    void handleWindow(const SDL_WindowEvent& event) {
        // The window system may have lost the picture, or the output changed its size.
        if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            window_.renderer().redrawAll();
        const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED && !inBackground_) {
            inBackground_ = true;
            application_.applicationDidEnterBackground();
        } else if (back && inBackground_) {
            inBackground_ = false;
            application_.applicationWillEnterForeground();
        }
    }

    // The input method is on only while a box has the keyboard, and shows its candidates at that box.
    void followKeyboardFocus() {
        const EditBox* const box = EditBox::focused();
        if (box == std::exchange(lastFocused_, box)) return;
        SDL_StopTextInput();
        if (!box) return;
        const Rect area = designToWindow().bounds(box->worldBox());
        SDL_Rect rect{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                      static_cast<int>(area.height)};
        SDL_SetTextInputRect(&rect);
        SDL_StartTextInput();
    }

    Application& application_;
    Window& window_;
    int64_t lastFrame_ = clock::micros();
    bool inBackground_ = false;
    const void* lastFocused_ = nullptr;
};

}  // namespace

bool runFrameLoop(Application& application, Window& window) {
    if (!application.applicationDidFinishLaunching()) return false;
    FrameLoop(application, window).run();
    return true;
}

}  // namespace engine
