/*
 * Builds the nodes of the win panel and keeps pointers to those that Reveal needs later. What is
 * revealed step by step starts inactive or invisible, and optional rewards that were not earned
 * are not built. The coefficient has to be set before Lay runs, since the text and the tag of the
 * video button are computed from it.
 */
#include "engine/anim/Rig.h"
#include "foundation/kit/Kit.h"
#include "level/loop/GameController.h"
#include "level/panels/WinPanelController.h"
#include "level/panels/WinPiggyBank.h"

namespace zestora {
namespace {

constexpr float kRewardsX = 215;
const Vec2 kSlotSize{172, 220};

}  // namespace

void WinPanelController::Lay(bool canGetKey, int rubyReward, int goldCollected, int xpReward, int comboGold) {
    Node& body = FrameWithoutClose(Tr("win_title"), {1340, 720}, Kit::Tone::Green);
    figure = &body.AddChild("Trophy", {-405, -250}).Add<Rig>("level/trophy");
    Kit::Label(body, Tr("level_title", GameController::Instance().Level().id), {kRewardsX, 232}, {700, 60},
               Kit::Ink(46));

    Node& row = Kit::Row(body, {kRewardsX, 72}, 18);
    endPanelFrame = &row.SetActive(false);
    // A slot that is not built keeps its null icon, which Reveal tests before showing it. The
    // slots for experience and gold are built even for an amount of 0, because Reveal shows them
    // without a test.
    if (canGetKey) key = AddSlot(row, "icons/key", 1);
    if (rubyReward > 0) ruby = AddSlot(row, "icons/ruby", rubyReward);
    exp = AddSlot(row, "icons/xp", xpReward);
    gold = AddSlot(row, "icons/coins", goldCollected);
    if (comboGold > 0) {
        // Hangs on the body and not on the row, so activating the row does not show it and Reveal
        // can bring it in last.
        comboBonus = &body.AddChild("ComboBonus", {kRewardsX, -92}).SetActive(false);
        Kit::Amount(*comboBonus, "icons/star", Tr("win_combo", comboGold), {0, 0}, {700, 58}, Kit::Ink(36));
    }

    Node& buttons = Kit::Row(body, {kRewardsX, -232}, 28);
    // A coefficient of 0.5 reads "+50%", and 1 reads "X2", the gold and the same again.
    const std::string gain = winCoinCoefficient >= 1 ? "X2" : fmt::format("+{:g}%", winCoinCoefficient * 100);
    videoRewardBtn = &Kit::VideoButton(buttons, "WatchVideo", Tr("win_x2", gain), {},
                                       [this] { OnClickShowRewardedVideo(); }, {420, 116});
    // Uses the same VideoBonus as the payout, so the two agree as long as `goldCollected` equals
    // the controller's collectedGold.
    Kit::Tag(videoRewardBtn->SetVisible(false).Face(), fmt::format("+{}", VideoBonus(goldCollected)), {140, 66}, 130,
             Kit::Tone::Gold);
    continueBtn = &Kit::TextButton(buttons, "Continue", Kit::Tone::Green, Tr("continue"), {},
                                   [this] { OnClickContinue(); }, {320, 116});
    continueBtn->SetVisible(false);

    piggyBank = &body.AddChild("PiggyBank", {812, -170}).Add<WinPiggyBank>();
}

// The card shows as soon as its row does, but icon and amount are hidden separately, so that
// RevealReward can pop them in one after the other.
WinPanelController::RewardSlot WinPanelController::AddSlot(Node& row, std::string_view picture, int amount) {
    Node& card = Kit::Card(row, {}, kSlotSize);
    Kit::Glow(card, {0, 28}, 170);
    const RewardSlot slot{&Kit::Icon(card, picture, {0, 28}, 134).GetNode().SetActive(false),
                          &Kit::Label(card, std::to_string(amount), {0, -68}, {156, 60}, Kit::Outlined(46))};
    slot.amount->GetNode().SetActive(false);
    return slot;
}

}  // namespace zestora
