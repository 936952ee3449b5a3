/*
 * Builds the truck panel and keeps it in line with IceCreamTruck. Build makes the fixed parts
 * once: the stage, the claim area, and an empty upgrade box. ShowBatch then updates the parts that
 * follow the timer and the stock, while ShowLevel rebuilds the contents of the upgrade box, which
 * change only with the level. Both write to nodes made by Build, so neither may run before it.
 */
#include "engine/anim/Rig.h"
#include "foundation/data/ToolHelper.h"
#include "foundation/kit/Kit.h"
#include "liveops/truck/IceCreamController.h"
#include "liveops/truck/IceCreamPanelController.h"
#include "liveops/truck/IceCreamTruck.h"

namespace zestora {
namespace {

using IceCreamTruck::Milestone;
using IceCreamTruck::State;

constexpr float kLevelBarWidth = 580;

// One line of the level comparison. The function picks the value out of a milestone, so the same
// entry serves for the current level and the next; its lambdas capture nothing, which lets them
// become plain function pointers.
struct Figure {
    const char* picture;
    const char* nameKey;
    std::string (*text)(const Milestone&);
};

constexpr Figure kFigures[] = {
    {"icons/ice_cream", "truck_batch", [](const Milestone& level) { return std::to_string(level.batch); }},
    {"truck/freezer", "truck_storage", [](const Milestone& level) { return std::to_string(level.storage); }},
    {"icons/clock", "truck_wait",
     [](const Milestone& level) { return ToolHelper::GetTextTimeLimit(level.waitSeconds); }},
};

void AddLevelBar(Node& area, Vec2 at) {
    const int level = IceCreamTruck::Level();
    // Levels count from zero but are shown from one, so level 2 fills 3/8 = 0.375 of the bar. The
    // cast keeps this from being an integer division, which would give 0 below the top level.
    const float share = static_cast<float>(level + 1) / IceCreamTruck::kMilestones.size();
    Kit::Bar(area, at, {kLevelBarWidth, 46}, Kit::Tone::Gold).SetShare(share);
    // The tag follows the end of the filling, measured from the middle of the bar: at a share of
    // 0.375 it moves 470 * -0.125 = -58.75, then 10 to the right. With the path cut by 110, its
    // centre at the top level is 245, short of the bar's end at 290.
    const Vec2 marker = at + Vec2((kLevelBarWidth - 110) * (share - 0.5f), 0);
    Kit::Tag(area, Tr("truck_level", level + 1), marker + Vec2(10, 0), 140);
}

void AddFigure(Node& area, const Figure& figure, Vec2 at) {
    const Milestone* next = IceCreamTruck::Next();
    Node& card = Kit::Box(area, "kit/sheet", at, {610, 128}).GetNode();
    Kit::Icon(card, figure.picture, {-234, 2}, 96);
    Kit::Label(card, Tr(figure.nameKey), {56, 30}, {450, 38}, Kit::Ink(28));
    // At the top level there is nothing to compare with, so both sides read Max and the current
    // value is not shown.
    const Phrase now = next ? Phrase(figure.text(IceCreamTruck::Current())) : Tr("Max");
    Kit::Label(card, now, {-74, -18}, {190, 52}, Kit::Ink(42));
    Kit::Icon(card, "icons/arrow_right", {56, -18}, 46).color = Color::Hex(0x7ed340);
    Kit::Label(card, next ? Phrase(figure.text(*next)) : Tr("Max"), {186, -18}, {190, 52},
               Kit::Ink(42, Align::Centre, Kit::kLeaf));
}

}  // namespace

void IceCreamController::Build() {
    openSound = "sfx/truck";
    closeSeconds = 0.3f;
    Node& body = Frame(Tr("truck_title"), {1640, 880});
    BuildStage(body.AddChild("TruckStage", {-350, 90}).Sized(820, 500));
    // Sized before the call, because BuildClaimArea cuts its card to the area's size.
    BuildClaimArea(body.AddChild("ClaimArea", {-350, -276}).Sized(820, 190));
    // Stays empty here; ShowLevel fills it each time the panel is opened or the truck upgraded.
    upgradeArea = &Kit::Box(body, "kit/inset", {424, -16}, {672, 712}).GetNode();
    upgradeArea->name = "UpgradeArea";
}

void IceCreamController::BuildStage(Node& stage) {
    Kit::Image(stage, "truck/park");
    iceCreamAnim = &stage.AddChild("Truck", {30, -214}).Scaled(0.92f).Add<Rig>("truck/truck");

    Node& stock = Kit::Box(stage, "kit/pill", {-262, 192}, {220, 66}).GetNode();
    stock.name = "IceCreamStock";
    stockIcon = &Kit::Icon(stock, "icons/ice_cream", {-96, 2}, 92).GetNode();
    stockText = &Kit::Label(stock, {}, {22, 0}, {160, 50}, Kit::Outlined(36));
    Kit::IconButton(
        stage, "TruckInfo", Kit::Tone::Blue, "icons/info", {348, 188}, [] { SpawnPanel<IceCreamPanelController>(); },
        84);
}

void IceCreamController::BuildClaimArea(Node& area) {
    const Vec2 left{-196, 0};
    const Vec2 right{206, 0};
    Kit::Card(area, {}, area.size);

    // Waiting, Ready and Full lie on top of each other in the same area, one group for each State.
    // ShowBatch switches on the one that applies.
    waiting = &area.AddChild("Waiting");
    Kit::Label(*waiting, Tr("truck_next_batch"), left + Vec2(0, 52), {360, 42}, Kit::Ink(30));
    Kit::Box(*waiting, "kit/pill", left + Vec2(14, -20), {270, 72});
    Kit::Icon(*waiting, "icons/clock", left + Vec2(-116, -18), 84);
    timeText = &Kit::Label(*waiting, {}, left + Vec2(36, -20), {210, 54}, Kit::Outlined(38));
    Kit::Label(*waiting, Tr("truck_finish_now"), right + Vec2(0, 60), {360, 40}, Kit::Ink(30));
    // The price of 0 is only a start value; ShowBatch writes the real one, which falls as the wait
    // runs down.
    claimNowBtn = &Kit::PriceButton(*waiting, "FinishIceCream", "icons/ruby", 0, right - Vec2(0, 20),
                                    [this] { OnBtnClaimNowClick(); }, {300, 104})
                       .SetTone(Kit::Tone::Blue);

    ready = &area.AddChild("Ready");
    Kit::Bob(Kit::Icon(*ready, "icons/ice_cream", left - Vec2(70, 0), 140).GetNode(), 4);
    claimText = &Kit::Label(*ready, {}, left + Vec2(80, 0), {170, 90}, Kit::Outlined(72, Align::Left));
    Kit::TextButton(*ready, "ClaimIceCream", Kit::Tone::Green, Tr("BtnClaim"), right, [this] {
        OnBtnClaimClick();
    }).SetPulsing(true);

    full = &area.AddChild("Full");
    Kit::Icon(*full, "truck/freezer", {-300, 0}, 140);
    Kit::Label(*full, Tr("truck_full"), {80, 0}, {570, 150}, Kit::Ink(34));
}

// Runs on each countdown step as well as after a click. At the lowest level with 18 in stock it
// shows 18/20 and, once the wait is over, +2 instead of the full batch of 5.
void IceCreamController::ShowBatch() {
    const State state = IceCreamTruck::CurrentState();
    waiting->SetActive(state == State::Waiting);
    ready->SetActive(state == State::Ready);
    full->SetActive(state == State::Full);
    stockText->Set(fmt::format("{}/{}", IceCreamTruck::Stock(), IceCreamTruck::Current().storage));
    timeText->Set(ToolHelper::GetTextTime(IceCreamTruck::SecondsLeft()));
    claimNowBtn->SetLabel(std::to_string(IceCreamTruck::FinishPrice()));
    claimText->Set(fmt::format("+{}", IceCreamTruck::ClaimAmount()));

    const std::string clip = state == State::Waiting ? "shake" : "full";
    // Playing the same clip again every second would keep throwing it back to its start.
    if (iceCreamAnim->CurrentClip() != clip) iceCreamAnim->Play(clip);
    // Sent last, after the panel itself is up to date, so the menu button follows every change
    // drawn here.
    onTruckChanged.Emit();
}

void IceCreamController::ShowLevel() {
    iceCreamAnim->SetSkin(IceCreamTruck::Skin());
    Node& area = *upgradeArea;
    // The old cards and price button belong to the previous level, so they go before new ones are
    // added. The box itself is kept.
    area.DestroyChildren();
    AddLevelBar(area, {0, 292});
    // The three cards land at 176, 36 and -104, which leaves the foot at -258 for the price or the
    // crown.
    Vec2 at{0, 176};
    for (const Figure& figure : kFigures) {
        AddFigure(area, figure, at);
        at.y -= 140;
    }

    const Milestone* next = IceCreamTruck::Next();
    // Without a next level there is no price to read, so the crown replaces the button.
    if (!next) {
        Kit::Amount(area, "icons/crown", Tr("truck_top_level"), {0, -258}, {580, 110},
                    Kit::Ink(40, Align::Centre, Kit::kAccent));
        return;
    }
    Kit::Label(area, Tr("truck_upgrade"), {-170, -258}, {260, 100}, Kit::Ink(40, Align::Centre, Kit::kAccent));
    Kit::PriceButton(area, "UpgradeTruck", "icons/ruby", next->upgradeCost, {136, -258},
                     [this] { OnBtnUpgradeClick(); });
}

}  // namespace zestora
