/*
 * Shows the pass as a header, two track signs and a scrolling row of levels. Build starts the
 * pass's clock if need be and loads the tables, then makes one row element for each table entry;
 * Start later scrolls to the place of interest. The row elements call back into this panel for
 * tooltips and for the offer. Changes made by a purchase appear because the offer leads to a newly
 * built panel, not because this one refreshes its signs.
 */
#include "liveops/goldpass/BattlePassPanelController.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "liveops/Tooltip.h"
#include "liveops/goldpass/BattlePassBuyPanelController.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/BattlePassElementController.h"
#include "liveops/goldpass/GoldPassButton.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "liveops/goldpass/GoldPassInfoPanel.h"
#include "liveops/goldpass/ScrollSnapController.h"
#include "store/purchase/OfferParts.h"

namespace zestora {
namespace {

using Row = BattlePassElementController;

constexpr double kToolTipSeconds = 2;
constexpr double kRowsSettle = 0.1;
constexpr float kListY = -72;
constexpr float kSignX = -694;

BattlePassDataController& Pass() { return BattlePassDataController::Instance(); }

Phrase TimeLeft(int secondsLeft) {
    // The stored start is rounded, and may lie a little ahead.
    const int seconds = std::min(secondsLeft, GoldPassGate::kLifeTime);
    if (seconds < kSecondsPerDay) return OfferTime(seconds);
    return fmt::format("{}d {}h {}", seconds / kSecondsPerDay, seconds % kSecondsPerDay / kSecondsPerHour,
                       OfferTime(seconds % kSecondsPerHour));
}

}  // namespace

void BattlePassPanelController::Start() {
    AfterReal(kRowsSettle, [this] { MoveToNextReward(); });
}

void BattlePassPanelController::OnHide() {
    // The dot goes out even if Close returns false, while the save happens just when it returns
    // true.
    if (auto* button = Find<GoldPassButton>()) button->CheckBPNoti(false);
    if (Close()) DataController::Instance().SaveData(true);
}

void BattlePassPanelController::OnClickBuyBP() {
    // A tap on a panel that is no longer open is ignored, so it cannot spawn a second offer.
    if (!IsOpen()) return;
    OnHide();
    SpawnPanel<BattlePassBuyPanelController>();
}

// The explanation ends with the first free reward, while that is still to be had.
void BattlePassPanelController::OnClickInfo() {
    Callback claimFirst;
    if (!rows.empty() && rows.front()->CanClaim(BPType::Free)) {
        // The info panel runs this when it closes, so the call goes through Guard in case this
        // panel has gone by then.
        claimFirst = Guard([this] { FreeBPTutorial(); });
    }
    SpawnPanel<GoldPassInfoPanel>(claimFirst);
}

// Needs at least one row; OnClickInfo checks that before it hands this out. OnClickClaim tests
// CanClaim again, so a reward claimed in the meantime is not paid twice.
void BattlePassPanelController::FreeBPTutorial() { rows.front()->OnClickClaim(BPType::Free); }

void BattlePassPanelController::ShowToolTip(const Node& over, Phrase text) {
    tooltip->Show(over, std::move(text), kToolTipSeconds);
}

// To the first reward that waits, or else to the level reached.
void BattlePassPanelController::MoveToNextReward() {
    const std::vector<BattlePassElementData>& table = Pass().Rows();
    const auto waiting = std::ranges::find_if(table, [](const auto& row) { return Pass().CanClaimEither(row); });
    ssc->ReDstance();
    // Build names the rows by position from 1, so a waiting row at offset 4 is "5". The fallback
    // uses the level as the name, which relies on the table listing levels 1, 2, 3 and so on in
    // order.
    ssc->MoveToObject(std::to_string(waiting == table.end() ? Pass().LevelGoldPass() : waiting - table.begin() + 1));
}

// --- Layout

void BattlePassPanelController::Build() {
    closeSeconds = 0.15f;
    // Both calls must precede the layout: the timer reads the start that GoldPass may set, and the
    // rows are made from the tables that LoadDataDefault fills.
    GoldPassGate::GoldPass();
    Pass().LoadDataDefault();

    Node& body = Frame(Tr("goldpass_title"), {1780, 900}, Kit::Tone::Purple);
    AddHeader(body);
    Kit::Image(body, "rewards/tracks", {0, kListY});
    AddTrackSigns(body);

    ScrollView& list = Kit::ScrollRow(body, "Rewards", {144, kListY}, {1376, Row::kSize.y}, 0);
    ssc = &list.GetNode().Add<ScrollSnapController>(list);
    for (const BattlePassElementData& row : Pass().Rows()) {
        // The name is taken from the size before the push, so the first row is "1".
        // MoveToNextReward finds rows by these names.
        rows.push_back(&list.Content().Make<Row>(std::to_string(rows.size() + 1), *this, row));
    }
    tooltip = &body.Make<Tooltip>("Tooltip");
    // The tooltip hangs over a card, and scrolling would carry that card away from under it.
    list.onScrolled.Connect(*this, [this](float) { tooltip->Hide(); });
}

void BattlePassPanelController::AddHeader(Node& body) {
    constexpr float kY = 304;
    // Asked before the stars, because it may convert them: 3 stars at level 1 become level 2, and
    // the bar then reads 0 of 3.
    const int level = Pass().LevelGoldPass();
    ProgressBar& stars = Kit::Bar(body, {-560, kY}, {360, 54}, Kit::Tone::Gold);
    if (level < BattlePassDataController::MAX_BPLEVEL) {
        stars.SetProgress(Pass().Stars(), Pass().StarsNeeded());
    } else {
        stars.SetShare(1).Label().Set(Tr("goldpass_max_level"));
    }
    Kit::Icon(body, "icons/star", {-384, kY + 2}, 84);
    Kit::Image(body, "rewards/badge_lit", {-762, kY + 4}).GetNode().Scaled(1.25f);
    Kit::Label(body, std::to_string(level), {-762, kY + 5}, {96, 60}, Kit::Outlined(48)).GetNode().name = "PassLevel";

    Kit::Label(body, Tr("goldpass_earn_stars"), {-20, kY}, {600, 80}, Kit::Ink(32));
    Kit::Timer(body, {510, kY}, GoldPassGate::SecondsLeft, TimeLeft, 400);
    Kit::IconButton(
        body, "Info", Kit::Tone::Blue, "icons/info", {776, kY}, [this] { OnClickInfo(); }, 88);
}

void BattlePassPanelController::AddTrackSigns(Node& body) {
    Node& vip = body.AddChild("VipSign", {kSignX, kListY + Row::kTrackOffset});
    Kit::Rays(vip, {0, 36}, 270);
    Kit::Sway(Kit::Icon(vip, "rewards/ticket", {0, 40}, 190).GetNode());
    Kit::Sparkles(vip, {0, 40}, {220, 150});
    if (Pass().IsBought()) {
        Kit::Label(vip, Tr("goldpass_title"), {0, -82}, {250, 56}, Kit::Outlined(40));
    } else {
        Kit::TextButton(vip, "GetGoldPass", Kit::Tone::Orange, Tr("goldpass_activate"), {0, -84},
                        [this] { OnClickBuyBP(); }, {244, 92})
            .SetPulsing(true);
    }

    Node& free = body.AddChild("FreeSign", {kSignX, kListY - Row::kTrackOffset});
    Kit::Icon(free, "rewards/ticket_free", {0, 32}, 180);
    Kit::Label(free, Tr("free"), {0, -78}, {250, 56}, Kit::Outlined(40));
}

}  // namespace zestora
