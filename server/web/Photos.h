#pragma once

#include "server/core/World.h"
#include "server/web/Http.h"

namespace server {

/// Numbered as they are sent.
enum class PhotoStatus { UnderReview, Approved, Rejected, Missing };

/// The players' photos. Nobody looks an upload over: it passes its review after a few seconds.
class Photos {
public:
    static constexpr int64_t kReviewSeconds = 10;

    explicit Photos(World& world);

    HttpReply upload(const HttpRequest& request);
    /// The photo whatever its review, as its owner sees it.
    HttpReply photo(const HttpRequest& request);
    /// The photo once it is approved, and until then the digit of its status.
    HttpReply reviewedPhoto(const HttpRequest& request);
    HttpReply statusDigit(const HttpRequest& request);

    /// Settles a review for good. A player without a photo is lent a computer player's.
    void review(PlayerId id, PhotoStatus verdict);

private:
    PhotoStatus statusOf(PlayerId id);
    HttpReply computerPhoto(size_t index, bool small) const;

    World& world_;
};

}  // namespace server
