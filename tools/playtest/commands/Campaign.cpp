// `campaign`: can the game be played through from a fresh install, without paying?
#include "playtest/campaign/Campaign.h"

#include <fmt/core.h>

#include <stdexcept>

#include "foundation/config/TextParts.h"
#include "foundation/data/DataController.h"
#include "menu/levels/TutorialLevels.h"
#include "menu/zones/Zones.h"
#include "playtest/Arguments.h"

namespace zestora {
namespace {

// The key total that a run without a goal must end with. Shortfalls compares it with !=, so a
// surplus of keys is reported as well as a lack.
constexpr int kAllKeys = Zones::unlockKeyInZone.back() + Zones::totalKeyInZone.back();
constexpr double kSecondsInAnHour = 3600;

// An empty text means no goal, and the run goes on to the end. The dash becomes an underscore
// before ParseIntPair reads the text, so 1-20 is read as 1_20 and gives chapter 1, level 20. A
// pair that does not parse, or has a number below 1, throws.
std::optional<Campaign::Place> ParseGoal(std::string text) {
    if (text.empty()) return std::nullopt;
    std::ranges::replace(text, '-', '_');
    const auto place = ParseIntPair(text);
    if (!place || place->first < 1 || place->second < 1) {
        throw std::runtime_error("--until takes a restaurant and a level, like 1-20");
    }
    return Campaign::Place{place->first, place->second};
}

// What a run that was not stuck has missed all the same.
std::vector<std::string> Shortfalls(const Campaign::Diary& diary, const std::optional<Campaign::Place>& until) {
    auto& data = DataController::Instance();
    std::vector<std::string> missed;
    // With a goal, its level must have a state above 0, and the key total is not looked at.
    // Without one, the total decides.
    if (until ? data.GetLevelState(until->chapter, until->level) == 0 : data.GetTotalKeyGranted() != kAllKeys) {
        missed.push_back(fmt::format("The game ends before restaurant {}", data.KeyBoxChapter()));
    }
    for (const TutorialLevel& lesson : TutorialLevels()) {
        // A level whose state is still 0 is passed over, so a run that --until ends early is not
        // blamed for lessons it never came to.
        if (data.GetLevelState(lesson.chapter, lesson.level) > 0 && !diary.tutorialScenes.contains(lesson.scene)) {
            missed.push_back(fmt::format("Level {}-{} had no tutorial", lesson.chapter, lesson.level));
        }
    }
    return missed;
}

Report RunCampaign(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    const Campaign::Options options{
        .until = ParseGoal(arguments.at("--until")),
        .restartsBetweenLevels = OneOf(arguments, "--restart", {"never", "between-levels"}) != "never"};
    // The campaign plays on this game and is declared after it, so it is destroyed first.
    Driver game(common);
    Campaign campaign(game, options);
    const std::optional<std::string> stuck = campaign.Play();
    const Campaign::Diary& diary = campaign.Notes();

    Report report;
    report.Add("keys", DataController::Instance().GetTotalKeyGranted())
        .Add("tutorialScenes", diary.tutorialScenes.size())
        .Add("played", diary.played)
        .Add("lost", diary.lost)
        .Add("playedForGold", diary.playedForGold)
        .Add("upgrades", diary.upgrades)
        .Add("restarts", diary.restarts)
        .Add("hoursWaited", diary.secondsWaited / kSecondsInAnHour)
        .Add("taught", diary.taught)
        .AddFaults("errors", game.TakeErrors());
    // The counts above are reported either way. A stuck run fails with its one reason, and
    // shortfalls are looked for only when the run came to its end.
    return stuck ? report.Fail(*stuck) : report.AddFaults("missed", Shortfalls(diary, options.until));
}

const Register<Subcommand> kCampaign{
    {"campaign",
     "Plays from a fresh install, by taps alone and without paying",
     {{"--until", "Stop at this level's key, like 1-20"}, {"--restart", "never, or between-levels", "never"}},
     RunCampaign}};

}  // namespace
}  // namespace zestora
