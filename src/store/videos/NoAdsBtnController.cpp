/*
 * Decides at the start whether the menu button stays visible, and afterwards only hides it, as
 * soon as the ads are removed. A tap opens the offer panel.
 */
#include "store/videos/NoAdsBtnController.h"

#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "platform/Preferences.h"
#include "store/StoreButton.h"
#include "store/videos/NoAdsPanelController.h"

namespace zestora {

void NoAdsBtnController::Start() {
    const auto now = static_cast<float>(UtcStamp());
    const float lastVideo = Preferences::Instance().GetFloat(NoAdsPanelController::kLastVideoKey, now);
    const bool wasOffered = DataController::Instance().GetGameData().canShowRemoveAds == 1;
    GetNode()
        .Add<StoreButton>(Kit::Tone::Blue, "icons/no_ads", OnClickShowNoAdsPanel)
        .SetCaption(Tr("shop_remove_ads"));
    // With no video on record the fallback is now, so the age is 0 and the button hides unless the
    // offer was made.
    if (!wasOffered && now - lastVideo < kSecondsPerDay) OnHide();
}

void NoAdsBtnController::Update() {
    if (DataController::Instance().RemoveAds()) OnHide();
}

void NoAdsBtnController::OnClickShowNoAdsPanel() { NoAdsPanelController::Spawn(); }

void NoAdsBtnController::OnHide() { GetNode().SetActive(false); }

}  // namespace zestora
