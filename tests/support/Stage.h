#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/app/Window.h"

namespace support {

/// The engine without a display, on a clock that only frames move. Input goes through the real dispatch, in
/// design coordinates. A picture or sound that is asked for and missing fails the test.
class Stage : public testing::Test {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// Where the clock starts: a Tuesday in March, at 10:30 in China.
    static constexpr int64_t kStartTime = 1'773'109'800;

    explicit Stage(engine::Size windowSize = {960, 640});
    ~Stage() override;

    // ---- Time

    void frame(float seconds = kFrameSeconds);
    void wait(float seconds);
    /// False when the time runs out first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float mostSeconds = 60);

    // ---- The finger and the keyboard; each ends with a frame

    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void release(engine::Vec2 point);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 12);
    /// These tap the middle of the topmost match, and fail the test when nothing matches.
    void tap(const engine::Node* node);
    void tapPicture(const std::string& name);
    void tapText(const std::string& part);
    /// Into the edit box that has the keyboard.
    void type(const std::string& text);
    void key(engine::Key key);

    // ---- What is shown: visible, and at least partly inside the window and any clipping

    /// In drawing order.
    std::vector<engine::Node*> shownNodes() const;
    std::vector<engine::Sprite*> sprites(const std::string& picture) const;
    /// The topmost match, or null.
    engine::Sprite* sprite(const std::string& picture) const;
    engine::Label* label(const std::string& part) const;
    template <class T>
    T* find() const {
        T* topmost = nullptr;
        for (engine::Node* node : allNodes()) {
            if (auto* const match = dynamic_cast<T*>(node)) topmost = match;
        }
        return topmost;
    }
    /// Every node of the running scene, shown or not.
    std::vector<engine::Node*> allNodes() const;
    /// Whether some label contains `part`; a failure lists the texts that are shown.
    testing::AssertionResult shows(const std::string& part) const;

    /// From now on every frame is drawn, once only where it changed and once whole, and the first difference
    /// fails the test and leaves both pictures in the JINHUA_SHOTS folder, else in the temporary one.
    void compareDrawings();

    engine::Image render();
    /// Draws the frame; saves it as `name`.png when the variable JINHUA_SHOTS names a folder.
    void screenshot(const std::string& name);

    /// The effects and tracks that were started, oldest first.
    std::vector<std::string> sounds;
    bool heard(const std::string& sound) const;
    /// Pictures that a test asks for on purpose although they are not there.
    std::set<std::string> expectedMissing;

protected:
    /// Between the clock's step and the frame.
    virtual void beforeFrame() {}
    virtual void afterFrame() {}
    /// Runs a scene with an empty layer in it, and returns the layer.
    engine::Layer* runEmptyScene();
    /// As at the start of a new process: no scene, no cached picture.
    void restartDirector();
    engine::Window& window() { return *window_; }

private:
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Director> director_;
    bool comparing_ = false;
    int differences_ = 0;
    int frames_ = 0;
};

}  // namespace support
