/*
 * Swipes through the lobby's six posters and lets them be downloaded, replaced, damaged and
 * reused. The saved version string has four characters for each poster; the carousel compares it
 * with the server's and asks for the pictures that have changed or have no file. A picture must
 * prove whole before it replaces the old one. `FakeHttp` scripts the replies in most tests, while
 * one uses a real local server. A lobby must be running before anything is fetched, because the
 * requests start from its carousel.
 */
#include "screens/lobby/Carousel.h"

#include "engine/graphics/Textures.h"
#include "engine/services/Files.h"
#include "engine/services/TinyServer.h"
#include "engine/services/UserDefault.h"
#include "screens/lobby/LobbyFixture.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/Jpeg.h"
#include "toolkit/Settings.h"

namespace jinhua::test {
namespace {

using namespace engine;

class LobbyCarousel : public LobbyFixture {
protected:
    int page() { return find<Carousel>()->pager().page(); }
    static std::string file(int number) { return controlCenter().getCarouselImagePath(number); }
    // Posters count from 1, as their files do, but their tags count from 0: poster(1) is the child
    // tagged 0.
    Sprite* poster(int number) { return find<Carousel>()->child(1)->childAs<Sprite>(number - 1); }

    void fetchPictures() {
        // Starts the version check by hand, then lets time run for the pictures that follow from
        // it. Callers look at files and sprites straight afterwards, so the wait must cover both
        // rounds of replies.
        find<Carousel>()->reqCarouselImageVersion();
        wait(3.5f);
    }
};

TEST_F(LobbyCarousel, SwipesStopAtTheEndsButTheClockGoesRound) {
    enterLobby();
    screenshot("lobby-new");
    // A swipe to the right on the first page has nowhere to go.
    drag({400, 300}, {600, 300});
    EXPECT_EQ(page(), 0);
    // Five swipes lead from page 0 to page 5; the sixth must change nothing.
    for (int i = 0; i < 6; ++i) drag({600, 300}, {400, 300});
    EXPECT_EQ(page(), 5);
    EXPECT_EQ(sprite("zjm_xuanchuantu_yeshu_xuanzhong.png")->worldBox().centre(), Vec2(520, 50));
    // Long enough for the clock to turn one page, from 5 round to 0, and too short for a second
    // turn, which would give 1.
    wait(10);
    EXPECT_EQ(page(), 0);

    drag({600, 340}, {800, 340}, 20);
    EXPECT_FALSE(director().isSwitching()) << "a swipe that ends on a room button is no tap";
}

TEST_F(LobbyCarousel, FetchesOnlyWhatIsMissingOrChangedAndKeepsAPictureUnlessAWholeOneComes) {
    enterLobby();
    fetchPictures();
    EXPECT_NE(sprite(file(1)), nullptr);
    const std::string versions = userDefault::getString("CarouselVersion");
    const std::string first = files::read(file(1)).value_or("");
    // Six posters at four characters each. The substr(4) below relies on it to exchange the first
    // poster's version and keep the other five.
    ASSERT_EQ(versions.size(), 24u);

    support::FakeHttp web;
    // An empty reply, a web page and a string of 28 characters instead of 24: each must leave the
    // saved versions alone and cause no picture request.
    for (const std::string& garbled : {std::string(), std::string("<html>"), versions + "0001"}) {
        web.always("getcarouselver", garbled);
        fetchPictures();
        EXPECT_EQ(userDefault::getString("CarouselVersion"), versions);
    }
    EXPECT_TRUE(web.sent("getimage").empty());

    // Poster 4 has an unchanged version but no file, and poster 1 has a new version but only half
    // a picture in the reply. So two pictures are requested: poster 1 keeps its old file, and
    // poster 4 receives the whole one it is sent.
    std::remove(file(4).c_str());
    web.always("getcarouselver", "9999" + versions.substr(4));
    web.always("carousel_1", first.substr(0, first.size() / 2));
    web.always("carousel_4", first);
    fetchPictures();
    EXPECT_EQ(web.sent("getimage").size(), 2u);
    EXPECT_TRUE(files::read(file(1)) == first);
    EXPECT_TRUE(files::read(file(4)) == first);
}

// A real web server offers a new version of every poster and sends each damaged inside, with a sound
// structure: the good posters stay on disk and on show, and are asked for again next time.
TEST_F(LobbyCarousel, NewPostersDamagedInsideLeaveTheGoodOnesOnShow) {
    enterLobby();
    find<Carousel>()->reqCarouselImageVersion();
    settle();
    wait(3.5f);
    const std::string versions = userDefault::getString("CarouselVersion");
    std::vector<std::string> good;
    for (int number = 1; number <= 6; ++number) good.push_back(files::read(file(number)).value_or(""));

    std::string damagedPng = good[0];
    // The compressed data begins right after the four letters of the chunk's type. Overwriting
    // twenty bytes there leaves the chunk lengths and the end of the file intact, so a look at the
    // structure alone finds nothing wrong.
    const size_t pixels = damagedPng.find("IDAT") + 4;
    std::fill(damagedPng.begin() + pixels, damagedPng.begin() + pixels + 20, 'x');
    const std::string damagedJpeg = support::damagedJpeg(support::jpegOf(Image(450, 470, 0xFF336699)));
    std::map<std::string, std::string> replies = {
        {"/api/index.php?r=site/getcarouselver", support::TinyServer::ok("999999999999999999999999")}};
    for (int number = 1; number <= 6; ++number) {
        // Odd numbers get the JPEG and even ones the PNG, so both formats are tried in one round.
        replies["/api/index.php?r=site/getimage&v=carousel_" + std::to_string(number)] =
            support::TinyServer::ok(number % 2 ? damagedJpeg : damagedPng);
    }
    const support::TinyServer web(replies);
    settings().servers.webPort = web.port();
    find<Carousel>()->reqCarouselImageVersion();
    settle();
    wait(3.5f);
    // Set back once the downloads are over, so that the lobby built below talks to the fixture's
    // own server again.
    settings().servers.webPort = serverOptions.ports.web;

    for (int number = 1; number <= 6; ++number) {
        EXPECT_TRUE(files::read(file(number)) == good[number - 1]) << number;
        // The file and the sprite are checked apart, since a damaged picture could be kept off the
        // disk and still reach the screen.
        EXPECT_EQ(poster(number)->picture(), file(number)) << number;
    }
    EXPECT_EQ(userDefault::getString("CarouselVersion"), versions);
    reenter();
    render();
    for (int number = 1; number <= 6; ++number) EXPECT_EQ(poster(number)->picture(), file(number)) << number;
}

// Each entry to the lobby builds it anew; decoding six posters each time would stall that frame.
TEST_F(LobbyCarousel, ThePostersStayDecodedFromLobbyToLobbyUntilTheirFilesAreReplaced) {
    enterLobby();
    fetchPictures();
    // Weak pointers, so that the test does not itself keep the textures alive; `expired` then
    // tells whether the game has let go of them.
    const std::weak_ptr<Texture> first = textures::tryFind(file(1));
    const std::weak_ptr<Texture> second = textures::tryFind(file(2));
    reenter();
    EXPECT_FALSE(first.expired());
    // The same object, not merely an equal picture: a poster decoded again would have a different
    // address.
    EXPECT_EQ(textures::tryFind(file(2)), second.lock());

    support::FakeHttp web;
    web.always("getcarouselver", "9999" + userDefault::getString("CarouselVersion").substr(4));
    // The third poster's bytes serve as a new, whole picture for the first.
    web.always("carousel_1", files::read(file(3)).value_or(""));
    fetchPictures();
    render();  // the sprite lets go of the old poster once the new one has proved whole
    render();
    EXPECT_TRUE(first.expired());
    EXPECT_NE(textures::tryFind(file(1)), nullptr);
    reenter();
    EXPECT_EQ(find<Carousel>()->child(1)->childAs<Sprite>(0)->picture(), file(1));
}

TEST_F(LobbyCarousel, APictureThatArrivesAfterTheLobbyHasGoneIsThereForTheNext) {
    enterLobby();
    support::FakeHttp web;
    // Enough to have the first poster asked for. No reply is set for the picture itself, so its
    // request is still open when the lobby is replaced, and `answer` completes it by hand.
    web.always("getcarouselver", "0001");
    fetchPictures();
    reenter();
    ASSERT_TRUE(
        web.answer("carousel_1", files::read(files::assetsDir() + "server/carousel_1.png").value_or("")));
    wait(4);
    // The picture arrived for a carousel that no longer exists, so only a lobby built afterwards
    // can be expected to show it.
    reenter();
    EXPECT_NE(sprite(file(1)), nullptr);
}

}  // namespace
}  // namespace jinhua::test
