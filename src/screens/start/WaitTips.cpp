/*
 * Picks a random line from a fixed table of advice, with a heading on every line for one caller
 * and on a single line for the other.
 */
#include "screens/start/WaitTips.h"

#include "toolkit/BaseUtil.h"

namespace jinhua {
namespace {

constexpr const char* kTips[] = {
    "手气不好时，可以换个桌子试试",
    "扑克是一种哲学，舍也是得",
    "炸金花时需要偷鸡，但老偷鸡也不行",
    "当你犹豫不决时，你需要运气帮你决定方向",
    "人生需要智慧，勇气，策略以及运气",
    "炸金花闷牌比勇气，明牌比策略",
    "有好牌时，要学会掌握火候，多吸引他人下注",
    "金币不足时，不能继续下注，只能与他人进行比牌",
    "可通过游戏内的小宝箱领取相关任务奖励",
    "尽量隐藏自己的实力，让对手摸不透你",
    "胜利时，多赠送礼物给好友，展现自己的大方",
    "失败时，多为赢家鼓掌，展现自己的魅力",
    "摸清对手门路比一时的输赢更重要",
    "你的牌品决定你能吸引多少牌友",
    "赠送合适的礼物可获得女性玩家的欢心",
    "上传个性头像，不仅可以获得金币奖励，也能获得其他牌友认同",
    "比赛中，常有胜负，控制情绪，把握自己的人生",
    "有大牌时，不要得意，对手的牌可能更大",
    "有任何疑问均可向官方客服咨询",
    "注册账号、绑定手机后不仅让你的账号更安全，也会获得额外奖励",
};
// A zero-based index into kTips, here the tip about running short of coins; inserting a tip before
// it means changing this number.
constexpr int kHeadedEverywhere = 7;

int randomIndex() {
    return BaseUtil::randNum2(0, std::size(kTips) - 1);
}

std::string headed(int index) {
    return std::string("小提示：") + kTips[index];
}

}  // namespace

std::string randWenXinTip() {
    return headed(randomIndex());
}

std::string randLoadingTip() {
    // Drawn once, so that the heading test and the text concern the same tip.
    const int index = randomIndex();
    return index == kHeadedEverywhere ? headed(index) : kTips[index];
}

}  // namespace jinhua
