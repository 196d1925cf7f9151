// The shop's rating panel and its list of made-up reviews.

#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "shop/GameShop.h"

namespace jinhua {

using namespace engine;

namespace {

constexpr int kMostStars = 5;
constexpr int kReviewCount = 20;
constexpr const char* kLitStar = "shangdian_pingjia_hao.png";
constexpr const char* kDarkStar = "shangdian_pingjia_cha.png";

constexpr const char* kComments[] = {
    "买了很多次，很棒。",
    "即买即到，速度很快，还送了我一些金币。",
    "服务很好，发货速度快，五星！",
    "自动发货就是快，狂拽酷炫屌炸天~",
    "挺划算，下次我还多买一些。",
    "客服人很热心，口活好，错了，是声音好，下次继续充钱买金币。",
    "嗯，不错。",
    "挺好的，手机打字挺累。",
    "很实惠，建议大家多买。",
    "第5次买了，每次都是好评。",
};

// Draws a new comment on each call. The limits passed are the first and last index, so the table
// can grow without a change here.
Label* addRandomComment(Node* parent, Vec2 position, Vec2 anchorPoint) {
    const char* const comment = kComments[BaseUtil::randNum2(0, static_cast<int>(std::size(kComments)) - 1)];
    return addLabel(parent, comment, regular(24, {228, 197, 142}), position, kNoTag, anchorPoint);
}

// Lets the player give one to five stars. All five are lit at the start, so OK without a tap on a
// star reports 5, and there is no way to report 0. The callback runs only on OK.
class RatingPanel : public Panel {
public:
    explicit RatingPanel(std::function<void(int stars)> onRated) {
        addDimmer(this, 0.5f);
        board_ = addSprite(this, "shangdian_chenggonggoumai.png", {480, 360});
        const float middle = board_->width() / 2;
        addRandomComment(board_, {middle, 170}, anchor::kCentre)
            ->setBox({400, 120}, HAlign::Centre, VAlign::Centre);
        for (int index = 0; index < kMostStars; ++index) {
            // The stars take tags 10 to 14 on the board, clear of TAG_OK, so that rate can find
            // them again.
            addButton(board_, kLitStar, {220 + 40 * index, 260}, TAG_FIRST_STAR + index, press::none(),
                      [this, index] { rate(index + 1); });
        }
        addButton(board_, "shangdian_annniu_queding.png", {middle, board_->height() / 6}, TAG_OK,
                  press::down(), [this, onRated = std::move(onRated)] {
                      removeFromParent();
                      onRated(stars_);
                  });
    }

private:
    enum Tag { TAG_OK = 1, TAG_FIRST_STAR = 10 };

    // Redraws the whole row, so a lower rating also darkens stars: with 3, indexes 0 to 2 are lit
    // and 3 and 4 are dark.
    void rate(int stars) {
        stars_ = stars;
        for (int index = 0; index < kMostStars; ++index) {
            setPicture(board_->childAs<Sprite>(TAG_FIRST_STAR + index), index < stars ? kLitStar : kDarkStar);
        }
    }

    Sprite* board_;
    // Must agree with the stars as the constructor draws them.
    int stars_ = kMostStars;
};

}  // namespace

void GameShop::initSucceedBuyShow() {
    add(make<RatingPanel>([this](int stars) {
            // Stored before the reload, because fillReview reads it to build the first row.
            ownRating_ = stars;
            if (auto* const list = childAs<TableView>(TAG_DESCRIPTION)) list->reloadData();
        }),
        TAG_SUCCESS);
}

void GameShop::initTableViewShow() {
    // The list takes over the description's tag, so closePage and initZuanShiMiaoShu remove it
    // too.
    removeChild(TAG_DESCRIPTION);
    const TableView::Source reviews{
        .cellSize = {933, 140},
        .count = [] { return kReviewCount; },
        .fill = [this](TableViewCell& row, int index) { fillReview(row, index); },
    };
    addAt(this, TableView::create({960, 230}, reviews), {0, 10}, TAG_DESCRIPTION);
}

// Builds one row. Except in the player's own row, the stars are random, and the comment is random
// in every row, so a row that is filled again may read differently.
void GameShop::fillReview(Node& row, int index) const {
    // Only row 0 can be the player's own, and only once a rating has been given.
    const bool own = index == 0 && ownRating_;
    Sprite* const plate = addSprite(&row, "shangdian_pingjia.png", {14, 0}, kNoTag, anchor::kBottomLeft);
    addLabel(plate, std::to_string(index), regular(20), {30, 70});
    Sprite* const photo = addSprite(plate, "other/moren_nan.jpg", {110, 70});
    if (own) showPhoto(photo, controlCenter().qjwyid);

    const std::string player = own ? format("玩家:%s", controlCenter().name) : format("玩家:赌王%d", index);
    addLabel(plate, player, regular(20), {180, 104}, kNoTag, anchor::kLeft)->setMaxWidth(400);
    addLabel(plate, "评分:", regular(20), {680, 104}, kNoTag, anchor::kRight);
    const int stars = own ? *ownRating_ : BaseUtil::randNum2(1, kMostStars);
    // Three stars stand at x 710, 750 and 790.
    for (int star = 0; star < stars; ++star) addSprite(plate, kLitStar, {710 + 40 * star, 106});
    addRandomComment(plate, {180, 50}, anchor::kLeft)->setBox({700, 120}, HAlign::Left, VAlign::Centre);
}

}  // namespace jinhua
