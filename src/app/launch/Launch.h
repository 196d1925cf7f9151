#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/Settings.h"

/// The command line and the settings file, the same for the client and the local server.
namespace jinhua::launch {

constexpr int kBadUsageStatus = 2;

/// An on/off flag that only one program has.
struct Flag {
    std::string name;  ///< With its dashes: "--fruit-machine".
    std::string help;
    bool* value = nullptr;
};

struct Program {
    std::string name;  ///< Also names its default data folder.
    std::string description;
    std::vector<Flag> flags;
};

struct Options {
    /// Set when the program is to end at once with this status; the help or the complaint has been printed.
    std::optional<int> exitStatus;
    Settings settings;
    std::string dataDir;  ///< Absolute, ending with "/"; it may not exist yet.
    bool verbose = false;
};

/// Reads `--config FILE`, `--data-dir DIR`, `--verbose`, `--help` and the program's own flags.
Options parse(const Program& program, int argc, const char* const* argv);
/// The same, printing to the given streams in place of standard output and standard error.
Options parse(const Program& program, int argc, const char* const* argv, std::ostream& out,
              std::ostream& err);

}  // namespace jinhua::launch
