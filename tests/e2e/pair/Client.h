#pragma once

#include "support/game/TableGame.h"

namespace jinhua::test {

/// What a test can have either client do. The argument and the answer are texts.
enum class Order {
    UseServer,  ///< the master, web and photo ports
    LogIn,      ///< starts the application anew, as far as the lobby; answers the player's id
    TapPicture,
    TapText,
    TapPart,  ///< a tag among the table's children
    Type,     ///< into the edit box that is drawn first, and presses return
    Screenshot,
    WaitForTip,
    Texts,     ///< every text that is shown, each in brackets
    Balances,  ///< as the lobby's header shows them
    OwnTurn,   ///< "yes" or "no"
    Figures,   ///< the pot, the stake and the round, and each seat's bet and coins
    Result,    ///< the amounts that rise from the seats when a hand ends
    Cards,     ///< the pictures of a seat's cards
};

/// The harness of one of the two processes.
class Client : public TableGame {
public:
    std::string obey(Order order, const std::string& argument);

private:
    void useServer(const std::string& ports);
    void typeIntoFirstBox(const std::string& text);
    void waitForTip(const std::string& text);
    std::string texts() const;
};

}  // namespace jinhua::test
