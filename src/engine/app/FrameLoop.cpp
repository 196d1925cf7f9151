#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Workers.h"

namespace engine {
namespace {

// A little under a 60 Hz frame, so that a display which waits for its refresh sets the pace.
constexpr std::chrono::microseconds kShortestFrame{16'300};
// After a second in which nothing on screen changed and no input came, frames come this far apart until
// input comes or another thread has work: what moves unseen, such as the lobby beneath a panel that covers
// it, costs a tenth as much, and a timer that would change the picture is at most this late.
constexpr int kStillFramesBeforeRest = 60;
constexpr std::chrono::microseconds kRestingFrame{100'000};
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

/// The event that `wakeMainThread` sends; one at most waits in the queue.
std::atomic<Uint32> wakeEventType = 0;
std::atomic<bool> wakePending = false;

void sendWakeEvent() {
    if (wakePending.exchange(true)) return;
    SDL_Event event{};
    event.type = wakeEventType;
    if (SDL_PushEvent(&event) != 1) wakePending = false;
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
            // An unchanged picture is neither drawn nor shown again. Before the first, there is nothing on
            // show that could stay while pictures are made: that frame waits for them, and makes itself
            // those that no worker has begun.
            Renderer& renderer = director().renderer();
            const bool first = !shownOnce_;
            if (first) renderer.hold().setAllowed(false);
            const bool drawn = director().draw();
            if (first) {
                renderer.hold().setAllowed(true);
                shownOnce_ = drawn;
            }
            if (drawn) window_.renderer().present();
            followKeyboardFocus();
            const bool held = renderer.hold().lastFrameHeld();
            const bool still = !drawn && !held && !std::exchange(handled_, false);
            stillFrames_ = still ? stillFrames_ + 1 : 0;
            if (held) helpTheWorkers(frameStart + kShortestFrame);
            waitForNextFrame(frameStart);
        }
    }

private:
    // While the picture on show stays for pixels still being made, this thread has nothing to draw, and
    // the input that comes waits with the frame: it makes pictures too until the next frame is due.
    static void helpTheWorkers(std::chrono::steady_clock::time_point until) {
        while (std::chrono::steady_clock::now() < until && workers::doNextHere()) {
        }
    }

    // At full pace the loop simply sleeps: the next frame, a few milliseconds away, takes whatever input came
    // meanwhile, and each look into the event queue costs a round of reads on the window system's
    // connection. A rest sleeps in the event queue instead, and ends with the first event; the next frame
    // then comes as soon as the pace allows.
    void waitForNextFrame(std::chrono::steady_clock::time_point frameStart) {
        // Without a way to be woken by other threads there is no rest.
        bool resting = stillFrames_ >= kStillFramesBeforeRest && wakeEventType != 0;
        auto next = frameStart + (resting ? kRestingFrame : kShortestFrame);
        if (!resting) {
            std::this_thread::sleep_until(next);
            return;
        }
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                next - std::chrono::steady_clock::now());
            if (left.count() < 1) break;
            SDL_Event event;
            if (!SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) continue;
            handle(event);
            if (std::exchange(resting, false)) {
                // Input starts a second of full pace; work from another thread only the frames that it needs.
                if (handled_) stillFrames_ = 0;
                next = frameStart + kShortestFrame;
            }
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
        if (event.type == wakeEventType) {
            wakePending = false;
            return;
        }
        handled_ = true;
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
    bool shownOnce_ = false;
    const void* lastFocused_ = nullptr;
    bool handled_ = false;  // input or news of the window since the last frame
    int stillFrames_ = 0;   // frames in a row that changed nothing on screen
};

}  // namespace

bool runFrameLoop(Application& application, Window& window) {
    // A window without a display, as in tests, has no event queue of its own.
    const bool events = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (const Uint32 type = SDL_RegisterEvents(1); type != static_cast<Uint32>(-1)) {
        wakeEventType = type;
        setMainThreadWaker(sendWakeEvent);
    }
    const bool launched = application.applicationDidFinishLaunching();
    if (launched) FrameLoop(application, window).run();
    setMainThreadWaker(nullptr);
    if (events) SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return launched;
}

}  // namespace engine
