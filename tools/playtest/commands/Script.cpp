// `script`: plays the commands on standard input and answers each with one line.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

#include "foundation/data/DataController.h"
#include "platform/storage/Record.h"
#include "playtest/Subcommand.h"

namespace zestora {
namespace {

// How many seconds `until` waits when the script names none.
constexpr double kDefaultPatience = 10;

// Succeeds only if every value is read and nothing but blanks follows, so "3 4x" is not two
// numbers. The last test asks for eof() because skipping blanks at the end of the text can itself
// set the fail bit.
template <class... Values>
bool Read(const std::string& arguments, Values&... values) {
    std::istringstream in(arguments);
    return (in >> ... >> values) && (in >> std::ws).eof();
}

Report Outcome(bool ok, const std::string& otherwise) { return ok ? Report() : Report().Fail(otherwise); }

// Makes a script command of a Driver method that takes nothing. Whatever follows the command's
// name is ignored.
template <void (Driver::*action)()>
Report Plain(Driver& game, const std::string& /*arguments*/) {
    (game.*action)();
    return {};
}

template <void (Driver::*action)(double)>
Report ForSeconds(Driver& game, const std::string& arguments) {
    constexpr double kLongest = 1e9;
    double seconds = 0;
    // The limit holds in both directions, so a negative number within it is passed on to the
    // Driver.
    if (!Read(arguments, seconds) || std::abs(seconds) > kLongest) return Report().Fail("give a number of seconds");
    (game.*action)(seconds);
    return {};
}

template <bool offline>
Report Network(Driver& game, const std::string& /*arguments*/) {
    game.SetOffline(offline);
    return {};
}

Report Until(Driver& game, const std::string& arguments) {
    std::string name;
    double seconds = kDefaultPatience;
    // The first attempt takes a name alone and leaves the default seconds. For "Play 3" it fails
    // on the leftover 3, and the second attempt reads both from the start.
    if (!Read(arguments, name) && !Read(arguments, name, seconds)) return Report().Fail("usage: until NAME [SECONDS]");
    return Outcome(game.Until(name, seconds), name + " did not appear");
}

Report Tap(Driver& game, const std::string& arguments) {
    // Two numbers are always a pixel, so a control with such a name cannot be tapped by name.
    // Anything else is a name as a whole, and may contain spaces.
    if (Vec2 pixel; Read(arguments, pixel.x, pixel.y)) {
        game.TapAt(pixel);
        return {};
    }
    if (arguments.empty()) return Report().Fail("usage: tap NAME, or tap X Y");
    return Outcome(game.Tap(arguments), "no tap reaches " + arguments);
}

Report Drag(Driver& game, const std::string& arguments) {
    Vec2 from;
    Vec2 to;
    if (!Read(arguments, from.x, from.y, to.x, to.y)) return Report().Fail("usage: drag X Y X Y");
    game.Drag(from, to);
    return {};
}

// RunScript has trimmed the text, so blanks at either end of the line are not typed.
Report Type(Driver& game, const std::string& text) {
    game.Type(text);
    return {};
}

Report Shot(Driver& game, const std::string& file) { return Outcome(game.Shot(file), "cannot write " + file); }

// Reports what a script can act on next. Pixels are rounded to whole numbers, which `tap X Y`
// accepts back. The save is null until the data has been loaded.
Report Look(Driver& game, const std::string& /*arguments*/) {
    std::vector<Report> taps;
    for (const TapSpot& spot : game.Taps()) {
        taps.push_back(
            Report().Add("name", spot.name).Add("x", std::lround(spot.pixel.x)).Add("y", std::lround(spot.pixel.y)));
    }
    DataController& data = DataController::Instance();
    return Report()
        .Add("scene", game.Scene())
        .Add("timeScale", static_cast<double>(Time::Scale()))
        .Add("taps", taps)
        .Add("texts", game.Texts())
        .AddJson("save", data.IsLoaded() ? ToJson(data.GetGameData()) : "null");
}

Report Answer(Driver& game, const std::string& name, const std::string& arguments) {
    const auto& commands = Registered<ScriptCommand>();
    const auto command = std::ranges::find(commands, name, &ScriptCommand::name);
    // Returns before the errors are taken, so an unknown command does not claim them.
    if (command == commands.end()) return Report().Fail("unknown command " + name);
    Report answer = command->run(game, arguments);
    // Errors that came up during the command are added to its own answer, and make it a failure
    // even if the command did what was asked.
    if (const auto errors = game.TakeErrors(); !errors.empty()) answer.AddFaults("errors", errors);
    return answer;
}

Report RunScript(const DriverOptions& common, const Subcommand::Arguments& /*arguments*/) {
    Driver game(common);
    int commands = 0;
    std::vector<std::string> failed;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string name;
        std::string arguments;
        // Blank lines and comments get no answer and are not counted, so a reader must not expect
        // one line for each line sent.
        if (!(in >> name) || name.starts_with('#')) continue;
        std::getline(in >> std::ws, arguments);
        // Drops trailing blanks and the carriage return of a Windows line ending. If nothing else
        // is there, npos + 1 is 0 and the text is emptied.
        arguments.erase(arguments.find_last_not_of(" \t\r") + 1);
        const Report answer = Answer(game, name, arguments);
        // endl flushes, so a program at the other end of a pipe can read each answer before it
        // sends the next command.
        std::cout << answer.Line() << std::endl;
        ++commands;
        if (!answer.IsOk()) failed.push_back(line);
    }
    // Quits before the last errors are taken, so that those raised on the way out reach the final
    // report.
    game.Quit();
    return Report().Add("commands", commands).AddFaults("failed", failed).AddFaults("errors", game.TakeErrors());
}

const Register<ScriptCommand> kCommands{
    {"wait", ForSeconds<&Driver::Wait>},
    {"skip", ForSeconds<&Driver::Skip>},
    {"until", Until},
    {"tap", Tap},
    {"drag", Drag},
    {"back", Plain<&Driver::Back>},
    {"type", Type},
    {"pause", Plain<&Driver::Pause>},
    {"resume", Plain<&Driver::Resume>},
    {"offline", Network<true>},
    {"online", Network<false>},
    {"shot", Shot},
    {"look", Look},
};

const Register<Subcommand> kScript{{"script", "Plays the commands on standard input", {}, RunScript}};

}  // namespace
}  // namespace zestora
