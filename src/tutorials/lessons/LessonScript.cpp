/*
 * Holds the tutorial scripts as one table and finds them by controller name. A row gives a role or
 * name, the wait before the step, the move and the sentence; Lesson turns it into a runner step,
 * with the piece that the scene assigns to the role. The small functions before the table are the
 * hooks of single rows: some log progress, others change the kitchen through Lesson's public
 * methods.
 */
#include "tutorials/lessons/LessonScript.h"

#include <algorithm>

#include "foundation/data/SharedPreferenceKeys.h"
#include "foundation/online/FirebaseServiceController.h"
#include "platform/Analytics.h"
#include "platform/Preferences.h"
#include "tutorials/lessons/Lesson.h"

namespace zestora {
namespace {

using enum LessonMove;

// The only kind of wait that involves no machine.
LessonWait Fixed(double seconds) { return {LessonWait::Kind::Fixed, seconds}; }
// Counts the whole work time from when the wait begins, so it belongs right after the tap that
// sets the machine going. A work time of 3 with a margin of 0.1 waits 3.1, or a short moment under
// instant cook.
LessonWait Cooking(std::string_view machine, double margin) { return {LessonWait::Kind::TakeFood, margin, machine}; }
// For lessons that keep to the full work time even while instant cook is active.
LessonWait WorkTime(std::string_view machine, double margin) { return {LessonWait::Kind::WorkTime, margin, machine}; }
// For a machine started several steps earlier. It must be the one that the last StartMachine step
// named, as the lesson remembers a single start time.
LessonWait RestOf(std::string_view machine, double margin) { return {LessonWait::Kind::Rest, margin, machine}; }

// The event is sent each time the welcome is shown. The rest is for a player whose best chapter is
// still 0: storing 1 at the end keeps the property from being set again.
void LogTutorialBegin(Lesson&) {
    LogEvent(StandardEvent::kTutorialBegin);
    if (Preferences::Instance().GetInt(kBestChapterKey) != 0) return;
    FirebaseServiceController::Instance().FASetUserProperty("Store", "0");
    Preferences::Instance().SetInt(kBestChapterKey, 1);
}

// Runs after the first plate of the first lesson has been served.
void LogFirstFood(Lesson&) { LogEvent("tut_level_1", {{"first_food", 1}}); }
void LogBurger(Lesson&) { LogEvent("tut_food_first_time", {{"2106", 1}}); }
void LogIceCream(Lesson&) { LogEvent("tut_food_first_time", {{"3112", 1}}); }
void LogCombo(Lesson&) { LogEvent("tut_first_combo"); }

// Hangs on the serving of the first order, so the second customer appears only when that dish is
// gone.
void CallSecondCustomer(Lesson& lesson) { lesson.CallSecondCustomer(); }
// Used once the holder has been tapped, so that no further ingredient is taken from it during the
// steps that follow.
void LockHolder(Lesson& lesson) { lesson.AllowTaps("holder", false); }
// Undoes LockHolder after the last plate of the same script and enables the second machine too.
// Without it the holder would stay disabled when the level starts.
void UnlockPieces(Lesson& lesson) {
    lesson.AllowTaps("secondMachine", true);
    lesson.AllowTaps("holder", true);
}

// clang-format off
const LessonStep kOptionalTopping{
    .name = "topping", .wait = Fixed(0.25), .move = TapTopping, .text = "tut_topping", .isOptional = true};

// After the sentence come two hooks: the first runs after the tap, the second when the step is
// shown. That is why the welcome has a nullptr before LogTutorialBegin. The optional topping is
// copied into the rows, so it has to be defined above the table. In the Asparagus script the
// second machine is started first and its plate served later with RestOf: if its work takes 10
// seconds and 7 have gone by, the wait is 3.3. The last script does not hand the level back, so
// its end alone does not start the level.
const LessonScript kScripts[] = {
    {"FirstPlayTutorial", {
        {"welcome",       Fixed(0.5),                     Listen,            "tut_welcome", nullptr, LogTutorialBegin},
        {"order",         Fixed(1),                       LookAtOrder,       "tut_first_order"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder"},
        {"machine",       Fixed(5),                       TakeFood,          "tut_take_food"},
        {"topping",       Fixed(0.25),                    TapTopping,        "tut_topping"},
        {"plate",         Fixed(0.25),                    Serve,             "tut_serve", LogFirstFood}}},
    {"MachineTutorialController", {
        {"order",         Fixed(1.25),                    LookAtOrder,       "tut_order"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder"},
        {"machine",       Cooking("machine", 0.1),        TakeFood,          "tut_take_food"},
        kOptionalTopping,
        {"plate",         Fixed(0.1),                     Serve,             "tut_serve"}}},
    {"MachineTutorialRestaurant6", {
        {"order",         Fixed(1.25),                    LookAtOrder,       "tut_order"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder", LockHolder},
        {"machine",       Cooking("machine", 0.1),        TakeFood,          "tut_take_food"},
        kOptionalTopping,
        {"plate",         Fixed(0.1),                     Serve,             "tut_serve", CallSecondCustomer},
        {"secondOrder",   Fixed(4),                       LookAtSecondOrder, "tut_second_order"},
        {"secondMachine", Fixed(0.2),                     StartMachine,      "tut_start_machine"},
        {"secondPlate",   Cooking("secondMachine", 0.3),  Serve,             "tut_serve_ready", UnlockPieces}}},
    {"MachineTutorialRestaurant10", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_order"},
        {"bun",           Fixed(0.25),                    TakeFood,          "tut_bun"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder"},
        {"machine",       WorkTime("machine", 0.1),       TakeFood,          "tut_take_food"},
        {"plate",         Fixed(0.25),                    Serve,             "tut_serve", CallSecondCustomer},
        {"secondOrder",   Fixed(5),                       LookAtSecondOrder, "tut_second_order"},
        {"secondMachine", Fixed(0.2),                     StartMachine,      "tut_start_machine"},
        {"secondPlate",   Cooking("secondMachine", 0.3),  Serve,             "tut_serve_ready"}}},
    {"BurgerTutorialController", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_order"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder"},
        {"machine",       WorkTime("machine", 0.1),       TakeFood,          "tut_take_food"},
        {"plate",         Fixed(0.25),                    Serve,             "tut_serve", LogBurger}}},
    {"AsparagusMachineTutorialController", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_two_orders"},
        {"secondMachine", Fixed(0.1),                     StartMachine,      "tut_start_machine"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder"},
        {"machine",       Cooking("machine", 0.5),        TakeFood,          "tut_take_food"},
        {"topping",       Fixed(0.25),                    TapTopping,        "tut_topping"},
        {"secondPlate",   RestOf("secondMachine", 0.3),   Serve,             "tut_serve_ready"},
        {"plate",         Fixed(0.1),                     Serve,             "tut_serve"}}},
    {"FoieGrasMachineTutorialController", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_order"},
        {"holder",        Fixed(0.25),                    TapHolder,         "tut_holder"},
        {"machine",       Cooking("machine", 0.1),        TakeFood,          "tut_take_food"},
        {"plate",         Fixed(0.2),                     Serve,             "tut_serve"}}},
    {"OrangeMachineTutorial", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_order"},
        {"machine",       Fixed(0.1),                     StartMachine,      "tut_start_machine"},
        {"plate",         Cooking("machine", 0.25),       Serve,             "tut_serve_ready"}}},
    {"YakitoriTutorialController", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_order"},
        {"holder",        Fixed(0.1),                     TapHolder,         "tut_holder"},
        {"plate",         Cooking("machine", 0.25),       Serve,             "tut_serve_ready"}}},
    {"IceCreamTutorialController", {
        {"order",         Fixed(1),                       LookAtOrder,       "tut_order"},
        {"machine",       Fixed(0.1),                     StartMachine,      "tut_start_machine"},
        {"plate",         Cooking("machine", 0.25),       Serve,             "tut_serve_ready", LogIceCream}}},
    {"ComboTutorialController", {
        {"intro",         Fixed(1),                       Listen,            "tut_combo_intro"},
        {"first",         Fixed(5.5),                     Serve,             "tut_combo_first"},
        {"second",        Fixed(0.25),                    Serve,             "tut_combo_second"},
        {"third",         Fixed(0.25),                    Serve,             "tut_combo_third"},
        {"combo",         Fixed(0.5),                     LookAtCombo,       "tut_combo_done", LogCombo}}},
    {"PuddingTutorialController", {
        {"pudding",       Fixed(1),                       UsePudding,        "tut_pudding"}}},
    {"IceCreamSelectTutorial", {
        {"intro",         Fixed(3.5),                     LookAtImpatience,  "tut_ice_cream_intro"},
        {"give",          Fixed(0.2),                     GiveIceCream,      "tut_ice_cream_give"},
        {"auto",          Fixed(1),                       LookAtOrder,       "tut_ice_cream_auto"}}},
    {.controller = "IcecreamUseTutorial", .steps = {
        {"patience",      Fixed(1),                       LookAtBar,         "tut_ice_cream_patience"},
        {"stock",         Fixed(0),                       LookAtIceCream,    "tut_ice_cream_stock"},
        {.name = "truck", .wait = Fixed(0), .move = Listen, .text = "tut_ice_cream_truck", .picture = "icons/ice_cream"}},
     .handsLevelBack = false},
};
// clang-format on

}  // namespace

// True from the first match on, however often the move occurs. Lesson asks a scene for LookAtCombo
// in the same terms to set up the level.
bool LessonScript::Has(LessonMove move) const { return std::ranges::count(steps, move, &LessonStep::move) > 0; }

// A view of the table, not a copy. The table is filled at program start, so it should not be read
// from the initialiser of a global in another source file.
std::span<const LessonScript> AllLessonScripts() { return kScripts; }

// The name must match exactly, capitals included. The pointer leads into the table and stays valid
// while the program runs, so callers need not copy or free the script.
const LessonScript* FindLessonScript(std::string_view controller) {
    const auto* found = std::ranges::find(kScripts, controller, &LessonScript::controller);
    return found == std::end(kScripts) ? nullptr : found;
}

}  // namespace zestora
