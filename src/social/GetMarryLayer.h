#pragma once

#include <cstdint>
#include <string>

#include "model/GameTypes.h"
#include "screens/common/Panel.h"
#include "social/MarriageRules.h"
#include "toolkit/Sheet.h"

namespace jinhua {

class RoleInfo;

/// The marriage panel: from the proposal (qiu hun) to the certificate. Answering a proposal and confirming
/// a divorce are the tip banner's.
class GetMarryLayer : public Panel {
public:
    explicit GetMarryLayer(MarryPage page);
    static engine::Ref<GetMarryLayer> create(MarryPage page) { return engine::make<GetMarryLayer>(page); }
    /// The page that fits the player's state.
    static MarryPage currentPage();

    /// Builds the board anew for a page.
    void initRes(MarryPage page);
    /// The toast.
    void initMessageBoxShowForTwoSecond(const std::string& text);

private:
    enum BoardTag { TAG_PARTNER_PLATE = 1, TAG_ID_BOX = 2, TAG_HORN_BOX = 3, TAG_PAGE_BUTTON = 10 };

    void initSingle();
    void initProposalForm();
    void initAnswerPage(const char* emblem, const std::string& status, const char* button,
                        Buttons::Callback action);
    void initCongratulation();
    void initCertificate();
    void showPartnerCard(const RoleInfo& partner);
    std::string textOf(BoardTag box) const;

    void lookUpPartner();
    void propose();
    void announceProposal();
    void askForDivorce();

    static void reqOnLineRoleInfo(int64_t id);
    void respOnLineRoleInfoInMarryLayer(const engine::Value& reply);
    static void reqQiuHun(int64_t id);
    void respQiuHun(const engine::Value& reply);
    /// Takes back the gift money of a proposal that has failed.
    static void reqLinHuiQiuHunYaJin();
    void respLinHuiQiuHunYaJin(const engine::Value& reply);

    void onExit() override;

    static constexpr const char* kUnknownPartner = "XXX";

    Sheet sheet_{"GetMarry"};
    MarryPage page_;
    int64_t partnerId_ = kNoUser;
    std::string partnerName_ = kUnknownPartner;
    bool partnerOk_ = true;  ///< nothing is known against the id that was entered
    engine::Sprite* board_ = nullptr;
};

}  // namespace jinhua
