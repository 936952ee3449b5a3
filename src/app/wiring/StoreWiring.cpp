/*
 * Sets up advertising and purchases on top of demo implementations that show their own panels.
 * Each demo component is added before the controllers that take it by reference. It needs
 * ServiceSettings and HttpClient in place, and WireLiveOps in turn needs the PurchaseController
 * added here.
 */
#include "app/wiring/Wiring.h"
#include "engine/core/Resources.h"
#include "engine/scene/Node.h"
#include "platform/ServiceSettings.h"
#include "platform/backend/CampaignRoutes.h"
#include "platform/http/HttpClient.h"
#include "store/ads/AdsController.h"
#include "store/ads/IronsourceAdsController.h"
#include "store/promotion/HalvoAdsController.h"
#include "store/purchase/IAPSilentProcesser.h"
#include "store/purchase/Packs.h"
#include "store/purchase/PurchaseController.h"
#include "store/standins/DemoAdScreen.h"
#include "store/standins/DemoPurchaseSheet.h"

namespace zestora {
namespace {

AdMediation& AddAdMediation(Node& managers) {
    auto& mediation = managers.Add<DemoAdMediation>();
    // The mediation only announces what to present; this listener opens the screen and gives it
    // the mediation to work with.
    mediation.onPresent.Connect(mediation,
                                [&mediation](auto kind) { SpawnSystemPanel<DemoAdScreen>(mediation, kind); });
    return mediation;
}

AppStore& AddAppStore(Node& managers) {
    std::map<std::string, float> prices;
    // Keyed by pack id, so if two packs shared an id the later price would stand.
    for (const Pack& pack : IAPPackHelper::Packaged().packs) prices[pack.id] = pack.price;
    auto& store = managers.Add<DemoAppStore>(std::move(prices));
    store.onPresent.Connect(store,
                            [&store](const auto& product) { SpawnSystemPanel<DemoPurchaseSheet>(store, product); });
    return store;
}

}  // namespace

void WireStore(Node& managers) {
    const ServiceSettings::Entries& settings = ServiceSettings::Instance().Values();
    AdMediation& mediation = AddAdMediation(managers);
    // The two ad controllers below become children of the "Ads" node, not of managers.
    Node& ads = managers.Make<AdsController>("Ads").GetNode();
    ads.Make<IronsourceAdsController>("PaidAds", mediation, settings.adsAppKey);
    ads.Make<HalvoAdsController>("CrossPromotion", settings.crossPromotionUrl, settings.appKey);
    // The routes are added only if the sample file is found, and they get the folder that holds
    // it, not the file itself.
    if (const auto sample = Resources::Locate("campaign/campaigns.json")) {
        AddCampaignRoutes(HttpClient::Instance().StandIn(), sample->parent_path());
    }

    AppStore& store = AddAppStore(managers);
    managers.Add<PurchaseController>(store);
    managers.Make<IAPSilentProcesser>("PurchaseQueue", store.PendingTransactions());
}

}  // namespace zestora
