#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace jinhua {

/// How to reach a player who is owed a real prize.
struct Contact {
    /// The request's field for the name; the name must leave room for its closing zero.
    static constexpr size_t kNameFieldBytes = 25;

    std::string name;
    std::string phone;
    std::string qq;

    /// What the player has to mend first; nothing when the details can be sent.
    std::optional<std::string> problem() const {
        if (name.size() >= kNameFieldBytes) return "名字太长了，修改一下吧";
        if (name.empty()) return "姓名不能为空，请输入";
        if (phone.size() != 11) return "请输入您的11位手机号码";
        if (qq.size() < 7 || qq.size() > 11) return "请输入正确的qq号码";
        return std::nullopt;
    }
};

}  // namespace jinhua
