/*
 * Presents a new player level and pays its rubies on the claim. The claim button and OnHide both
 * run OnClickClaim, which closes the panel before it pays.
 */
#include "menu/hub/LevelUpPanelController.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/rewards/Payout.h"
#include "platform/Analytics.h"

namespace zestora {

void LevelUpPanelController::OnClickClaim() {
    // A false result means that this call did not close the panel, so a repeated claim pays
    // nothing.
    if (!Close()) return;
    LogEvent("level_up");
    // LevelWin::Collect set these rubies aside. They leave that store just before they are paid,
    // and the save below covers both steps.
    ReleaseUnclaimed({{kRubyId, rewards}});
    PayWithFlights({{kRubyId, rewards}}, rewardView->WorldPosition());
    DataController::Instance().SaveData(true);
    Kit::Burst(rewardView->ViewPosition());
    if (onClaimed) onClaimed();
}

void LevelUpPanelController::Build() {
    openSound = "sfx/levelup";
    Kit::Rays(Backdrop(), {}, 2000);
    Node& body = FrameWithoutClose(Tr("level_up_title"), {880, 820}, Kit::Tone::Gold);
    Node& badge = Kit::Showcase(body, "menu/level_badge", {0, 130}, 340).GetNode();
    Kit::Label(badge, std::to_string(level), {0, 20}, {200, 150}, Kit::Outlined(110));
    Kit::Sparkles(body, {0, 130}, {620, 340});
    // Kept because OnClickClaim starts the flights and the burst from this card.
    rewardView = &Kit::Card(body, {0, -126}, {300, 130});
    Kit::Amount(*rewardView, "icons/ruby", fmt::format("+{}", rewards), {}, {240, 96}, Kit::Outlined(60));
    Kit::TextButton(body, "Claim", Kit::Tone::Green, Tr("claim"), {0, -284}, [this] { OnClickClaim(); });
    Kit::Confetti();
}

}  // namespace zestora
