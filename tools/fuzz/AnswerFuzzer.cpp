// The input is the body of a server's answer, and is given to the reader of every request.
#include "foundation/online/APIController.h"
#include "foundation/online/account/DatabaseClient.h"
#include "fuzz/FuzzGame.h"
#include "platform/backend/GiftRecords.h"
#include "platform/backend/Protocol.h"
#include "platform/http/Url.h"
#include "platform/storage/Files.h"
#include "store/promotion/AdsCampaign.h"

namespace zestora {
namespace {

// Asks of each campaign what the game would ask. Results may be discarded, because the calls are
// made to see whether they survive odd values.
void ReadCampaigns(const AdsCampaignCollection& answer) {
    if (!answer.result) return;
    for (const AdsCampaign& campaign : *answer.result) {
        answer.IsCampaignNew(campaign);
        for (const AdsElement& creative : campaign.arrImages) {
            CheckUrl(creative.url);
            const auto path = creative.GetAdsPath();
            // The path is normalised first, so that "ads_inhouse/../save" counts as outside: its
            // parent is then the data folder.
            Expect(!path || path->lexically_normal().parent_path() == DataPath("ads_inhouse"),
                   "a creative stays in its folder");
        }
    }
}

// The data controller outlives the input, so a gift is added to whatever earlier inputs left
// there.
void ReadGift(const GiftPack& gift) {
    DataController& data = DataController::Instance();
    const Reward reward = RewardOf(gift);
    data.SetGold(data.Gold() + reward.gold);
    data.SetRuby(data.Ruby() + reward.rubies);
    data.AddUnlimitedEnergy(reward.energyMinutes);
}

void ReadCloudCopy(const DatabaseClient& copy) {
    copy.Choose(DataController::Instance().GetGameData());
    // PlayOn takes the save by value, so playing on changes a copy and not the record that was
    // read.
    PlayOn(*copy.GameData);
}

}  // namespace

// Tries the same text as every kind of answer. A refused kind yields nothing and is passed over;
// the first two need no further use, since Accepted itself checks that they can be written and
// read back.
void Fuzz(std::string_view input) {
    Accepted<Protocol::ConfigAnswer>(input);
    Accepted<Protocol::SocialCredential>(input);
    if (const auto user = Accepted<Protocol::SignedInUser>(input)) EscapeForUrl(user->userId);
    if (const auto picture = Accepted<Protocol::PictureAnswer>(input)) CheckUrl(picture->data.url);
    if (const auto answer = Accepted<GiftCodeRespone>(input); answer && answer->result.gift)
        ReadGift(*answer->result.gift);
    if (const auto campaigns = Accepted<AdsCampaignCollection>(input)) ReadCampaigns(*campaigns);
    if (const auto copy = Accepted<DatabaseClient>(input)) ReadCloudCopy(*copy);
}

}  // namespace zestora
