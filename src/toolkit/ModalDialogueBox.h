#pragma once

#include "engine/scene/Layer.h"

namespace jinhua {

/// A message with one OK button, centred on the layer's position. It swallows every touch until it is closed.
class ModalDialogueBox : public engine::Layer {
public:
    ModalDialogueBox(const std::string& text, std::function<void()> onClosed);
    static engine::Ref<ModalDialogueBox> create(const std::string& text,
                                                std::function<void()> onClosed = {}) {
        return engine::make<ModalDialogueBox>(text, std::move(onClosed));
    }

private:
    void callback();

    std::function<void()> onClosed_;
};

}  // namespace jinhua
