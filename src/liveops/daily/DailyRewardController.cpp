#include "liveops/daily/DailyRewardController.h"

#include "foundation/kit/Kit.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"

namespace zestora {
namespace {

constexpr int kColumns = 3;
const Vec2 kTileSize{270, 304};
const Vec2 kFirstTile{-534, 178};
const Vec2 kTilePitch{290, -322};
const Vec2 kLastTileSize{464, 304};
const Vec2 kLastTile{437, kFirstTile.y + kTilePitch.y};
const Vec2 kLastPictureSize{294, 214};

}  // namespace

void DailyRewardController::OnClickDay(int day, Node& tile) {
    if (!calendar.CanClaim(day)) return Kit::Shake(tile);
    if (!Close()) return;
    calendar.RecordClaim();
    ShowReward(Reward().Add(calendar.Days()[day - 1].Entry()),
               {.canDouble = canDouble, .adsName = Placement::kDoubleDaily});
}

// --- Layout

void DailyRewardController::Build() {
    canDouble = AdsController::Instance().CanShowAds(Placement::kDoubleDaily);
    Node& body = Frame(Tr("daily_reward_title"), {1480, 880});
    Kit::Image(body, "rewards/morning", {kLastTile.x, kFirstTile.y});
    Kit::Label(body, Tr("daily_reward_week", calendar.Week() + 1, DailyCalendar::kWeeks), {kLastTile.x, 66}, {420, 56},
               Kit::Outlined(40));
    for (int day = 1; day <= std::ssize(calendar.Days()); ++day) AddTile(body, day);
    const bool waits = calendar.CanClaim(calendar.CurrentDay());
    Kit::Label(body, waits ? Tr("daily_reward_tap") : Tr("daily_reward_come_back"), {0, -346}, {1300, 56},
               Kit::Ink(34));
}

void DailyRewardController::AddTile(Node& body, int day) {
    const RewardEntry entry = calendar.Days()[day - 1].Entry();
    const bool isLast = day == DailyCalendar::kDaysPerWeek;
    const bool isToday = day == calendar.CurrentDay();
    const Vec2 size = isLast ? kLastTileSize : kTileSize;
    const Vec2 at = isLast ? kLastTile : kFirstTile + kTilePitch * Vec2((day - 1) % kColumns, (day - 1) / kColumns);

    KitButton& tile = Kit::BlankButton(body, fmt::format("Day{}", day), at, size, {});
    tile.onClick = [this, day, &tile] { OnClickDay(day, tile.GetNode()); };
    Node& face = tile.Face();
    Kit::Box(face, isToday ? "rewards/page_today" : isLast ? "rewards/page_special" : "rewards/page_plain", {}, size);
    Kit::Label(face, Tr("daily_reward_day", day), {0, 103}, {size.x - 40, 48}, Kit::Outlined(36));

    Node& prize = face.AddChild("Prize", {0, -16});
    if (isToday || isLast) Kit::Rays(prize, {}, isLast ? 250 : 210, Color::Hex(0xffd23e));
    const bool isHoard = isLast && entry.itemId == kRubyId;
    Node& picture = Kit::Icon(prize, isHoard ? "icons/rubies_chest" : ItemPicture(entry.itemId), {}, 156).GetNode();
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
    Kit::PopIn(tile.GetNode(), day * 0.04f);
}

}  // namespace zestora
