/*
 * Runs a queue of rewards through one pop-up. Init queues and saves an offer, ShowNext displays
 * the front one, and a claim removes it, pays it and closes the panel, whose closing callback
 * calls ShowNext again. The counter claims rises with each offer taken, so a video callback can
 * tell whether its offer is still the front one.
 */
#include "foundation/shell/rewards/RewardPanelController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Effects.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/ports/StorePorts.h"
#include "foundation/shell/rewards/Payout.h"
#include "platform/storage/SaveBatch.h"

namespace zestora {

namespace {

constexpr double kAfterVideoSeconds = 0.1;

}  // namespace

RewardPanelController& RewardPanelController::InScene() {
    auto* panel = Find<RewardPanelController>();
    return panel ? *panel : KeepPanel<RewardPanelController>(Scenes::ActiveRoot());
}

void RewardPanelController::Init(Reward reward, RewardOptions options) {
    offers.push_back({reward.Entries(), std::move(options)});
    // Kept and saved before it is shown, so the reward is already in the save if the game ends
    // while it waits.
    KeepUnclaimed(offers.back().entries);
    DataController::Instance().SaveData(false);
    ShowNext();
}

void RewardPanelController::ShowNext() {
    // Safe to call at any time a reward arrives: while the panel is shown it does nothing, and
    // AfterClosing calls it again.
    if (IsShown() || offers.empty()) return;
    const RewardOptions& options = offers.front().options;
    auto* videos = Find<RewardedVideos>();
    const bool offersVideo = options.canDouble && videos && videos->IsRewardVideoAdsReady();
    multiple = 1;
    awaitsVideo = false;
    LayOut(offersVideo);
    Open();
    Kit::Confetti();
    if (offersVideo) FirebaseServiceController::Instance().TrackingAdsShow(options.adsName);
}

void RewardPanelController::OnClickWatchAds() {
    auto* videos = Find<RewardedVideos>();
    if (!IsOpen() || awaitsVideo || !videos || !videos->IsRewardVideoAdsReady()) return;
    awaitsVideo = true;
    // The view and the second half of the reward are saved as soon as the video is earned; only the claim waits.
    const Callback earned = [this, videos, placement = offers.front().options.adsName, claim = claims] {
        const SaveBatch::Together oneSave;
        videos->OnWatchAdsCompleted(placement);
        // If the offer was claimed while the video ran, the view still counts but no second half
        // is kept, since the front offer may now be another or none.
        if (claim == claims) {
            KeepUnclaimed(offers.front().entries);
            isDoublingKept = true;
        }
        DataController::Instance().SaveData(false);
        After(kAfterVideoSeconds, [this, claim] {
            // Checked again because the player can press Claim during the short wait.
            if (claim != claims) return;
            multiple = 2;
            OnClickClaim();
        });
    };
    videos->ShowVideoReward(Guard(earned), Guard([this] { awaitsVideo = false; }));
}

RewardPanelController::Offer RewardPanelController::TakeOffer() {
    Offer offer = std::move(offers.front());
    offers.pop_front();
    // Makes every callback that captured the old number stale.
    ++claims;
    ReleaseUnclaimed(offer.entries);
    // A claim made before the video's own pays the reward once, as it stands.
    if (std::exchange(isDoublingKept, false)) ReleaseUnclaimed(offer.entries);
    Close([this, showsPack = offer.options.isShowUnlockResPack] { AfterClosing(showsPack); });
    return offer;
}

void RewardPanelController::HidePopup() {
    if (IsOpen()) TakeOffer();
}

void RewardPanelController::InCreaseAvt(ItemType item, int quantity) const {
    DataController::Instance().AddItem(item, quantity * multiple);
}

void RewardPanelController::OnClickClaim() {
    if (!IsOpen()) return;
    // Taken off the queue before paying, so the kept copies leave the save and the payment enters
    // it before the one save below. Doubled gold of 50 was kept as two entries of 50; both are
    // released and 100 is paid.
    Offer offer = TakeOffer();

    for (RewardEntry& entry : offer.entries) {
        // Reports the amount before it is multiplied.
        if (entry.itemId == kRubyId)
            FirebaseServiceController::Instance().TrackingEarnRuby("x2Ruby", entry.itemQuantity);
        entry.itemQuantity *= multiple;
    }
    Kit::Burst({}, 2);
    PayWithFlights(offer.entries);
    DataController::Instance().SaveData(true);
    // multiple is reset only in ShowNext, so InCreaseAvt still doubles when called from here.
    if (offer.options.onClose) offer.options.onClose();
}

void RewardPanelController::AfterClosing(bool showsUnlockPack) {
    if (auto* pack = Find<UnlockRestaurantOffer>(); pack && showsUnlockPack) pack->InitUnlockResPack();
    ShowNext();
}

}  // namespace zestora
