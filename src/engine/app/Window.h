#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/Renderer.h"

namespace engine {

/// Where frames go: a resizable window on the desktop, or memory.
class Window {
public:
    /// Null, with the reason logged, when there is no display or no Chinese font. Whether GL draws on the
    /// processor here is kept in `dataDir` (absolute, ending with "/"), unless it is empty.
    static std::unique_ptr<Window> open(const std::string& title, int width, int height,
                                        const std::string& dataDir = "");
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

/// Whether GL draws on the processor, as the last child process that asked found it for this machine.
namespace glCheck {

/// What the answer depends on: the display, the settings that choose a GL driver, and the versions of the
/// libraries, the kernel and its graphics drivers.
std::string machineKey();
/// The answer kept in `file` for `key`: true for GL on the processor; nothing for none or another key.
std::optional<bool> recalled(const std::string& file, const std::string& key);
void remember(const std::string& file, const std::string& key, bool software);

}  // namespace glCheck
}  // namespace engine
