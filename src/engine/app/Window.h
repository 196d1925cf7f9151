#pragma once

#include <memory>
#include <string>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Where frames go: a resizable window on the desktop, or memory.
class Window {
public:
    /// Null, with the reason logged, when there is no display or no Chinese font.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height);
    /// The software renderer, drawing into memory; needs no display.
    static std::unique_ptr<Window> offscreen(int width, int height);
    ~Window();

    Renderer& renderer() { return *renderer_; }
    /// In the units of mouse events, which are not pixels on a dense display.
    Size size() const;
    void setIcon(const Image& icon);

private:
    struct Native;

    explicit Window(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
