/*
 * Freezes game time while a campaign's picture fills the screen, and puts back the earlier time
 * scale when the ad closes.
 */
#include "store/promotion/HalvoInterstitialAds.h"

#include "engine/core/Time.h"
#include "foundation/kit/Kit.h"
#include "store/promotion/CreativeLink.h"

namespace zestora {
namespace {

constexpr double kWaitTime = 3;

}  // namespace

void HalvoInterstitialAds::Build() {
    // Read before the scale is set to zero, since OnHide restores it: a game running at 2 returns
    // to 2, not to 1.
    timeScaleFound = Time::Scale();
    Time::SetScale(0);

    Node& poster = Backdrop().AddChild("Promotion").FillParent();
    poster.Add<Button>([&link = poster.Add<CreativeLink>(adsData)] { link.OnClickAds(); });
    poster.Add<Sprite>("", Sprite::Mode::Fit).Set(DecodeCreative(adsData));
    closeBtn = &AddCloseAdButton().SetVisible(false);
    // Counts real time, because game time stands still here.
    AfterReal(kWaitTime, [this] { Kit::PopIn(closeBtn->SetVisible(true).GetNode()); });
}

void HalvoInterstitialAds::OnHide() {
    // Until the close button shows, a request to hide is ignored and the scale stays at zero.
    if (!closeBtn->IsActive() || !CloseAtOnce()) return;
    Time::SetScale(timeScaleFound);
    if (onIntersAdsClosed) onIntersAdsClosed();
}

}  // namespace zestora
