/*
 * Hands checked contact details to the callback given at construction and then closes the form;
 * complaints go to the lobby's toast, or to a bubble on the form itself when no lobby is running.
 */
#include "shop/DuiHuanEditLayer.h"

#include "screens/common/Hosts.h"
#include "screens/common/Screen.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int TAG_BUBBLE = 8;

}  // namespace

DuiHuanEditLayer::DuiHuanEditLayer(Send send) : ContactForm(310), send_(std::move(send)) {
    addSprite(board_, "kankuang_duihuanwenzi0.png", {620, 300});
    nameBox_->onReturn = [this] {
        // Compares bytes, not characters: a name that fills the field exactly is reported.
        if (nameBox_->text().size() == Contact::kNameFieldBytes) complain("名字太长了，请修改");
    };
}

void DuiHuanEditLayer::send(const Contact& contact) {
    send_(contact);
    removeFromParent();
}

void DuiHuanEditLayer::complain(const std::string& text) {
    hosts::runningLobby() ? hosts::lobbyToast(text) : reminderWordShowForOneSecond(text);
}

void DuiHuanEditLayer::reminderWordShowForOneSecond(const std::string& text) {
    showToast(this, {TAG_BUBBLE, centre(), 22, 2}, text);
}

}  // namespace jinhua
