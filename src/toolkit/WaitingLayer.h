#pragma once

#include "engine/scene/Layer.h"

namespace jinhua {

constexpr int TAG_WAITING_LAYER = 90362;

/// The wait spinner: it covers the running scene, and swallows every touch, while a reply is awaited.
class WaitingLayer : public engine::Layer {
public:
    WaitingLayer();
    static engine::Ref<WaitingLayer> create() { return engine::make<WaitingLayer>(); }

    /// Spinners stack: each `show` needs its own `removeOne`. Null when no scene runs.
    static WaitingLayer* show();
    static void removeOne();

private:
    void run();

    int tick_ = 0;
};

}  // namespace jinhua
