#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design area, placed by its corner and scaled about its centre.
class Layer : public Node {
public:
    Layer();
    static Ref<Layer> create() { return make<Layer>(); }
};

/// The root of what the director runs.
class Scene : public Layer {
public:
    static Ref<Scene> create() { return make<Scene>(); }

    /// A scene whose one child is `layer`, with `tag` as its tag and z; without one it keeps its own tag.
    static Ref<Scene> holding(const Ref<Node>& layer, int tag = kNoTag);
};

/// A layer filled with one colour, whose alpha is the opacity.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    static Ref<ColorLayer> create(Color color) { return make<ColorLayer>(color); }

protected:
    void draw(Renderer& renderer, const Transform& transform) override;
};

/// Shows its children only inside the rectangle from its origin to `size`.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size) { setSize(size); }
    static Ref<ClipNode> create(Size size) { return make<ClipNode>(size); }

    std::optional<Rect> clipBox() const override { return Rect({}, size()); }
};

}  // namespace engine
