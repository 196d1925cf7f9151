#pragma once

#include "support/game/TableGame.h"

namespace jinhua::test {

/// One walk through every scene and panel, by taps, from a first launch. What no button leads to is opened
/// directly. A screen that does not open or close fails the test.
class Tour : public TableGame {
public:
    using TableGame::TableGame;

    void walk();

protected:
    /// The screen of that name is open and has come to rest.
    virtual void atStop(const std::string& name) = 0;

private:
    void firstEntry();
    void moreMenu();
    void friends();
    void profiles();
    void shop();
    void rewards();
    void cardTable();
    void fruitMachine();
    void spareScreens();
    void accounts();

    /// Waits for a `T`, and stops there.
    template <class T>
    void arrive(const std::string& name);
    template <class T>
    void open(const std::string& button, const std::string& name);
    /// By a picture, or by a point beside the panel.
    template <class T, class Target>
    void close(const Target& target);
    /// Turns to another page of the same screen.
    void turnTo(const std::string& button, const std::string& name);
    void stop(const std::string& name);
    void openMoreMenu();
    void backToLobby();
};

}  // namespace jinhua::test
