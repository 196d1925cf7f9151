#pragma once

#include <memory>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/services/Updater.h"

namespace jinhua {

/// A small box that fetches an update package at the tap of its button. The start-up screen does the real
/// self-update; no button of the lobby opens this one.
class UpdateLayer : public engine::ColorLayer {
public:
    UpdateLayer();
    static engine::Ref<UpdateLayer> create() { return engine::make<UpdateLayer>(); }

private:
    void updateVersion();
    void onProgress(int percent);
    void onSuccess();
    void onError(engine::Updater::Error error);
    void finish(const std::string& status);
    void updataOver();

    engine::Label* progressLabel_;
    std::unique_ptr<engine::Updater> updater_;
};

}  // namespace jinhua
