/*
 * Draws one level of the pass and handles taps on its two rewards. SetUpData clears the node and
 * builds it again from the current state, and OnClickClaim calls it after a claim so that the
 * claim button gives way to a tick. BattlePassDataController decides what can be claimed; the
 * owning panel shows tooltips and opens the offer, and must outlive the row.
 */
#include "liveops/goldpass/BattlePassElementController.h"

#include "foundation/kit/Kit.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/BattlePassPanelController.h"

namespace zestora {
namespace {

const Vec2 kCardSize{212, 244};
constexpr float kOverNextRow = -0.01f;

BattlePassDataController& Pass() { return BattlePassDataController::Instance(); }

bool NeedsPurchase(BPType type) { return type == BPType::VIP && !Pass().IsBought(); }

}  // namespace

bool BattlePassElementController::CanClaim(BPType type) const { return Pass().CanClaim(bped, type); }

void BattlePassElementController::OnClickClaim(BPType type) {
    if (NeedsPurchase(type)) {
        panel.OnClickBuyBP();
    } else if (CanClaim(type)) {
        Pass().AddClaimBPE(bped, type);
        SetUpData();
    }
}

Phrase BattlePassElementController::Description(BPType type, int passLevel) const {
    // The order matters: a paid reward without the pass asks for the purchase even if its level is
    // not reached. At the last line the pass and the level are both in place, so a reward that
    // cannot be claimed has been claimed already.
    if (NeedsPurchase(type)) return Tr("goldpass_buy_to_get");
    if (passLevel < bped.BPLevel) return Tr("goldpass_play_to_unlock");
    return CanClaim(type) ? Tr("goldpass_claim_now") : Tr("goldpass_claimed");
}

// --- Layout

void BattlePassElementController::SetUpData() {
    // This call may itself turn a full star count into a level. It comes first so that the badge
    // and the CanClaim checks below agree on the level.
    const int passLevel = Pass().LevelGoldPass();
    GetNode().Sized(kSize).DestroyChildren();
    AddLevelBadge(passLevel);
    for (const BPType type : {BPType::VIP, BPType::Free}) {
        if (!bped.On(type).IsEmpty()) AddReward(type, passLevel);
    }
}

void BattlePassElementController::AddLevelBadge(int passLevel) {
    Node& row = GetNode();
    const bool isReached = bped.BPLevel <= passLevel;
    Kit::Box(row, isReached ? "rewards/track_lit" : "rewards/track_grey", {}, {kSize.x + 2, 32});
    // The marker sits on the row's right edge, at x = 118, and so reaches over the next row. Level
    // 40 goes without one, as no level follows.
    if (bped.BPLevel == passLevel && passLevel != BattlePassDataController::MAX_BPLEVEL) {
        Kit::Image(row, "rewards/marker", {kSize.x / 2, 0}).GetNode().z = kOverNextRow;
    }
    Kit::Image(row, isReached ? "rewards/badge_lit" : "rewards/badge_grey");
    Kit::Label(row, std::to_string(bped.BPLevel), {0, 1}, {80, 50}, Kit::Outlined(38));
}

void BattlePassElementController::AddReward(BPType type, int passLevel) {
    const bool isVip = type == BPType::VIP;
    const std::string name = fmt::format("{}{}", isVip ? "Vip" : "Free", bped.BPLevel);
    const Vec2 at{0, isVip ? kTrackOffset : -kTrackOffset};
    const Vec2 foot = at + Vec2(0, -80);
    const bool canClaim = CanClaim(type);

    // The tappable part is 156 high and centred 44 above the middle, so it covers -34 to 122 and
    // leaves the foot to the claim, lock or tick. The plate is moved back by 44 to fill the whole
    // card.
    KitButton& card = Kit::BlankButton(GetNode(), name, at + Vec2(0, 44), {kCardSize.x, kCardSize.y - 88}, {});
    card.onClick = [this, &card, text = Description(type, passLevel)] { panel.ShowToolTip(card.GetNode(), text); };
    const char* plate = canClaim ? "kit/card_green" : isVip ? "kit/card_gold" : "kit/card_plain";
    Kit::Box(card.Face(), plate, {0, -44}, kCardSize);
    Node& prize = card.Face().AddChild("Prize");
    Kit::Icon(prize, "kit/halo", {}, 140).color = Color::Hex(0xfff6dc);
    Kit::RewardIcon(prize, bped.On(type).Entry().value_or(RewardEntry(kGoldId, 0)), {0, 4}, 128);

    const auto claim = [this, type] { OnClickClaim(type); };
    if (canClaim) {
        Kit::Sway(prize);
        Kit::TextButton(GetNode(), "Claim" + name, Kit::Tone::Green, Tr("goldpass_claim_now"), foot, claim, {220, 78});
    } else if (NeedsPurchase(type)) {
        Kit::PictureButton(GetNode(), "Unlock" + name, "icons/lock", foot, claim, 76);
    } else if (Pass().IsClaimedBPE(bped.BPLevel, type)) {
        prize.alpha = 0.55f;
        Kit::Icon(GetNode(), "icons/tick", foot + Vec2(0, 4), 76);
    } else {
        // With nothing at the foot, the prize moves down and grows into the free space.
        prize.At(0, -36).Scaled(1.15f);
    }
}

}  // namespace zestora
