#pragma once

#include <map>
#include <typeindex>

#include "e2e/monkey/BadLink.h"
#include "support/game/Game.h"

namespace jinhua::test {

/// Plays the game at random, on a bad link and among pushy players. The parameter is the seed.
class Monkey : public Game, public testing::WithParamInterface<uint32_t> {
protected:
    Monkey();

    /// Starts the game anew, as a player of some other means.
    void changeFortune();
    /// Random events, with or without faults on the link.
    void romp(int events);
    /// With the faults stopped, taps until the lobby lies uncovered.
    testing::AssertionResult findsTheLobby();

    int events() const { return events_; }
    /// The events, faults and launches so far, and how often each screen and panel was on top.
    std::string summary() const;
    size_t screensReached() const { return reached_.size(); }

private:
    /// What a player sees at a glance.
    struct View {
        /// The screen, panel or spinner that is drawn last.
        engine::Node* top = nullptr;
        /// The visible sprites and labels, in drawing order; those from `firstOnTop` on are in or over `top`.
        std::vector<engine::Node*> targets;
        size_t firstOnTop = 0;
    };

    void beforeFrame() override;
    void relaunch();
    void look();
    void keepPictures();
    void collect(engine::Node* node);
    void endEvent(float seconds);

    engine::Vec2 anywhere();
    engine::Vec2 aim();
    void tapAt(engine::Vec2 point);
    void swipe();
    void typeSomething();
    void pester();
    void randomEvent();
    void headForTheDoor();

    Dice dice_;
    BadLink link_;
    View view_;
    /// The account of the last sound login; a corrupted message can change the model's.
    server::PlayerId self_ = server::kNobody;
    std::map<std::string, int> tapsByName_;
    std::map<std::string, engine::TexturePtr> pictures_;
    std::map<std::type_index, int> reached_;
    int events_ = 0;
    int launches_ = 0;
    int cuts_ = 0;
};

}  // namespace jinhua::test
