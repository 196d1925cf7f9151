#pragma once

#include <string>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Textures.h"
#include "engine/scene/Node.h"
#include "support/basics/TempDir.h"

namespace support {

/// Draws a texture at its own size, as its pixels are: another thread may still be making them.
class DrawnTexture : public engine::Node {
public:
    explicit DrawnTexture(engine::Texture& texture) : texture_(texture) {}

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override {
        renderer.drawTexture(transform, texture_, texture_.whole(), {{}, texture_.size()});
    }

private:
    engine::Texture& texture_;
};

/// Writes a picture of one colour (0xAARRGGBB) into `folder`; gives its path.
inline std::string plainPicture(const TempDir& folder, const std::string& name, int width, int height,
                                uint32_t color = 0xFFFFFFFF) {
    engine::Image(width, height, color).savePng(folder.path(name));
    return folder.path(name);
}

}  // namespace support
