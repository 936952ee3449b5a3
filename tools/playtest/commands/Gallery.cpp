// `gallery`: a picture of every scene and panel, checked for texts that do not fit or cannot be drawn, and for the
// notice of failed saves over each.
#include "playtest/gallery/Gallery.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/Engine.h"
#include "engine/text/Text.h"
#include "playtest/NoticeCheck.h"
#include "playtest/Subcommand.h"
#include "playtest/gallery/ContactSheets.h"
#include "playtest/staging/Staging.h"

namespace zestora {
namespace {

using Findings = std::set<std::string>;

// After its picture is taken, each shot is checked again at 4:3, 16:9 and 21:9.
const std::array<glm::ivec2, 3> kShapes{{{1440, 1080}, {1920, 1080}, {2520, 1080}}};
// Then saves fail, and the notice has popped in.
constexpr double kNoticeSeconds = 0.4;

// The set has already sorted the findings and dropped repeats, so a text that overflows in all the
// shapes is reported once for its shot.
std::vector<std::string> Listed(const Findings& findings) { return {findings.begin(), findings.end()}; }

// Joins the shots registered singly with those that each series lists, keeps the names that
// contain the filter, and sorts by name, so the order does not depend on the order of
// registration.
std::vector<GalleryShot> ChosenShots(const DriverOptions& common, const std::string& only) {
    std::vector<GalleryShot> shots = Registered<GalleryShot>();
    // This game is up while the series list their shots, and is gone before RunGallery starts the
    // first shot's own.
    const Driver game(common);
    for (const GallerySeries& series : Registered<GallerySeries>())
        std::ranges::move(series.list(), std::back_inserter(shots));
    // An empty filter is found in every name, so without --only nothing is dropped.
    std::erase_if(shots, [&](const GalleryShot& shot) { return shot.name.find(only) == std::string::npos; });
    std::ranges::sort(shots, {}, &GalleryShot::name);
    return shots;
}

// Once the game has a save, its failure is told over whatever the shot shows, in every shape.
void CheckSaveNotice(Driver& game, const std::string& shot, Findings& faults) {
    Staging::FailSaves(game, SaveFailure::Unwritable);
    // No failure is recorded when the shot left nothing to save, and then no notice is expected.
    if (SaveBatch::Instance().Failure() == SaveFailure::None) return;
    game.Wait(kNoticeSeconds);
    const std::string text = Language::Get("save_failed_unwritable");
    // The window still has the last shape of the earlier text check, so each shape is set anew,
    // and a few frames let the layout follow before the notice is examined.
    for (const glm::ivec2& shape : kShapes) {
        Engine::Current().Resize(shape);
        game.Frames();
        for (const std::string& fault : SaveNoticeFaults(text))
            faults.insert(fmt::format("{} at {}x{}: {}", shot, shape.x, shape.y, fault));
    }
}

Report RunGallery(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    const std::filesystem::path out = arguments.at("--out");
    if (!out.empty()) std::filesystem::create_directories(out);
    DriverOptions fresh = common;
    // A data folder given by the caller would carry one shot's save into the next.
    fresh.dataDir.clear();

    const std::vector<GalleryShot> shots = ChosenShots(fresh, arguments.at("--only"));
    if (shots.empty()) return Report().Fail("no shot's name contains " + arguments.at("--only"));
    std::vector<std::filesystem::path> files;
    Findings overflows, missingTexts, missingGlyphs, notices, errors;
    for (const GalleryShot& shot : shots) {
        // Each shot is staged in a Driver of its own, which ends with this pass of the loop.
        Driver game(fresh);
        shot.stage(game);
        game.Wait(shot.settleSeconds);
        // Without --out the condition stops at its first half: no picture is taken and files stays
        // empty. Otherwise the path is kept in files even if writing fails.
        if (!out.empty() && !game.Shot(files.emplace_back(out / (shot.name + ".png")))) {
            errors.insert("cannot write " + files.back().string());
        }
        // Runs four times for a shot: once as pictured, then once in each shape. The findings are
        // keyed by shot and text, not by shape.
        const auto checkTexts = [&] {
            for (const Text* text : VisibleTexts()) {
                if (text->Overflows()) overflows.insert(shot.name + ": " + text->Shown());
                if (text->LacksGlyphs()) missingGlyphs.insert(shot.name + ": " + text->Shown());
            }
        };
        checkTexts();
        for (const glm::ivec2& shape : kShapes) {
            Engine::Current().Resize(shape);
            game.Frames();
            checkTexts();
        }
        // Missing keys go in bare, without the shot's name, so a key that several shots lack is
        // listed once.
        missingTexts.insert(Language::MissingKeys().begin(), Language::MissingKeys().end());
        // Taken before saves are made to fail, and once more afterwards, so that errors from both
        // halves are filed under this shot.
        for (const std::string& error : game.TakeErrors()) errors.insert(shot.name + ": " + error);
        CheckSaveNotice(game, shot.name, notices);
        for (const std::string& error : game.TakeErrors()) errors.insert(shot.name + ": " + error);
    }
    // With no pictures this writes nothing and succeeds, so a run without --out passes here.
    if (!WriteContactSheets(files, out)) errors.insert("cannot write the contact sheets");
    return Report()
        .Add("shots", shots.size())
        .AddFaults("overflows", Listed(overflows))
        .AddFaults("missingTexts", Listed(missingTexts))
        .AddFaults("missingGlyphs", Listed(missingGlyphs))
        .AddFaults("saveNotice", Listed(notices))
        .AddFaults("errors", Listed(errors));
}

const Register<Subcommand> kGallery{{"gallery",
                                     "Takes a picture of every scene and panel",
                                     {{"--out", "The folder for the pictures; without it the texts are only checked"},
                                      {"--only", "Only the shots whose name contains this"}},
                                     RunGallery}};

}  // namespace
}  // namespace zestora
