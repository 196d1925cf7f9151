/*
 * Sets up layers as large as the design area, wraps one in a scene, and fills a colour layer's
 * rectangle with its tint.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Layer::Layer() {
    setSize(director().designSize());
    setAnchor(anchor::kCentre);
    placeByCorner();
}

Ref<Scene> Scene::holding(const Ref<Node>& layer, int tag) {
    Ref<Scene> scene = create();
    // The two-argument `add` would overwrite the layer's own tag with `kNoTag`; the other form
    // passes that tag on.
    if (tag == kNoTag) {
        scene->add(layer);
    } else {
        scene->add(layer, tag);
    }
    return scene;
}

ColorLayer::ColorLayer(Color color) {
    // `setColor` keeps the old alpha, so the opacity has to be set separately.
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Transform& transform) {
    renderer.fillRect(transform, {{}, size()}, tint());
}

}  // namespace engine
