/*
 * Turns the command line and the optional settings file into Options. Callers have to look at
 * exitStatus before using the rest, because after a parse error or a request for help the data
 * folder and the settings are not filled in.
 */
#include "app/launch/Launch.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "app/launch/SettingsFile.h"
#include "engine/services/DataHome.h"

namespace jinhua::launch {

Options parse(const Program& program, int argc, const char* const* argv) {
    return parse(program, argc, argv, std::cout, std::cerr);
}

Options parse(const Program& program, int argc, const char* const* argv, std::ostream& out,
              std::ostream& err) {
    Options options;
    std::string configFile;
    std::string dataDir;
    const std::string defaultDataDir = engine::files::dataHome() + program.name;

    CLI::App commandLine(program.description, program.name);
    const auto* config =
        commandLine.add_option("--config", configFile, "Settings, as in jinhua.example.toml")
            ->type_name("FILE");
    commandLine.add_option("--data-dir", dataDir, "Where data is kept (default: " + defaultDataDir + ")")
        ->type_name("DIR");
    commandLine.add_flag("--verbose", options.verbose, "Log debug lines too");
    // The parser writes through flag.value, so it must point to a bool that is still alive.
    for (const Flag& flag : program.flags) commandLine.add_flag(flag.name, *flag.value, flag.help);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& reason) {
        // A request for help also arrives here as an exception, with exit code 0; any other code
        // becomes kBadUsageStatus.
        options.exitStatus = commandLine.exit(reason, out, err) == 0 ? 0 : kBadUsageStatus;
        return options;
    }

    std::error_code ignored;
    // Joining an empty part adds the closing "/": "data" given in /tmp becomes "/tmp/data/".
    options.dataDir =
        (std::filesystem::absolute(dataDir.empty() ? defaultDataDir : dataDir, ignored) / "").string();
    if (config->count() == 0) return options;
    for (const auto& complaint : loadSettings(configFile, options.settings)) {
        err << program.name << ": " << complaint << '\n';
        // The loop goes on, so that all complaints are printed.
        options.exitStatus = kBadUsageStatus;
    }
    return options;
}

}  // namespace jinhua::launch
