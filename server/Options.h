#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

/// All on the loopback address. In `Options`, 0 asks for any free port.
struct Ports {
    uint16_t master = 0;
    uint16_t game = 0;
    uint16_t web = 0;
    uint16_t photo = 0;
};

/// The defaults suit a test; the program fills these from the settings file and its flags.
struct Options {
    Ports ports;
    /// Where the database and the uploads are kept. Empty keeps the database in memory.
    std::string dataDir;
    /// The folder with the spin table and the other data that the client reads too.
    std::string assetsDir;
    /// Fixes every shuffle and every choice of the computer players. Without one, each run differs.
    std::optional<uint64_t> seed;
    /// Microseconds since the epoch, asked from several threads. Without one, the system's clock.
    std::function<int64_t()> clock;
    /// Keeps inviting the players to the fruit machine, which no screen has a button for.
    bool fruitMachine = false;

    /// The word that the web API's requests prove themselves with.
    std::string clientWord;
    /// The login screen's built-in guest account; there is none while these are empty.
    std::string guestNameMarker;
    std::string guestPasswordMarker;

    /// Rounds of PBKDF2 for a new password.
    int passwordRounds = 10;
    /// Waits for the disk, so that the database also survives a power cut. A killed server needs no such
    /// wait.
    bool syncToDisk = false;
    /// Reports connections and refused messages on standard error.
    bool verbose = false;
};

}  // namespace server
