/*
 * Draws one achievement and pays out its tiers. SetUpData rebuilds the whole row from the
 * controller's state, so the row keeps no copy of the progress, only its id and pointers to two of
 * the nodes it drew. A claim pays, moves the tier on, saves, and then rebuilds and re-sorts the
 * row. Whatever needs the old nodes or the old tier has to come before that.
 */
#include "liveops/achievements/ItemAchivement.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/rewards/Payout.h"
#include "liveops/achievements/AchivementController.h"

namespace zestora {
namespace {

const Vec2 kRowSize{1350, 188};

// What each medal shows, in the order of AchivementID.
constexpr const char* kEmblems[] = {
    "quests/toast",      "icons/flame",         "quests/coffee",     "quests/burger",      "quests/soda",
    "quests/hot_dog",    "quests/fries",        "icons/ice_cream",   "quests/waffle",      "quests/shake",
    "icons/dish",        "icons/anti_overcook", "icons/double_coin", "icons/instant_cook", "icons/customer",
    "icons/coins_bag",   "quests/combo_3",      "quests/combo_4",    "quests/combo_5",     "icons/add_customers",
    "icons/add_seconds", "icons/heart",         "quests/house_1",    "quests/house_2",     "quests/house_3",
    "quests/house_4",    "icons/trophy",
};
// AddMedal uses the id as an index, so a new achievement without a picture of its own must fail to
// compile.
static_assert(std::size(kEmblems) == static_cast<std::size_t>(AchivementID::Spare) + 1);

}  // namespace

// --- Rules

void ItemAchivement::OnBtnClaimClick() {
    AchivementController& achievements = AchivementController::Instance();
    if (!achievements.IsClaimable(id)) return;
    // The reward depends on the current tier, so it is read before idDone moves on; afterwards it
    // would be the next tier's.
    const int rubies = achievements.GetAchivementReward(id);
    // The flight starts from the ruby icon, which SetUpData destroys further down.
    PayWithFlights({{kRubyId, rubies}}, imgRuby->WorldPosition());
    // With one tier claimed this stores 2. The right side of an assignment is evaluated first, so
    // the reference is fetched after TiersClaimed has run and cannot be made stale by it.
    achievements.GetAchivementData(id).idDone = achievements.TiersClaimed(id) + 1;
    DataController::Instance().SaveData(true);
    FirebaseServiceController::Instance().TrackingEarnRuby("achievement.ruby", rubies);

    PlaySfx("sfx/star");
    // The burst takes its place from the old medal. The bump comes after SetUpData because it has
    // to move the new one.
    Kit::Burst(imgMedal->ViewPosition());
    SetUpData();
    Kit::Bump(*imgMedal);
    ReSortItemAchivement();
}

// The list runs in the order of its children.
void ItemAchivement::ReSortItemAchivement() {
    AchivementController& achievements = AchivementController::Instance();
    // The last child stands at the end of the list, the first at its top. A row that is neither
    // finished nor claimable stays where it is, as it does after a claim whose next tier is not
    // reached yet.
    if (achievements.IsFinished(id))
        GetNode().BringToFront();
    else if (achievements.IsClaimable(id))
        GetNode().SendToBack();
}

// --- Layout

void ItemAchivement::SetUpData() {
    AchivementController& achievements = AchivementController::Instance();
    const bool isFinished = achievements.IsFinished(id);
    const bool isClaimable = achievements.IsClaimable(id);
    const int target = achievements.GetAchivementTarget(id);
    const std::string name = RecordName(id);

    // Starting from an empty node lets the same method serve the first showing and each later
    // refresh.
    GetNode().Sized(kRowSize).DestroyChildren();
    const char* face = isFinished ? "kit/card_green" : isClaimable ? "kit/card_gold" : "kit/sheet";
    Node& card = Kit::Box(GetNode(), face, {}, kRowSize).GetNode();
    AddMedal(card, achievements.TiersClaimed(id));
    Kit::Label(card, Tr("achi_Name_" + name), {-200, 52}, {540, 46}, Kit::Ink(38, Align::Left, Kit::kAccent));
    Kit::Label(card, Tr("achi_Des_" + name, target), {-110, 2}, {720, 60}, Kit::Ink(28, Align::Left));

    ProgressBar& bar = Kit::Bar(card, {-110, -50}, {720, 44});
    bar.SetProgress(achievements.GetCurrentAchivementValue(id), target);
    // The counter may stand above the target, and a finished row has no next tier, so both cases
    // show a full bar with a text in place of the numbers.
    if (isFinished || isClaimable) bar.SetShare(1).Label().Set(Tr("achi_complete"));

    const Vec2 control{532, 0};
    if (isFinished) {
        Kit::Icon(card, "icons/tick", control, 120);
        // A finished row gets neither ruby icon nor button, so nothing in it leads to a claim.
        return;
    }
    imgRuby = &Kit::RewardIcon(card, {kRubyId, achievements.GetAchivementReward(id)}, {334, 10}, 104);
    Kit::TextButton(card, fmt::format("ClaimAchievement{}", static_cast<int>(id) + 1), Kit::Tone::Green, Tr("claim"),
                    control, [this] { OnBtnClaimClick(); }, {224, 104})
        .SetAvailable(isClaimable)
        .SetPulsing(isClaimable);
}

// With two tiers claimed this shows medal_2 and two full stars followed by an empty one, at x 114,
// 170 and 226.
void ItemAchivement::AddMedal(Node& card, int tiersClaimed) {
    imgMedal = &Kit::Image(card, fmt::format("quests/medal_{}", tiersClaimed), {-574, 8}).GetNode();
    Kit::Icon(*imgMedal, kEmblems[static_cast<int>(id)], {}, 92);
    for (int tier = 0; tier < kAchievementTiers; ++tier) {
        Kit::Icon(card, tier < tiersClaimed ? "icons/star" : "icons/star_empty",
                  {114 + 56.f * static_cast<float>(tier), 54}, 54);
    }
}

}  // namespace zestora
