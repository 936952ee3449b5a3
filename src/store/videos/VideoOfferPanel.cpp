/*
 * Runs a one-video offer for derived pop-ups. BuildOffer must come first, because it creates the
 * button that OnClickClaim switches off. DrawReward then fixes the reward, and PayReward receives
 * that same reward after closing.
 */
#include "store/videos/VideoOfferPanel.h"

#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/shell/rewards/Payout.h"
#include "store/ads/AdsController.h"

namespace zestora {

void VideoOfferPanel::OnClickClaim() {
    videoRewardBtn->SetAvailable(false);
    // The reward waits in the save while the pop-up closes: a game that ends meanwhile pays it at the next start.
    AdsController::Instance().WatchVideo(*this, adsName, [this] {
        const Reward reward = DrawReward();
        KeepUnclaimed(reward.Entries());
        // The reward is captured by value because the closing step may run after this callback has
        // returned. It is released before it is paid, so that the next start does not pay it
        // again.
        Close([this, reward] {
            ReleaseUnclaimed(reward.Entries());
            PayReward(reward);
        });
    });
}

Node& VideoOfferPanel::BuildOffer(Phrase heading, Phrase text) {
    FirebaseServiceController::Instance().TrackingAdsShow(adsName);
    Node& body = Frame(std::move(heading), {920, 780}, Kit::Tone::Blue);
    Node& gift = body.AddChild("Gift", {0, 120});
    Kit::Label(body, std::move(text), {0, -116}, {780, 100}, Kit::Ink(36));
    videoRewardBtn = &Kit::VideoButton(body, "WatchFreeVideo", Tr("shop_watch_video"), {0, -250},
                                       [this] { OnClickClaim(); }, {400, 116});
    videoRewardBtn->SetCount(AdsController::Instance().GetRemainQuota(adsName));
    return gift;
}

}  // namespace zestora
