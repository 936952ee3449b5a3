/*
 * Draws one day's tile and claims its prize when tapped. Awake lays the tile out once from the
 * calendar's state: claimed, due today or still to come. OnClick closes the panel, records the
 * claim and then shows the reward. The calendar is shared by reference with the panel and the
 * other tiles.
 */
#include "liveops/daily/DailyBtnController.h"

#include "foundation/kit/Kit.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "store/ads/Placements.h"

namespace zestora {
namespace {

const Vec2 kSize{270, 304};
const Vec2 kLastDaySize{464, 304};
const Vec2 kLastPictureSize{294, 214};

}  // namespace

void DailyBtnController::OnClick() {
    if (!calendar.CanClaim(day)) return Kit::Shake(GetNode());
    // A further tap while the panel is already closing gets false here, so one day cannot be
    // claimed twice.
    if (!closePanel()) return;
    // Prize depends only on the tile's day and the week that was read, so recording the claim
    // first does not change what is paid.
    calendar.RecordClaim();
    ShowReward(Reward().Add(Prize()), {.canDouble = canDoubleReward, .adsName = Placement::kDoubleDaily});
}

// --- Layout

void DailyBtnController::Awake() {
    const RewardEntry entry = Prize();
    const bool isLast = day == DailyCalendar::kDaysPerWeek;
    // This is also true of a day that was claimed today. Such a tile keeps today's page, but the
    // check for claimed days below comes first and gives it the tick instead of the dot.
    const bool isToday = day == calendar.CurrentDay();
    const Vec2 size = isLast ? kLastDaySize : kSize;

    KitButton& tile = Kit::BlankButton(GetNode(), fmt::format("Day{}", day), {}, size, [this] { OnClick(); });
    Node& face = tile.Face();
    Kit::Box(face, isToday ? "rewards/page_today" : isLast ? "rewards/page_special" : "rewards/page_plain", {}, size);
    Kit::Label(face, Tr("daily_reward_day", day), {0, 103}, {size.x - 40, 48}, Kit::Outlined(36));

    Node& prize = face.AddChild("Prize", {0, -16});
    if (isToday || isLast) Kit::Rays(prize, {}, isLast ? 250 : 210, Color::Hex(0xffd23e));
    const bool isHoard = isLast && entry.itemId == kRubyId;
    Node& picture = Kit::Icon(prize, isHoard ? "icons/rubies_chest" : ItemPicture(entry.itemId), {}, 156).GetNode();
    // The last tile is wider than the others, so its picture is stretched from the square icon to
    // fit.
    if (isLast) picture.Sized(kLastPictureSize).At(0, -8);
    Kit::Label(prize, entry.QuantityText(), {0, -94}, {size.x - 40, 52}, Kit::Outlined(isLast ? 50 : 42));

    if (calendar.IsClaimed(day)) {
        prize.alpha = 0.45f;
        Kit::Icon(face, "icons/tick", {0, -20}, 130).GetNode().name = "Claimed";
    } else if (isToday) {
        Kit::Sway(picture, 6);
        Kit::Sparkles(face, {0, -20}, size - 60.f);
        tile.SetDot(true).SetPulsing(true);
    }
    // The value grows by 0.04 with each day, from 0.04 for the first tile to 0.28 for the seventh.
    Kit::PopIn(tile.GetNode(), day * 0.04f);
}

}  // namespace zestora
