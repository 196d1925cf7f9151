#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "model/GameTypes.h"

namespace jinhua {

/// One occupied seat of the current table.
class PlayerInfo : public engine::Object {
public:
    static engine::Ref<PlayerInfo> create() { return engine::make<PlayerInfo>(); }

    /// The two name setters store the display form: a guest's "abc__0" becomes "游客abc".
    const std::string& getName() const { return name_; }
    void setName(const std::string& name);
    /// The spouse's name.
    const std::string& getSblCharName() const { return sblCharName_; }
    void setSblCharName(const std::string& name);

    /// The player's coins.
    int64_t getPlayerJB() const { return playerJB_; }
    void setPlayerJB(int64_t coins) { playerJB_ = coins; }
    void addPlayerJB(int64_t amount);
    /// A balance that is short is emptied, and the result is false.
    bool subPlayerJB(int64_t amount);

    /// Was dealt in, and has neither folded nor lost.
    bool isStillInHand() const { return status == SEAT_IN_HAND && (actionFlags & SEAT_FLAG_OUT) == 0; }

    int64_t qjwyid = 0;  ///< user id
    int sex = SEX_FEMALE;
    int level = 0;
    int vipLevel = 0;
    int64_t lblcharqjwyid = kNoUser;  ///< the spouse's id

    int seatNum = 0;
    int status = SEAT_SEATED;
    int actionFlags = 0;   ///< `SeatFlag` bits
    int actionCount = 0;   ///< actions taken in this hand
    int64_t betCount = 0;  ///< coins put in during this hand
    int idleCount = 0;     ///< hands in a row sat out without getting ready
    /// Messages were dropped, so the next snapshot knows the coins and the stake better.
    bool movesMissed = false;

private:
    std::string name_;
    std::string sblCharName_;
    int64_t playerJB_ = 0;
};

}  // namespace jinhua
