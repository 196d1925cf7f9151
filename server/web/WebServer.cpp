/*
 * Opens two ports, one for the web API with updates, pictures and payments, and one for photos,
 * and passes each request to the part of the lounge that answers it. API calls are looked up by
 * their "r" field in a table built once in the constructor. Every handler runs under the world's
 * lock, because the listeners have threads of their own while the game state is shared. The tables
 * point into the lounge, which must therefore outlive this object.
 */
#include "server/web/WebServer.h"

#include "server/Lounge.h"
#include "server/account/Secrets.h"
#include "server/web/Files.h"
#include "server/web/WebText.h"
#include "server/wire/Decimal.h"

namespace server {
namespace {

constexpr int kCarouselPictures = 6;
/// Raise it when the pictures change, and clients will fetch them again.
constexpr size_t kCarouselVersion = 1;

constexpr const char* kRankNotice =
    "金币榜、等级榜和礼物榜随时更新；充值榜和赢金榜按北京时间统计，每天零点重新开始。各榜取前二十名。";

/// The kind picks the colour on the horn strip.
struct BoardLine {
    size_t kind;
    const char* text;
};
constexpr BoardLine kBoardLines[] = {
    {10, "新人见面礼正在发放，打开“活动”即可领取金币和钻石！"},
    {7, "每天9点、12点、15点、18点和21点30分，“免费金币”里都有红包可领！"},
};

HttpReply board(const HttpRequest&) {
    WebText out;
    // Sends kind and text in pairs with no count in front, unlike ranking, which begins with the
    // number of rows.
    for (const BoardLine& line : kBoardLines) out.number(line.kind).text(line.text);
    return {out.bytes()};
}

HttpReply carouselVersions(const HttpRequest&) {
    WebText out;
    for (int picture = 0; picture < kCarouselPictures; ++picture) out.number(kCarouselVersion);
    return {out.bytes()};
}

HttpReply carouselPicture(const std::string& assetsDir, const HttpRequest& request) {
    // Compares the request with the names "carousel_1" to "carousel_6" instead of building a file
    // name from it, so any other value is "not found".
    for (int picture = 1; picture <= kCarouselPictures; ++picture) {
        const std::string name = "carousel_" + std::to_string(picture);
        if (request.field("v") == name) return servePicture(assetsDir, name + ".png");
    }
    return HttpReply::notFound();
}

HttpReply ranking(const std::vector<RankRow>& rows) {
    WebText out;
    out.number(rows.size());
    // Ranks simply follow the order of the rows, starting at 1, so the rows must come sorted;
    // equal values still get different ranks.
    size_t rank = 0;
    for (const RankRow& row : rows) {
        out.number(++rank).text(row.player->name).text(std::to_string(row.player->id));
        out.text(std::to_string(row.player->sex)).text(std::to_string(row.value));
    }
    return {out.bytes()};
}

/// For the reports whose answer no client reads, and which a server for one machine has no use for.
HttpReply acknowledge(const HttpRequest&) {
    return HttpReply::outcome(true);
}

HttpReply runAction(const auto& actions, const HttpRequest& request) {
    // A request without "r" looks up an empty name, which neither table has, and ends as "not
    // found".
    const auto action = actions.find(request.field("r"));
    return request.path == "/api/index.php" && action != actions.end() ? action->second(request)
                                                                       : HttpReply::notFound();
}

}  // namespace

WebServer::WebServer(World& world, Lounge& lounge) : world_(world), lounge_(lounge) {
    Rankings& rankings = lounge.rankings;
    // Actions wrapped in guarded ask for the client's proof, and the others answer anyone. The
    // wrapping happens here, so the client word is read once and a later change to it has no
    // effect.
    webActions_ = {
        {"site/index", guarded(board)},
        {"site/imeilog", acknowledge},
        {"site/pickone", acknowledge},
        {"site/getcarouselver", carouselVersions},
        {"site/getimage", std::bind_front(carouselPicture, world.options().assetsDir)},
        {"site/avatarstatus", std::bind_front(&Photos::statusDigit, &lounge.photos)},
        {"site/ranknotice",
         guarded([](const HttpRequest&) { return HttpReply{WebText().text(kRankNotice).bytes()}; })},
        {"site/rechargerank",
         [&](const HttpRequest& in) { return ranking(rankings.byPayments(in.field("date"))); }},
        {"site/winlist", guarded([&](const HttpRequest&) { return ranking(rankings.byWinnings()); })},
        {"site/ActivityList", guarded(std::bind_front(&Activities::list, &lounge.activities))},
        {"site/activity", guarded(std::bind_front(&Activities::page, &lounge.activities))},
        {"site/getprize", guarded(std::bind_front(&Activities::claimPrize, &lounge.activities))},
    };
    photoActions_ = {
        {"site/avatar", std::bind_front(&Photos::photo, &lounge.photos)},
        {"site/getavatar", std::bind_front(&Photos::reviewedPhoto, &lounge.photos)},
        {"site/upload", std::bind_front(&Photos::upload, &lounge.photos)},
    };
}

std::optional<std::string> WebServer::open() {
    // A failure on the web port returns at once, and the photo port is then not tried.
    if (auto error = listen(web_, world_.ports().web, std::bind_front(&WebServer::answerWeb, this)))
        return error;
    return listen(photo_, world_.ports().photo,
                  [this](const HttpRequest& in) { return runAction(photoActions_, in); });
}

HttpReply WebServer::answerWeb(const HttpRequest& request) {
    if (UpdateSite::serves(request.path)) return lounge_.updates.answer(request.path);
    if (Activities::servesPicture(request.path)) return lounge_.activities.picture(request);
    if (request.path == "/pay") {
        // A missing or malformed item becomes 0 and is left to the payments to judge. Only a POST
        // gets that far, as `posted` is tested before pay is called.
        const int item = parseDecimal<int>(request.field("item")).value_or(0);
        return HttpReply::outcome(
            request.posted &&
            lounge_.payments.pay(request.field("service"), item, std::string(request.field("order"))));
    }
    return runAction(webActions_, request);
}

HttpListener::Handler WebServer::guarded(HttpListener::Handler action) const {
    const std::string& word = world_.options().clientWord;
    // Without a client word nothing is checked. Otherwise the hash is computed once and kept in
    // the handler, and a request whose "p" is missing or different gets status 403.
    if (word.empty()) return action;
    return [proof = md5Hex(word), action = std::move(action)](const HttpRequest& request) {
        return request.field("p") == proof ? action(request) : HttpReply::forbidden();
    };
}

std::optional<std::string> WebServer::listen(std::unique_ptr<HttpListener>& listener, uint16_t& port,
                                             HttpListener::Handler handler) {
    // The reply is filled in under the lock but returned after it, so the world is not held up
    // while the answer is sent. A handler is therefore called with the lock already taken.
    listener = HttpListener::listen(port, [this, handler = std::move(handler)](const HttpRequest& request) {
        HttpReply reply;
        world_.locked([&] { reply = handler(request); });
        return reply;
    });
    if (!listener) return "cannot listen on port " + std::to_string(port) + ": it is in use, or not allowed";
    // Written back through the reference into the world's ports: if 0 was asked for, the port that
    // was really taken can be read there afterwards.
    port = static_cast<uint16_t>(listener->port());
    return std::nullopt;
}

}  // namespace server
