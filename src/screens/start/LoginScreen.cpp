/*
 * Runs the login chain, in which an accepted reply sends the next request: master server, game
 * server, side-bet state, bag, then onLoggedIn(). awaited_ names the one step whose answer counts,
 * and passed() checks the chain's replies against it before anything moves on. Subclasses supply
 * the reactions to failure and completion and may add one to acceptance.
 */
#include "screens/start/LoginScreen.h"

#include "screens/common/Screen.h"
#include "toolkit/Settings.h"

namespace jinhua {

using namespace engine;

LoginIdentity LoginIdentity::stored() {
    Account account{BaseUtil::getUserName(), BaseUtil::getUserPassword()};
    // One stored value is enough for an account: a name without a password is still sent as one,
    // not replaced by the guest.
    if (account.name.empty() && account.password.empty()) return {};
    return {std::move(account)};
}

LoginScreen::LoginScreen() {
    observe(MSG_MASTER_SERVER_LOGIN, &LoginScreen::respMasterServerLogin);
    observe(MSG_GAME_SERVER_LOGIN, &LoginScreen::respGameServerLogin);
    observe(MSG_SSC_INFO, &LoginScreen::respSSCInfo);
    observe(MSG_PACKAGES, &LoginScreen::respPackages);
    observe(MSG_IS_OPEN_YDMM, &LoginScreen::respIsOpenYDMM);
}

std::string LoginScreen::refusalText(int error) {
    const std::string& contact = settings().texts.contactNumber;
    switch (error) {
        case RESULT_TOO_MANY_ACCOUNTS: return "您的注册数量已达到最大，如有问题请联系客服：" + contact;
        case RESULT_ACCOUNT_FROZEN: return "您的账号已被冻结，如有问题请联系客服：" + contact;
        case RESULT_WRONG_PASSWORD: return "您的账号密码输入有误，请重新输入";
        default: return "登陆失败，请重试";
    }
}

Dictionary LoginScreen::credentials() const {
    if (!identity_.account) return {{"deviceid", BaseUtil::UUIDId()}};
    return {{"username", identity_.account->name}, {"password", identity_.account->password}};
}

bool LoginScreen::passed(Step step, const Value& reply) {
    // An empty awaited_ equals no step, so a reply that comes before any request or a second time
    // is dropped without a failure call.
    if (awaited_ != step) return false;
    awaited_.reset();
    // The mere presence of "error" means refusal, whatever its value. onLoginFailed() is called
    // here, so callers just return on false.
    if (!reply.contains("error")) return true;
    onLoginFailed(step, reply["error"].asInt());
    return false;
}

void LoginScreen::reqMasterServerLogin(LoginIdentity identity, bool showWaiting) {
    identity_ = std::move(identity);
    awaited_ = Step::MasterLogin;
    Dictionary params = credentials();
    params.set("hardwareid", BaseUtil::getHardwareId());
    controlCenter().send({MSG_MASTER_SERVER_LOGIN, params}, showWaiting);
}

void LoginScreen::respMasterServerLogin(const Value& reply) {
    if (!passed(Step::MasterLogin, reply)) return;
    // Called before the next request, so the account counts as accepted even if the game-server
    // login then fails.
    onAccountAccepted();
    reqGameServerLogin();
}

void LoginScreen::reqGameServerLogin() {
    awaited_ = Step::GameLogin;
    controlCenter().send({MSG_GAME_SERVER_LOGIN, credentials()}, false);
}

void LoginScreen::respGameServerLogin(const Value& reply) {
    if (!passed(Step::GameLogin, reply)) return;
    awaited_ = Step::SideBet;
    controlCenter().reqSSCInfo();
}

void LoginScreen::respSSCInfo(const Value& reply) {
    if (passed(Step::SideBet, reply)) reqPackages();
}

void LoginScreen::reqPackages() {
    awaited_ = Step::Bag;
    controlCenter().send({MSG_PACKAGES}, true);
}

void LoginScreen::respPackages(const Value& reply) {
    if (passed(Step::Bag, reply)) onLoggedIn();
}

void LoginScreen::reqIsOpenYDMM() {
    controlCenter().send({MSG_IS_OPEN_YDMM}, true);
}

void LoginScreen::respIsOpenYDMM(const Value&) {
    onLoggedIn();
}

}  // namespace jinhua
