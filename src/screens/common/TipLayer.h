#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Notifications.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "model/GameTypes.h"

namespace jinhua {

/// The banner's tag and z on each screen that has one.
inline constexpr int TAG_TIP_LAYER = 11111;

/// The banner that slides down from the top edge with the model's queued tips. A friend request, a proposal
/// and a divorce come with buttons to agree and to refuse, which stay until they are used: a later tip does
/// not take them away, so a question stays answerable after a notice has taken its place.
class TipLayer : public engine::NineSlice {
public:
    TipLayer();
    static engine::Ref<TipLayer> create() { return engine::make<TipLayer>(); }

    /// Shows the next queued tip, if there is one, in place of the one in view.
    void ShowTip();

private:
    /// What a pair of buttons answers.
    struct Question {
        int tipType;
        int64_t aboutId;
        bool operator==(const Question&) const = default;
    };

    void addDecisionButtons();
    /// Takes away every pair of buttons that answers `question`, and shows the newest that is left.
    void removeDecisionButtons(const Question& question);
    engine::Action slideOut();
    void slideOutNow();

    void agree(const Question& question);
    void refuse(const Question& question);
    void reqAnswerQiuHun(AnswerMode mode);
    void reqSelfLiHun(int64_t spouseId);

    void respShowAtOnce(const engine::Value&);
    void respAnswerQiuHun(const engine::Value& reply);
    void respSelfLiHun(const engine::Value& reply);
    void onExit() override { observers_.clear(); }

    engine::Label* nameLabel_;
    engine::Label* tipLabel_;
    bool holdTip_ = false;  ///< the tip in view is not to be replaced by the next
    int tipType_ = TIP_PLAIN;
    int64_t aboutId_ = kNoUser;  ///< the player whom the tip in view is about
    /// The buttons not yet used, the newest last, and the questions that they answer.
    std::vector<std::pair<engine::Ref<engine::Node>, Question>> openQuestions_;
    engine::Observers observers_;
};

}  // namespace jinhua
