/*
 * Gives each model test a fresh model on fakes and a manual clock. The constructor points the
 * files at a temporary folder, stops the clock and only then resets the model, and the destructor
 * takes these down again. Tests set fields on the model directly and seat players with sit.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/services/Files.h"
#include "model/ControlCenter.h"
#include "model/GlobalClient.h"
#include "support/basics/FakeHttp.h"
#include "support/basics/FakeJavaHost.h"
#include "support/basics/LogCapture.h"
#include "support/basics/TempDir.h"

namespace jinhua {

/// A model just after the per-login reset, on the real data files, with no server behind it.
class ModelFixture : public testing::Test {
protected:
    static constexpr int64_t kOwnID = 5'000'000'001;
    /// 2024-06-01 00:00 in UTC+8.
    static constexpr int64_t kMidnight = 1'717'171'200;

    ModelFixture() {
        engine::files::setWritablePath(dir.path());
        setClock(kMidnight + 3600);
        model.changeIDInit();
        model.qjwyid = kOwnID;
    }
    // Runs before the members go, so the model is destroyed while the fakes still stand.
    ~ModelFixture() override {
        GlobalClient::destroyInstance();
        engine::collectGarbage();
        engine::clock::useSystem();
    }

    static void setClock(int64_t seconds) {
        engine::clock::setManual(seconds * engine::clock::kMicrosPerSecond);
    }

    PlayerInfo* sit(int64_t id, int seat, int status = SEAT_IN_HAND, int flags = 0) {
        PlayerInfo* player = model.playerInfos.emplace_back(PlayerInfo::create());
        player->qjwyid = id;
        player->seatNum = seat;
        player->status = status;
        player->actionFlags = flags;
        return player;
    }

    support::TempDir dir;
    support::LogCapture log;
    support::FakeHttp http;
    FakeJavaHost java;
    // Declared last, so that the folder, log, web and Java fakes exist before the model is
    // fetched.
    ControlCenter& model = controlCenter();
};

}  // namespace jinhua
