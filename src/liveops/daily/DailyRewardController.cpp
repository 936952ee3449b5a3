/*
 * Lays out the week's tiles and the texts around them. The panel owns the calendar and lends it to
 * each tile, and the tiles do the claiming; they get a callback that closes the panel and passes
 * on whether it was open.
 */
#include "liveops/daily/DailyRewardController.h"

#include "foundation/kit/Kit.h"
#include "liveops/daily/DailyBtnController.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"

namespace zestora {
namespace {

constexpr int kColumns = 3;
const Vec2 kFirstTile{-534, 178};
const Vec2 kTilePitch{290, -322};
const Vec2 kLastTile{437, kFirstTile.y + kTilePitch.y};

// Days 1 to 6 fill two rows of three. Day 5 is column 1 of row 1, so it lands at (-244, -144). Day
// 7 is wider and has its own place at the end of the second row.
Vec2 PlaceOf(int day) {
    if (day == DailyCalendar::kDaysPerWeek) return kLastTile;
    return kFirstTile + kTilePitch * Vec2((day - 1) % kColumns, (day - 1) / kColumns);
}

}  // namespace

void DailyRewardController::Build() {
    const bool canDouble = AdsController::Instance().CanShowAds(Placement::kDoubleDaily);
    Node& body = Frame(Tr("daily_reward_title"), {1480, 880});
    Kit::Image(body, "rewards/morning", {kLastTile.x, kFirstTile.y});
    Kit::Label(body, Tr("daily_reward_week", calendar.Week() + 1, DailyCalendar::kWeeks), {kLastTile.x, 66}, {420, 56},
               Kit::Outlined(40));
    // The count comes from the rewards that were read, so each tile has an entry to index, and a
    // missing schedule simply leaves the panel without tiles.
    for (int day = 1; day <= std::ssize(calendar.Days()); ++day) {
        body.AddChild("Tile", PlaceOf(day)).Add<DailyBtnController>(calendar, day, canDouble, [this] {
            return Close();
        });
    }
    const bool waits = calendar.CanClaim(calendar.CurrentDay());
    Kit::Label(body, waits ? Tr("daily_reward_tap") : Tr("daily_reward_come_back"), {0, -346}, {1300, 56},
               Kit::Ink(34));
}

}  // namespace zestora
