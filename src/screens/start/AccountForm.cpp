/*
 * Builds the entry-box styles for names and passwords, and checks filled-in forms in a fixed
 * order, returning the first complaint as a string literal that stays valid after the call.
 */
#include "screens/start/AccountForm.h"

namespace jinhua {

using namespace engine;

namespace {

bool tooShort(std::string_view text) {
    // Six bytes pass and five do not; in UTF-8 two Chinese characters of three bytes each are
    // enough.
    return text.size() < 6;
}

}  // namespace

EditBox::Style nameBoxStyle(float fontSize, std::string placeholder) {
    return {.font = regular(fontSize, kBlack), .placeholder = std::move(placeholder), .maxLength = 20};
}

EditBox::Style passwordBoxStyle(float fontSize, std::string placeholder) {
    return {.font = regular(fontSize, kBlack),
            .placeholder = std::move(placeholder),
            .maxLength = 15,
            .masked = true};
}

const char* registrationFault(bool agreed, std::string_view name, std::string_view password,
                              std::string_view confirmation) {
    if (!agreed) return "请阅读游戏协议";
    if (tooShort(name)) return "账号不能小于6位";
    if (tooShort(password) || tooShort(confirmation)) return "密码不能小于6位";
    // 55 bytes are the longest name that passes.
    if (name.size() >= 56) return "输入账号太长，修改后再试";
    // Tested after the lengths, so "abc123" confirmed as "abc12" is called too short, not
    // different.
    if (confirmation != password) return "确认密码有误，请重新输入";
    return nullptr;
}

const char* passwordChangeFault(std::string_view name, std::string_view oldPassword,
                                std::string_view newPassword, std::string_view confirmation) {
    if (name.size() >= 57) return "输入账号太长，请修改再试";
    if (tooShort(name)) return "账号不能小于6位数";
    if (tooShort(oldPassword)) return "原密码不能小于6位数";
    if (tooShort(newPassword)) return "新密码不能小于6位数";
    if (tooShort(confirmation)) return "确认密码不能小于6位数";
    if (confirmation != newPassword) return "新密码不一致，请重新输入";
    return nullptr;
}

}  // namespace jinhua
