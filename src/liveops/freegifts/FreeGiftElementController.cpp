/*
 * Shows one free gift and handles its two buttons. A gift goes from watching to claiming and back
 * until its quota is spent, and FreeGift's own tests decide which of these the row offers. Both
 * handlers change the gift, store the day and then redraw, so the row is drawn from the gift's
 * counts alone.
 */
#include "liveops/freegifts/FreeGiftElementController.h"

#include <algorithm>
#include <array>

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"

namespace zestora {
namespace {

constexpr double kAfterVideo = 0.1;
const Vec2 kRowSize{1020, 166};

struct GiftKind {
    int id;
    const char* textKey;
};

// Besides giving the caption, this table limits what can be paid: DrawReward returns an empty
// reward for an id that is not in it.
constexpr std::array<GiftKind, 12> kKinds{{
    {kGoldId, "free_gift_coin"},
    {kRubyId, "free_gift_gem"},
    {kRandomBoosterId, "free_gift_rand_boost"},
    {ItemId(ItemType::IceCream), "icecream_item"},
    {ItemId(ItemType::Pudding), "pudding_item"},
    {ItemId(ItemType::Anti_OverCook), "anti_overcook_item"},
    {ItemId(ItemType::Double_Coin), "double_coin_item"},
    {ItemId(ItemType::Instant_Cook), "instant_cook_item"},
    {ItemId(ItemType::AutoServe), "auto_serve_item"},
    {ItemId(ItemType::Add_Customers), "add_customers_item"},
    {ItemId(ItemType::Add_Seconds), "add_seconds_item"},
    {ItemId(ItemType::Second_Chance), "second_change_item"},
}};

// The pointer leads into the constant table, so it stays valid; null means the id is not listed.
const GiftKind* KindOf(const FreeGift& gift) {
    const auto kind = std::ranges::find(kKinds, gift.itemID, &GiftKind::id);
    return kind == kKinds.end() ? nullptr : &*kind;
}

Reward DrawReward(const FreeGift& gift) {
    if (!KindOf(gift)) return {};
    // The random booster is drawn anew at each call, so a claim must call this once and keep the
    // result.
    const int id = gift.itemID == kRandomBoosterId ? ItemId(DataController::Instance().GetRandomItemId()) : gift.itemID;
    return Reward().Add({id, gift.quantity});
}

}  // namespace

void FreeGiftElementController::Awake() {
    UpdateDisplay();
    // Counted once for each row that appears, not at each redraw.
    FirebaseServiceController::Instance().TrackingAdsShow(Placement::kFreeGift);
}

void FreeGiftElementController::OnClickShowVideo() {
    AdsController::Instance().WatchVideo(*this, Placement::kFreeGift, [this] { OnEarnReward(); });
}

// The view is stored as soon as the video is earned; only the row waits to show it.
void FreeGiftElementController::OnEarnReward() {
    Gift().RecordVideo();
    day.SaveToJson();
    AfterReal(kAfterVideo, [this] { UpdateDisplay(); });
}

void FreeGiftElementController::OnClickClaim() {
    // RecordClaim does not check for itself, so this test is what keeps an unearned claim from
    // being counted.
    if (!Gift().CanClaim()) return;
    // Drawn before RecordClaim and held, so that the reward shown and the amounts tracked are the
    // same.
    const Reward reward = DrawReward(Gift());
    ShowReward(reward);
    auto& analytics = FirebaseServiceController::Instance();
    if (reward.gold > 0) analytics.TrackingEarnGold("free.gift.coin", reward.gold);
    if (reward.rubies > 0) analytics.TrackingEarnRuby("free.gift.ruby", reward.rubies);
    // Comes before the save and the redraw, since both must see the claim as taken.
    Gift().RecordClaim();
    day.SaveToJson();
    UpdateDisplay();
}

// --- Layout

void FreeGiftElementController::UpdateDisplay() {
    const FreeGift& gift = Gift();
    Node& row = GetNode().Sized(kRowSize);
    // The old buttons go with the other children, so a claim button does not outlast its claim.
    row.DestroyChildren();
    Kit::Box(row,
             gift.CanClaim()   ? "kit/card_green"
             : gift.IsUsedUp() ? "kit/card_grey"
                               : "kit/card_plain",
             {}, kRowSize);

    Kit::Icon(row, "kit/halo", {-416, 2}, 140).color = Color::Hex(0xfff6dc);
    Kit::Icon(row, gift.itemID == kRandomBoosterId ? "rewards/mystery" : ItemPicture(gift.itemID), {-416, 8}, 126);
    Kit::Label(row, fmt::format("x{}", gift.quantity), {-416, -50}, {150, 44}, Kit::Outlined(36));

    // A gift that takes a single video has no bar, and its caption moves down from 36 to 2 to fill
    // the room.
    const bool hasBar = gift.progress > 1;
    const GiftKind* kind = KindOf(gift);
    // An id without a text of its own falls back on the description from the configuration.
    Kit::Label(row, kind ? Tr(kind->textKey) : Phrase(gift.description), {-120, hasBar ? 36 : 2}, {401, 60},
               Kit::Ink(38, Align::Left));
    if (hasBar) {
        Kit::Bar(row, {-120, -32}, {401, 48}, Kit::Tone::Blue)
            .SetProgress(gift.IsUsedUp() ? gift.progress : gift.tmpProgress, gift.progress);
    }

    Kit::Label(row, Tr("free_gift_left"), {162, 32}, {140, 40}, Kit::Ink(26));
    // tmpQuota rises when a claim is earned, not when it is taken: with a quota of 3, the first
    // full set of videos already shows 2/3. After the last claim it stands at 4, and the lower
    // bound turns -1 into 0.
    Kit::Label(row, fmt::format("{}/{}", std::max(0, gift.quota - gift.tmpQuota), gift.quota), {162, -20}, {130, 52},
               Kit::Ink(42, Align::Centre, Kit::kAccent));

    const Vec2 at{366, 2};
    const Vec2 size{250, 108};
    // A waiting claim comes first, and no video is offered until it is taken. The tick is left for
    // a gift that allows neither, such as one that is used up.
    if (gift.CanClaim()) {
        Kit::TextButton(
            row, fmt::format("ClaimGift{}", index + 1), Kit::Tone::Green, Tr("claim"), at, [this] { OnClickClaim(); },
            size)
            .SetPulsing(true);
    } else if (gift.CanWatch()) {
        Kit::VideoButton(
            row, fmt::format("WatchGift{}", index + 1), Tr("free"), at, [this] { OnClickShowVideo(); }, size);
    } else {
        Kit::Icon(row, "icons/tick", at, 100);
    }
}

}  // namespace zestora
