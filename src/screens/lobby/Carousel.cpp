/*
 * Shows a strip of posters inside a clipped window and keeps their picture files in step with the
 * web server. A ten-second timer turns the pages through the pager, which also moves the
 * highlighted dot. A refresh runs as a chain of replies: the version list, a download for each
 * picture that is missing or differs, the save, and only then the new version on record. That
 * record in the user defaults is shared by the replies, so they read it afresh before changing it.
 */
#include "screens/lobby/Carousel.h"

#include "engine/graphics/Textures.h"
#include "engine/services/UserDefault.h"
#include "model/PictureCache.h"
#include "net/WebApi.h"
#include "screens/common/Photos.h"
#include "screens/common/Screen.h"
#include "screens/lobby/LobbyRules.h"

namespace jinhua {

using namespace engine;
using namespace lobby;

namespace {

enum Tag { TAG_STRIP = 1, TAG_PAGE_DOT = 7, TAG_CURRENT_DOT = 11 };

constexpr const char* kVersionKey = "CarouselVersion";
constexpr float kPageWidth = Carousel::kArea.width;
constexpr float kSecondsPerPage = 10;
constexpr float kSecondsUntilNewPicture = 3;

// Poster n sits n page widths to the right in the strip, so the strip has to move left by as much:
// page 2 means 900 to the left.
constexpr SwipePager::Layout kPaging = {
    .area = Carousel::kArea, .step = {-kPageWidth, 0}, .pageCount = kCarouselPages, .snapsBack = false};

// The place is worked out in the lobby's coordinates and made the carousel's own by taking off its
// origin: page 1 is 440 - 256 = 184 across and 50 up.
Vec2 dotPlace(int page) {
    return Vec2(420 + 20 * page, 50) - Carousel::kArea.origin();
}

// Each version takes at least four digits with no separator, so versions 3 and 12 begin the text
// as 00030012.
void storeCarouselVersions(const CarouselVersions& versions) {
    std::string text;
    for (const int version : versions) text += format("%04d", version);
    userDefault::setString(kVersionKey, text);
    userDefault::flush();
}

}  // namespace

Carousel::Carousel()
    : ClipNode(kArea.size()), strip_(add(Node::create(), TAG_STRIP)), pager_(strip_, kPaging) {
    for (int page = 0; page < kCarouselPages; ++page) {
        Sprite* const poster = addSprite(strip_, "tm.png", {}, page);
        poster->setPosition(poster->centre() + Vec2(kPageWidth * page, 20));
        poster->setScale(0.9f);
    }
    updataCarouselImage();
    initDots();
    schedule("clipImageRoll", kSecondsPerPage, [this](float) { clipImageRoll(); });
}

void Carousel::initDots() {
    for (int page = 0; page < kCarouselPages; ++page) {
        addSprite(this, "zjm_xuanchuantu_yeshu.png", dotPlace(page), TAG_PAGE_DOT);
    }
    Sprite* const dot = addSprite(this, "zjm_xuanchuantu_yeshu_xuanzhong.png", dotPlace(0), TAG_CURRENT_DOT);
    pager_.onPage = [dot](int page) { dot->setPosition(dotPlace(page)); };
}

void Carousel::clipImageRoll() {
    pager_.turnTo((pager_.page() + 1) % kCarouselPages);
}

void Carousel::updataCarouselImage(int number) {
    // Posters are tagged with their page from 0, while pictures are numbered from 1.
    showPictureFile(strip_->childAs<Sprite>(number - 1), controlCenter().getCarouselImagePath(number));
}

void Carousel::updataCarouselImage() {
    for (int number = 1; number <= kCarouselPages; ++number) updataCarouselImage(number);
}

void Carousel::reqCarouselImageVersion() {
    http::Request request = webApi::post(webApi::url("getcarouselver"), "");
    request.target = this;
    request.callback = [this](const http::Response& response) { respCarouselImageVersion(response); };
    http::send(std::move(request));
}

// The stored versions are those of the pictures on disk: a picture that fails to arrive whole keeps the
// version of the one that stays, so that it is asked for again next time.
void Carousel::respCarouselImageVersion(const http::Response& response) {
    const std::optional<CarouselVersions> offered = readCarouselVersions(response.body);
    if (!response.succeeded || !offered) return;

    const std::optional<CarouselVersions> stored = readCarouselVersions(userDefault::getString(kVersionKey));
    // Without a stored record every picture counts as out of date. With 3 stored and 4 offered,
    // the picture is asked for and 3 stays on record until the new file is saved.
    CarouselVersions kept = stored.value_or(CarouselVersions{});
    for (int page = 0; page < kCarouselPages; ++page) {
        const bool current = stored && (*stored)[page] == (*offered)[page];
        if (!current || !controlCenter().isCarouselImageExist(page + 1)) {
            reqCarouselImage(page + 1, (*offered)[page]);
        } else {
            kept[page] = (*offered)[page];
        }
    }
    storeCarouselVersions(kept);
}

void Carousel::reqCarouselImage(int number, int version) {
    if (!controlCenter().writableOK) return;
    http::Request request = webApi::get(webApi::url(format("getimage&v=carousel_%d", number)));
    request.tag = std::to_string(number);
    request.target = this;
    request.callback = [this, number, version](const http::Response& response) {
        respCarouselImage(number, version, response);
    };
    http::send(std::move(request));
}

void Carousel::respCarouselImage(int number, int version, const http::Response& response) {
    if (!response.succeeded) return;
    savePicture(controlCenter().getCarouselImagePath(number), response.body, this, [this, number, version] {
        // Other pictures may have stored their versions since this one was asked for, so only its
        // own entry is changed in a fresh copy.
        CarouselVersions kept =
            readCarouselVersions(userDefault::getString(kVersionKey)).value_or(CarouselVersions{});
        kept[number - 1] = version;
        storeCarouselVersions(kept);
        BaseUtil::RunAction_DelayTime(this, kSecondsUntilNewPicture,
                                      [this, number] { updataCarouselImage(number); });
    });
}

}  // namespace jinhua
