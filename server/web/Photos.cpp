/*
 * Stores players' photos in the database and serves them in two sizes. An upload is cut into a
 * portrait and saved with its verdict already set to Approved, plus a time before which statusOf
 * still answers UnderReview; no timer or later write is needed. Computer players have no rows:
 * their photos are files, and they count as approved. A missing row means the status Missing.
 */
#include "server/web/Photos.h"

#include <algorithm>

#include "server/social/Company.h"
#include "server/web/Files.h"
#include "server/web/Portrait.h"
#include "server/wire/Decimal.h"

namespace server {
namespace {

constexpr int kNotApproved = 2;

PlayerId subjectOf(const HttpRequest& request) {
    return parseDecimal<PlayerId>(request.field("v")).value_or(kNobody);
}

/// The client names its upload "<id>.jpg"; nothing else of the name is used.
PlayerId uploaderOf(const UploadedFile& file) {
    // "123.jpg" and plain "123" both give 123, since without the ending rfind returns npos and
    // substr keeps the whole name. Anything that is not a number gives kNobody.
    return parseDecimal<PlayerId>(file.name.substr(0, file.name.rfind(".jpg"))).value_or(kNobody);
}

}  // namespace

Photos::Photos(World& world) : world_(world) {
    // A photo has the status `verdict` from the time `due`, and is under review before.
    world.database().run("CREATE TABLE IF NOT EXISTS photo (owner PRIMARY KEY, verdict, due, big, small)");

    // The handler keeps `this`, so the object must stay where it is for as long as the world can
    // call it.
    world.handleWithStatus(MSG_UPLOAD_SELF_PHOTO_ID, kHeadSize, [this](Account& player, const Reader&) {
        if (statusOf(player.id) != PhotoStatus::Approved) return kNotApproved;
        player.accountFlags |= kPhotoUploaded;
        return kOk;
    });
}

HttpReply Photos::upload(const HttpRequest& request) {
    const std::optional<UploadedFile> file = uploadedFile(request, "uploadPhoto");
    // An upload carries no proof of its sender; the most that can be asked is that the player is logged in.
    const Account* owner = file ? findOnline(world_, uploaderOf(*file)) : nullptr;
    if (!file || !owner || owner->computer) return HttpReply::outcome(false);

    const std::optional<Portrait> portrait = makePortrait(file->bytes);
    // Replacing the row drops the old photo and starts a new wait: uploaded at second 1000, it is
    // under review through 1009 and approved from 1010.
    return HttpReply::outcome(
        portrait &&
        world_.database().run("REPLACE INTO photo VALUES (?, ?, ?, CAST(? AS BLOB), CAST(? AS BLOB))",
                              {owner->id, static_cast<int>(PhotoStatus::Approved),
                               world_.seconds() + kReviewSeconds, portrait->big, portrait->small}));
}

HttpReply Photos::photo(const HttpRequest& request) {
    const PlayerId id = subjectOf(request);
    const bool small = request.field("t") == "s";

    const std::vector<Account*> computers = world_.computerPlayers();
    const auto computer = std::ranges::find(computers, id, &Account::id);
    // The file number is the player's position in computerPlayers(), so a change in that order
    // gives the computers other faces.
    if (computer != computers.end()) return computerPhoto(computer - computers.begin(), small);

    const auto rows =
        world_.database().query("SELECT IIF(?, small, big) FROM photo WHERE owner = ?", {small, id});
    return rows.empty() ? HttpReply::notFound() : HttpReply{rows[0][0].text, "image/jpeg"};
}

HttpReply Photos::reviewedPhoto(const HttpRequest& request) {
    return statusOf(subjectOf(request)) == PhotoStatus::Approved ? photo(request) : statusDigit(request);
}

HttpReply Photos::statusDigit(const HttpRequest& request) {
    return {std::to_string(static_cast<int>(statusOf(subjectOf(request))))};
}

void Photos::review(PlayerId id, PhotoStatus verdict) {
    // Missing is never stored as a verdict; deleting the row is what makes statusOf report it.
    if (verdict == PhotoStatus::Missing) {
        world_.database().run("DELETE FROM photo WHERE owner = ?", {id});
        return;
    }
    // A player with a row keeps the pictures, as only verdict and due are updated. With due at 0
    // the waiting time is over at once and the verdict shows immediately.
    world_.database().run(
        "INSERT INTO photo VALUES (?1, ?2, 0, CAST(?3 AS BLOB), CAST(?4 AS BLOB)) "
        "ON CONFLICT (owner) DO UPDATE SET verdict = ?2, due = 0",
        {id, static_cast<int>(verdict), computerPhoto(0, false).body, computerPhoto(0, true).body});
}

PhotoStatus Photos::statusOf(PlayerId id) {
    const Account* player = world_.accounts().find(id);
    if (player && player->computer) return PhotoStatus::Approved;
    const auto rows = world_.database().query("SELECT verdict, due FROM photo WHERE owner = ?", {id});
    if (rows.empty()) return PhotoStatus::Missing;
    return world_.seconds() < rows[0][1].number ? PhotoStatus::UnderReview
                                                : static_cast<PhotoStatus>(rows[0][0].number);
}

HttpReply Photos::computerPhoto(size_t index, bool small) const {
    return servePicture(world_.options().assetsDir,
                        (small ? "photos/s_" : "photos/") + std::to_string(index) + ".jpg");
}

}  // namespace server
