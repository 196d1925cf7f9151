#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace jinhua {

/// A shape in one colour. Colour components run from 0 to 1 unless a shape says otherwise.
class BaseDraw : public engine::Node {
protected:
    BaseDraw(float r, float g, float b, float a);
};

/// A filled rectangle with its corner at the node's position: the backdrop of every modal panel.
class BaseFillRect : public BaseDraw {
public:
    /// `r`, `g` and `b` run from 0 to 255, `a` from 0 to 1.
    BaseFillRect(float width, float height, float r, float g, float b, float a);

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override;
};

/// Darkens the whole screen; added to `parent` at the origin, with the tag as its z.
BaseFillRect* addDimmer(engine::Node* parent, float alpha, int tag = engine::kNoTag);

/// The outline of a rectangle centred on the node's position.
class BaseDrawRect : public BaseDraw {
public:
    BaseDrawRect(float width, float height, float r, float g, float b, float a);

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override;
};

class BaseDrawLine : public BaseDraw {
public:
    BaseDrawLine(engine::Vec2 from, engine::Vec2 to, float r, float g, float b, float a)
        : BaseDraw(r, g, b, a), from_(from), to_(to) {}

    float lineWidth = 1;

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& transform) override;

private:
    engine::Vec2 from_;
    engine::Vec2 to_;
};

/// A thick, translucent line through the points.
class BaseLine : public engine::Node {
public:
    BaseLine(const std::vector<engine::Vec2>& points, float r, float g, float b);
};

}  // namespace jinhua
