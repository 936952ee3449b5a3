/*
 * Posts level events and gift codes as JSON to the log server and turns a gift's answer into a
 * callback. Events go through PostData, which drops them while offline and only logs the outcome.
 * A gift code is sent even when offline, so that the failure can come back to the player as text.
 * RewardOf then makes an accepted pack into something that can be paid.
 */
#include "foundation/online/APIController.h"

#include <array>

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/online/TrackingRecords.h"
#include "foundation/shell/prompts/SubscribeController.h"
#include "platform/Device.h"
#include "platform/ServiceSettings.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ReadAnswer.h"

namespace zestora {
namespace {

// Indexed by the value of LevelEvent, so both must keep the same order.
constexpr std::array kEventNames{"start", "win", "lose", "quit"};

std::string UrlOf(const char* path) { return ServiceSettings::Instance().Values().eventLogUrl + path; }

void LogOutcome(const HttpResponse& response) {
    response.Succeeded() ? Log::Debug("Form upload complete!") : Log::Info("Error : {}", response.ErrorText());
}

// For the player, in their language; the log keeps the transport's own words.
std::string FailureText(const HttpResponse& response) {
    // Any status but kNoAnswer came from a server, so its number is shown. Without an answer, the
    // device's own reachability tells being offline from a server that cannot be reached.
    if (response.status != HttpStatus::kNoAnswer) return Tr("gift_error_http", response.status).Str();
    const bool offline = !Device::Instance().IsReachable();
    return Language::Get(offline ? "gift_error_offline" : "gift_error_unreachable");
}

// The save is marked in any case; the button is switched off only if a SubscribeController is
// found.
void MarkSubscriber() {
    DataController::Instance().SetSubcribed(true);
    if (auto* newsletter = Find<SubscribeController>()) newsletter->SetSubscribeBtnActive(false);
}

}  // namespace

void APIController::TrackLevel(const std::string& levelName, LevelEvent event) {
    PostData(ToJson(LevelTracking(levelName, kEventNames.at(static_cast<int>(event)))));
}

void APIController::TrackFirstWin(const std::string& levelName, int attempts) {
    PostData(ToJson(FirstWinTracking(levelName, attempts)));
}

void APIController::PostData(std::string request) {
    if (!Device::Instance().IsReachable()) return;
    HttpClient::Instance().PostJson(UrlOf(Protocol::kEventLogPath), std::move(request), LogOutcome);
}

void APIController::CheckGiftCode(const std::string& code, GiftCallback onGift, FailCallback onFail) {
    // Holds copies of both callbacks, because the answer arrives after CheckGiftCode has returned.
    const auto onAnswer = [onGift, onFail](const HttpResponse& response) {
        LogOutcome(response);
        if (!response.Succeeded()) return onFail(FailureText(response));
        if (response.body.empty()) return;
        const auto answer = ReadAnswer<GiftCodeRespone>(response, "The gift code");
        if (!answer) return onFail(Language::Get("gift_answer_malformed"));
        // Comes before the code is checked, so a newsletter gift marks the player as a subscriber
        // even when the gift itself is refused.
        if (answer->result.giftType == kNewsletterGift) MarkSubscriber();
        answer->code == kGiftAccepted ? onGift(*answer->result.gift) : onFail(answer->result.message);
    };
    // Built only for its ids; the request takes three of its fields and the code.
    const DeviceInfoTracking sender;
    const GiftCodeChecking request{sender.appId, sender.deviceId, sender.os, code};
    HttpClient::Instance().PostJson(UrlOf(Protocol::kGiftCodePath), ToJson(request), onAnswer);
}

Reward RewardOf(const GiftPack& pack) {
    Reward reward{.gold = pack.GoldAmount, .rubies = pack.RubyAmount, .energyMinutes = pack.UnlimitedEnergyTime};
    return reward.AddItems(pack.ItemId, pack.ItemAmount);
}

}  // namespace zestora
