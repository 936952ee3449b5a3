// A subcommand of zestora-playtest. Its report is printed as the last line and decides the exit code.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Registry.h"
#include "playtest/Report.h"

namespace zestora {

struct Subcommand {
    struct Option {
        std::string name;  // "--out"
        std::string help;
        std::string defaultValue;
    };
    using Arguments = std::map<std::string, std::string>;

    std::string name;
    std::string help;
    std::vector<Option> options;
    Report (*run)(const DriverOptions& common, const Arguments& arguments);
    std::string defaultSize = "1920x1080";  // of the screen
};

// A command of `script`. It reads its own arguments from the rest of the line.
struct ScriptCommand {
    std::string name;
    Report (*run)(Driver& game, const std::string& arguments);
};

}  // namespace zestora
