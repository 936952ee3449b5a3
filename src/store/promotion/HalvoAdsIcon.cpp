/*
 * Shows one randomly picked campaign icon as a button after a delay, provided the device is
 * reachable and the unlock level has been attained. Both conditions are tested once, in Start,
 * with no later retry.
 */
#include "store/promotion/HalvoAdsIcon.h"

#include "engine/core/Random.h"
#include "foundation/data/DataController.h"
#include "platform/Device.h"
#include "store/StoreButton.h"
#include "store/promotion/CreativeLink.h"
#include "store/promotion/HalvoAdsController.h"

namespace zestora {
namespace {

constexpr int kUnlockLevel = 7;
constexpr double kDelay = 10;

}  // namespace

void HalvoAdsIcon::Start() {
    if (Device::Instance().IsReachable() && DataController::Instance().GetLevelState(1, kUnlockLevel) > 0) {
        After(kDelay, [this] { ShowIcon(); });
    }
}

void HalvoAdsIcon::ShowIcon() {
    const HalvoAdsController& network = HalvoAdsController::Instance();
    const std::vector<AdsElement> icons = network.GetAdsElementWithType(CreativeType::Icon);
    if (icons.empty()) return;
    const AdsElement& icon = Random::Pick(icons);
    // A picture that cannot be decoded ends the attempt before a node is made, so the slot gets no
    // blank button.
    const auto picture = DecodeCreative(icon);
    if (!picture) return;

    Node& node = slot.AddChild("PromotionIcon");
    auto& link = node.Add<CreativeLink>(icon);
    auto& button = node.Add<StoreButton>(Kit::Tone::Purple, "", [&link] { link.OnClickAds(); });
    Kit::Icon(button.Control().Face(), "", {0, 6}, 88).Set(picture);
    button.SetCaption(Tr("promo_label"));
    Kit::PopIn(node);
    // Reported last, so that an icon given up above does not count as displayed.
    network.UpdateAdsCampaign(icon, CampaignAct::Displayed);
}

}  // namespace zestora
