// The login chain, the own profile and the bag.

#include "engine/core/Utf8.h"
#include "net/MD5.h"
#include "net/encoder/Layout.h"
#include "toolkit/BaseUtil.h"

namespace jinhua::encoder {
namespace {

bool namesAnAccount(const Draft& draft) {
    return draft.has("username") || draft.has("password");
}

/// What both logins say: the account's name, or else the device.
void writeIdentity(Draft& draft) {
    if (namesAnAccount(draft)) {
        draft.out.text(17, 65, draft.text("username"));
    } else {
        draft.out.text(127, 40, BaseUtil::UUIDId());
    }
    draft.out.i32(167, kChannelNumber);
}

void masterLogin(Draft& draft) {
    draft.model.isAccountLogin = namesAnAccount(draft);
    writeIdentity(draft);
    if (draft.model.isAccountLogin) draft.out.text(82, 45, md5(draft.text("password")));
    draft.out.text(171, 30, draft.text("hardwareid"));
}

void gameLogin(Draft& draft) {
    writeIdentity(draft);
    draft.out.text(82, 45, draft.model.sessionKey);
}

void registerAccount(Draft& draft) {
    draft.out.text(17, 40, draft.text("deviceid"))
        .text(57, 56, draft.text("username"))
        .text(113, 40, draft.text("password"))
        .i32(153, kChannelNumber);
}

void modifyPassword(Draft& draft) {
    draft.out.text(17, 56, draft.text("username"))
        .text(73, 45, md5(draft.text("oldpassword")))
        .text(118, 40, draft.text("newpassword"))
        .i32(158, kChannelNumber);
}

/// The model keeps the name as the server gets it, so that both agree afterwards.
void writeNameAndSex(Draft& draft, std::string_view name, int sex) {
    draft.model.editName = engine::utf8::fitBytes(name, kNameWidth);
    draft.model.editSex = sex & 0xFF;
    draft.out.text(13, kNameWidth, draft.model.editName).u8(53, sex);
}

void writeProfileText(Draft& draft, size_t offset, std::string_view key, std::string& edited) {
    if (!draft.has(key)) return;
    edited = engine::utf8::fitBytes(draft.text(key), kProfileTextWidth);
    draft.out.text(offset, kProfileTextWidth, edited);
}

void modifyUserInfo(Draft& draft) {
    ControlCenter& model = draft.model;
    writeNameAndSex(draft, draft.has("name") ? draft.text("name") : model.name,
                    draft.has("sex") ? draft.number("sex") : model.sex);
    writeProfileText(draft, 54, "gxqm", model.editGxqm);
    writeProfileText(draft, 119, "lxfs", model.editLxfs);
    writeProfileText(draft, 184, "szd", model.editSzd);
}

void useRenameCard(Draft& draft) {
    draft.model.reqWupinNumber = ITEM_GAI_MING_KA;
    writeNameAndSex(draft, draft.text("sZhuCharName"), draft.number("iSex"));
}

void usePackage(Draft& draft) {
    constexpr int kQuantity = 1;
    draft.model.reqWupinNumber = draft.number("iWupinNumber");
    draft.out.i32(13, kQuantity).i32(17, draft.model.reqWupinNumber);
}

constexpr Layout kLayouts[] = {
    {MSG_IP_AND_PORT, 19},
    {MSG_MASTER_SERVER_LOGIN, 201, masterLogin},
    {MSG_REGISTER, 157, registerAccount},
    {MSG_MODIFY_PASSWORD, 162, modifyPassword},
    {MSG_GAME_SERVER_LOGIN, 171, gameLogin},
    {MSG_HEART_BREAK},
    {MSG_UPLOAD_SELF_PHOTO_ID},
    {MSG_GET_ON_LINE_ID},
    {MSG_GET_OUT_LINE_ID},
    {MSG_MODIFY_USER_INFO, 397, modifyUserInfo},
    {MSG_PACKAGES},
    {MSG_USE_PACKAGE, 25, usePackage},
    {MSG_USE_GAI_MING_KA, 54, useRenameCard},
    {MSG_IS_OPEN_YDMM},
};

}  // namespace

std::span<const Layout> accountLayouts() {
    return kLayouts;
}

}  // namespace jinhua::encoder
