/*
 * Delivers messages to the model and turns the effects into plain values: a test calls `receive`
 * for a server message or `ask` for a request, then compares strings, codes and counts. The
 * constructor connects the recorders first. `SeatedFixture` then logs in and takes a seat through
 * the same path, so its tests start from equal coins and bets.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Notifications.h"
#include "engine/services/UserDefault.h"
#include "model/ModelFixture.h"
#include "net/LinkHooks.h"
#include "net/Messages.h"
#include "net/SocketClient.h"
#include "toolkit/Notify.h"

namespace jinhua::test {

/// The model, with everything that leaves it noted: the messages sent, the notifications and the hooks.
class NetFixture : public ModelFixture {
protected:
    NetFixture() {
        link.setSendTap([this](std::string_view message) { sent.emplace_back(message); });
        // The spinner count stops at zero, so a surplus hide does not make it negative.
        linkHooks() = {[this] { ++spinners; }, [this] { spinners = std::max(spinners - 1, 0); },
                       [this] { ++losses; }};
        for (int code = 0; code <= MSG_SGJ_TABLE_CHAT; ++code) observe(code);
        observe(NOTIFY_FEN_XIANG_REWARD);
    }
    ~NetFixture() override {
        // The hooks capture `this` and are reached through a global function, so they are emptied
        // before the fixture goes.
        linkHooks() = {};
        engine::userDefault::close();
    }

    /// What the message posts, as "name key=value key=[a,b]" with the keys sorted; empty for nothing.
    std::string receive(const Wire& message) {
        // Earlier posts are dropped so that the answer belongs to this message. The first post is
        // returned, and further ones stay in `posts`.
        posts.clear();
        model.postResponse(message);
        return posts.empty() ? "" : posts.front();
    }
    void ask(int code, engine::Dictionary params = {}) { model.send({code, std::move(params)}, false); }

    std::vector<int> sentCodes() const {
        std::vector<int> codes;
        for (const Wire& message : sent) codes.push_back(message.code());
        return codes;
    }

    SocketClient& link = socketClient();
    std::vector<Wire> sent;
    std::vector<std::string> posts;
    int spinners = 0;
    int losses = 0;

private:
    static std::string describe(const engine::Value& value) {
        // A role is checked before the kind and printed by its id; arrays are walked recursively,
        // so nested lists keep their brackets.
        if (const auto* role = value.asObject<RoleInfo>()) return "role" + std::to_string(role->getQjwyid());
        if (value.kind() != engine::Value::Kind::Array) return value.asString();
        std::string items;
        for (const engine::Value& item : value.asArray())
            items += (items.empty() ? "" : ",") + describe(item);
        return "[" + items + "]";
    }

    void observe(int name) {
        observers_.add(name, [this, name](const engine::Value& reply) {
            EXPECT_EQ(reply["messageCode"].asInt(), name);
            // The copy into a map sorts the keys, so expectations do not depend on the
            // dictionary's order.
            std::map<std::string, engine::Value> keys(reply.asDictionary().begin(),
                                                      reply.asDictionary().end());
            keys.erase("messageCode");
            std::string& post = posts.emplace_back(std::to_string(name));
            for (const auto& [key, value] : keys) post += " " + key + "=" + describe(value);
        });
    }

    // Declared after `posts` and so destroyed before the strings its callbacks write to.
    engine::Observers observers_;
};

/// Logged in and seated as in `snapshot`.
class SeatedFixture : public NetFixture {
protected:
    SeatedFixture() {
        receive(loginRecord());
        receive(snapshot());
    }

    // The seat must be taken, because the pointer is used unchecked.
    PlayerInfo& seat(int number) const { return *model.getPlayerInfoBySeat(number); }
    /// The coins gained since the login, in the account and on the own seat.
    std::pair<int64_t, int64_t> gains() const {
        // Both `loginRecord` and `snapshot` carry this 10,000,000; the three places have to change
        // together.
        return {model.getJinBi() - 10'000'000, seat(0).getPlayerJB() - 10'000'000};
    }
    static std::pair<int64_t, int64_t> coins(int64_t account, int64_t onSeat) { return {account, onSeat}; }
    /// As "photo|name|tip|type".
    std::string lastTip() const {
        if (model.tipInfos.empty()) return "";
        const TipInfo& tip = model.tipInfos.back();
        return engine::format("%s|%s|%s|%d", tip.photoID ? std::to_string(*tip.photoID) : "", tip.name,
                              tip.tip, tip.type);
    }
};

}  // namespace jinhua::test
