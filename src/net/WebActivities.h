#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jinhua {

/// A picture that an activity's reply announces.
struct ActivityPicture {
    std::string address;
    /// Its file in the photo folder, and the key of its stored version. It is always a plain file name and
    /// never one of the game's own keys; empty when the address is not one to fetch.
    std::string name;
    int version = 0;
};

/// One row of the list of activities (huo dong).
struct ActivityEntry {
    std::string huoDongID;
    ActivityPicture logo;
    std::string head;
    std::string date;
    std::string detail;
};

/// What the claim button does; with any other state, nothing.
enum ActivityState : int { ACTIVITY_NEEDS_RECHARGE = 0, ACTIVITY_CLAIMABLE = 1 };

struct ActivityContent {
    std::string head;
    std::string date;
    std::string detail;
    std::string guiZe;  ///< the rules
    ActivityPicture picture;
    int state = 0;
};

/// The entries of an "ActivityList" reply, up to the first broken record.
std::vector<ActivityEntry> readActivityList(std::string_view body);

/// An "activity" reply; nothing when it is broken.
std::optional<ActivityContent> readActivityContent(std::string_view body);

}  // namespace jinhua
