/*
 * Turns the command line into one run of one registered subcommand. The options shared by all
 * subcommands fill a DriverOptions, and each subcommand's own options land as strings in a map
 * under its name. Once parsing has settled which subcommand was chosen, Main works out the screen
 * size and the clock, runs it and prints its report. The exit code is 0 for a good report and 1
 * for a bad one.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "app/ScreenSize.h"
#include "platform/RunProgram.h"
#include "playtest/Subcommand.h"

namespace zestora {
namespace {

// Reads the time as UTC, whatever the machine's time zone, since timegm does not apply one. The
// text must end right after the Z, so a trailing character makes it throw just as a malformed date
// does.
DateTime ParseNow(const std::string& text) {
    std::tm parts{};
    std::istringstream in(text);
    in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%SZ");
    if (!in || in.peek() != std::char_traits<char>::eof()) {
        throw std::runtime_error("--now takes a time like 2027-03-01T10:00:00Z");
    }
    return DateTime(std::chrono::seconds(timegm(&parts)));
}

int Main(int argc, char** argv) {
    DriverOptions common;
    std::string now;
    std::string size;
    CLI::App cli("Runs Zestora without a window, to test, balance and look at it.", "zestora-playtest");
    cli.add_option("--data-dir", common.dataDir, "The game's data folder (default: a fresh temporary one)");
    cli.add_option("--seed", common.seed, "Seed of the game's random numbers");
    cli.add_option("--now", now, "Where the clock starts, like 2027-03-01T10:00:00Z");
    cli.add_option("--size", size, "The screen's size (default: 1920x1080)");
    cli.add_option("--language", common.language, "A folder name under assets/texts");
    cli.add_option("--server", common.serverUrl, "Use this server in place of the built-in stand-in");
    // Exactly one subcommand must be given. Fallthrough lets the shared options also stand after
    // its name, and subcommands inherit the setting when they are added, so it has to come before
    // the loop.
    cli.require_subcommand(1)->fallthrough();

    // The parser keeps references to these strings and writes to them in parse. A std::map does
    // not move its entries when others are added, so the references hold.
    std::map<std::string, Subcommand::Arguments> arguments;
    for (const Subcommand& command : Registered<Subcommand>()) {
        CLI::App* parser = cli.add_subcommand(command.name, command.help);
        for (const Subcommand::Option& option : command.options) {
            std::string& value = arguments[command.name][option.name] = option.defaultValue;
            parser->add_option(option.name, value, option.help)->capture_default_str();
        }
    }
    // CLI11 reports a request for help as a Success exception, and exit prints the text and gives
    // the code. Real parse errors are not caught here and leave Main as exceptions.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return cli.exit(done);
    }
    const auto& chosen =
        *std::ranges::find(Registered<Subcommand>(), cli.get_subcommands()[0]->get_name(), &Subcommand::name);
    // This has to wait for the parse, because without --size the chosen subcommand supplies the
    // size.
    common.size = ParseScreenSize(size.empty() ? chosen.defaultSize : size);
    if (!now.empty()) common.now = ParseNow(now);

    const Report report = chosen.run(common, arguments[chosen.name]);
    std::cout << report.Line() << std::endl;
    return report.IsOk() ? 0 : 1;
}

}  // namespace
}  // namespace zestora

int main(int argc, char** argv) {
    constexpr int kCouldNotRun = 2;  // 1 says that it ran and found a fault
    return zestora::RunProgram("zestora-playtest", zestora::Main, argc, argv, kCouldNotRun);
}
