// The script command `autoplay`: the bot plays the running level to its win or lose panel.
#include "playtest/Subcommand.h"
#include "playtest/bot/Bot.h"

namespace zestora {
namespace {

Report RunAutoplay(Driver& game, const std::string& /*arguments*/) {
    const LevelOutcome outcome = Autoplay(game);
    if (!outcome.hasEnded) return Report().Fail("no level is running, or it did not end");
    return Report()
        .Add("won", outcome.isWon)
        .Add("gain", outcome.gain)
        .Add("seconds", outcome.seconds)
        .Add("taps", outcome.taps);
}

const Register<ScriptCommand> kAutoplay{{"autoplay", RunAutoplay}};

}  // namespace
}  // namespace zestora
