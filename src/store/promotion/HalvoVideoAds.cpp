/*
 * Plays a campaign's video beside a countdown and pays the reward when the ad is closed
 * afterwards. Build creates the install and close buttons hidden, then starts CountDown, which
 * reveals them at the end. OnHide takes the active close button as proof that the countdown has
 * run out.
 */
#include "store/promotion/HalvoVideoAds.h"

#include "engine/video/VideoPlayer.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/notices/FullScreenVideo.h"
#include "store/promotion/CreativeLink.h"

namespace zestora {
namespace {

constexpr int kWaitTime = 10;

}  // namespace

void HalvoVideoAds::Build() {
    GetNode().Add<FullScreenVideo>();
    Node& screen = Backdrop().AddChild("Promotion").FillParent();
    // The screen and the install button share one CreativeLink through this callback.
    const Callback followLink = [&link = screen.Add<CreativeLink>(adsData)] { link.OnClickAds(); };
    screen.Add<Button>(followLink);
    // A video that will not play is not the player's fault: the countdown and the reward stand.
    if (adsData.IsAdsAvaiable()) screen.Add<VideoPlayer>().Play(*adsData.GetAdsPath());

    installBtn = &Kit::TextButton(Backdrop(), "Install", Kit::Tone::Green, Tr("promo_install"), {}, followLink);
    installBtn->SetPulsing(true).SetVisible(false).GetNode().Anchored(Anchor::Bottom, {0, 110});
    closeBtn = &AddCloseAdButton().SetVisible(false);
    Run(CountDown());
}

Task HalvoVideoAds::CountDown() {
    Node& dial = Backdrop().AddChild("Countdown").Anchored(Anchor::TopRight, {-90, -84});
    Kit::Icon(dial, "kit/halo", {}, 112).color = Kit::kOutline;
    Sprite& circle = Kit::Icon(dial, "kit/halo", {}, 100);
    circle.color = Kit::kYellow;
    circle.fill = Sprite::Fill::Radial;
    Text& number = Kit::Label(dial, "", {}, {90, 70}, Kit::Outlined(48));

    // The number runs from 10 to 1 and the ring from 1.0 to 0.1, one real second for each step.
    // Without the cast the division would be done in integers and give 0 from 9 on.
    for (int left = kWaitTime; left > 0; --left) {
        number.Set(left);
        circle.fillAmount = static_cast<float>(left) / kWaitTime;
        co_await WaitReal(1);
    }
    dial.Destroy();
    closeBtn->SetVisible(true);
    installBtn->SetVisible(true);
}

void HalvoVideoAds::OnHide() {
    // A refused close pays nothing, so the reward cannot come while the ad stays open.
    if (closeBtn->IsActive() && CloseAtOnce() && onCloseAndReward) onCloseAndReward();
}

}  // namespace zestora
