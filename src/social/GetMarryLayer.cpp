/*
 * Talks to the server for the marriage panel: the req methods send messages, and the resp methods
 * registered in the constructor take the replies. A proposal goes from lookUpPartner, whose reply
 * fills partnerId_ and partnerName_, to propose and then to respQiuHun, which swaps the page.
 * partnerOk_ carries the verdict of the last lookup into propose. The board sprite lasts as long
 * as the panel, while initRes replaces what lies on it.
 */
#include "social/GetMarryLayer.h"

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyLayer.h"
#include "toolkit/CCUtil.h"

namespace jinhua {

using namespace engine;

namespace {

// Tags count per parent: TAG_PARTNER_PLATE is 1 as well, but the plate hangs on the board and the
// board on the panel.
enum Tag { TAG_BOARD = 1, TAG_CLOSE = 3, TAG_TOAST = 10 };

constexpr ToastStyle kToast = {TAG_TOAST, {480, 400}, 24, 2.4f, 1};

}  // namespace

GetMarryLayer::GetMarryLayer(MarryPage page) : page_(page) {
    hosts::setProfilePanelOpen(true);
    observe(MSG_QIU_HUN, &GetMarryLayer::respQiuHun);
    observe(MSG_ON_LINE_ROLE_INFO, &GetMarryLayer::respOnLineRoleInfoInMarryLayer);
    observe(MSG_LIN_HUI_QIU_HUN_YA_JIN, &GetMarryLayer::respLinHuiQiuHunYaJin);

    addDimmer(this, 0.5f);
    board_ = addSprite(this, "jiehunzheng_dibu.png", centre(), TAG_BOARD);
    // board_->centre() is half the board's size, so the button lands 6 points inside the upper
    // right corner.
    addButton(this, "jh_guanbi.png", centre() + board_->centre() - Vec2{6, 6}, TAG_CLOSE, press::down(),
              closing());
    // Must follow the creation of board_, which initRes clears and fills.
    initRes(page);
}

MarryPage GetMarryLayer::currentPage() {
    return rules::marryPage(controlCenter().lblcharqjwyid, BaseUtil::getMarryType());
}

// Takes back the flag that the constructor raised.
void GetMarryLayer::onExit() {
    Panel::onExit();
    hosts::setProfilePanelOpen(false);
}

void GetMarryLayer::initMessageBoxShowForTwoSecond(const std::string& text) {
    showToast(this, kToast, text);
}

// Gives an empty text on a page that has no such box, so callers need not check which page is
// open.
std::string GetMarryLayer::textOf(BoardTag box) const {
    const EditBox* const editBox = board_->childAs<EditBox>(box);
    return editBox ? editBox->text() : std::string();
}

void GetMarryLayer::lookUpPartner() {
    const std::string id = textOf(TAG_ID_BOX);
    if (id.empty()) return initMessageBoxShowForTwoSecond("请输入您心仪的玩家ID");
    reqOnLineRoleInfo(CCUtil::changeCCStringToInt64(id));
    // A new id starts with a clean slate, even if the former one was turned down. Only the reply
    // can set this back to false.
    partnerOk_ = true;
}

void GetMarryLayer::reqOnLineRoleInfo(int64_t id) {
    controlCenter().send({MSG_ON_LINE_ROLE_INFO, {{"iqjwyid", id}}}, true);
}

void GetMarryLayer::respOnLineRoleInfoInMarryLayer(const Value& reply) {
    const RoleInfo* const partner = reply["roleInfo"].asObject<RoleInfo>();
    if (!partner) {
        partnerOk_ = false;
        return initMessageBoxShowForTwoSecond("该玩家已下线，不能接收到你的求婚信息");
    }
    // The reply may come after the page has changed. The answer pages have no partner plate, and
    // showPartnerCard uses the plate without a check.
    if (page_ != MARRY_PAGE_QIUHUN) return;

    showPartnerCard(*partner);
    if (partner->getSex() == controlCenter().sex) {
        partnerOk_ = false;
        return initMessageBoxShowForTwoSecond("请不要搞基，赶紧变性吧（改名卡）！");
    }
    partnerId_ = partner->getQjwyid();
    partnerName_ = partner->getName();
}

void GetMarryLayer::propose() {
    const ControlCenter& self = controlCenter();
    if (const char* obstacle =
            rules::proposalObstacle(partnerOk_, self.lblcharqjwyid, self.getJinBi(), self.vipLevel))
        return initMessageBoxShowForTwoSecond(obstacle);

    const int64_t id = CCUtil::changeCCStringToInt64(textOf(TAG_ID_BOX));
    if (id != partnerId_) {
        // The id was not looked up, or was changed since: the next page must not name somebody else.
        const RoleInfo* const known = self.getRoleInfoByID(id);
        // With 1001 looked up and 1002 now in the box, the proposal goes to 1002, under the name
        // known for 1002 or else "XXX".
        partnerId_ = id;
        partnerName_ = known ? known->getName() : kUnknownPartner;
    }
    reqQiuHun(id);
}

void GetMarryLayer::reqQiuHun(int64_t id) {
    controlCenter().send({MSG_QIU_HUN, {{"qiuHunID", CCUtil::changeInt64ToCCString(id)}}}, false);
}

void GetMarryLayer::respQiuHun(const Value& reply) {
    const int result = reply["error"].asInt();
    // A result without a text shows no toast and leaves the form open for another try.
    if (const char* outcome = rules::proposalOutcome(result)) initMessageBoxShowForTwoSecond(outcome);
    if (result != RESULT_OK) return;

    // Must come before initRes, which removes the horn box that the text is read from.
    announceProposal();
    initRes(MARRY_PAGE_DENGDAI);
    hosts::refreshLobbyHeader();
}

void GetMarryLayer::announceProposal() {
    const std::string text = textOf(TAG_HORN_BOX);
    if (text.empty()) return;
    const ControlCenter& self = controlCenter();
    // The proposal has already succeeded here, so an obstacle holds back the horn message alone.
    if (const char* obstacle = rules::proposalHornObstacle(self.level, self.getJinBi()))
        return initMessageBoxShowForTwoSecond(obstacle);
    if (LobbyLayer* const lobby = hosts::runningLobby()) lobby->reqSelfLaBa(self.name + "：" + text);
}

void GetMarryLayer::reqLinHuiQiuHunYaJin() {
    controlCenter().send({MSG_LIN_HUI_QIU_HUN_YA_JIN, {}}, false);
}

/// The panel closes, so the outcome goes to the lobby's toast.
void GetMarryLayer::respLinHuiQiuHunYaJin(const Value& reply) {
    if (reply.contains("error")) hosts::lobbyToast(rules::takeBackOutcome(reply["error"].asInt()));
    hosts::refreshLobbyHeader();
    removeFromParent();
}

void GetMarryLayer::askForDivorce() {
    // A balance of exactly kLiHunPrice is turned away too.
    if (controlCenter().getJinBi() <= kLiHunPrice)
        return initMessageBoxShowForTwoSecond("亲爱的玩家，您的金币不足无法支付离婚费用");
    controlCenter().addTip(std::nullopt, "", "一段感情来之不易，是否确定离婚？离婚将扣除100w金币",
                           TIP_DIVORCE);
    removeFromParent();
}

}  // namespace jinhua
