// The event log and the gift codes.
#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "platform/backend/Backend.h"
#include "platform/backend/GiftRecords.h"
#include "platform/backend/Protocol.h"
#include "platform/backend/Routes.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

constexpr std::uintmax_t kEventFileCap = 512 * 1024;
// Refusal codes must differ from kGiftAccepted, for which GiftCodeRespone::Validate demands a
// gift.
constexpr int kUnknownCode = 1;
constexpr int kCodeAlreadyUsed = 3;

// Used when giftcodes.json cannot be read. Keys must be in capitals and without spaces, because
// AsListed brings a typed code into that form before the lookup.
constexpr const char* kSampleGifts = R"({
    "WELCOME": {"giftType": 1, "gift": {"RubyAmount": 10, "GoldAmount": 250, "ItemId": [100000], "ItemAmount": [2]}},
    "NEWSLETTER": {"giftType": 2, "gift": {"RubyAmount": 20, "UnlimitedEnergyTime": 30}}
})";

using Gifts = std::map<std::string, GiftCodeData>;
using DevicesByCode = std::map<std::string, std::vector<std::string>>;

HttpResponse AppendEvent(const BackendCall& call) {
    const auto event = ParseJson(call.request.body);
    if (!event || !event->is_object()) return AnswerError(HttpStatus::kBadRequest);
    const std::filesystem::path file = call.folder / "events.jsonl";
    std::error_code failure;
    std::filesystem::create_directories(call.folder, failure);
    // For a missing file, file_size returns the largest value and sets the error, so the second
    // test keeps that case from renaming. The size is checked before appending, so the file may
    // pass the cap by one event. Renaming replaces the previous old file, which leaves at most
    // two.
    if (std::filesystem::file_size(file, failure) > kEventFileCap && !failure) {
        std::filesystem::rename(file, call.folder / "events.old.jsonl", failure);
    }
    std::ofstream lines(file, std::ios::app);
    // std::endl flushes, so a failed write shows in the stream's state before that state becomes
    // the answer. A file that did not open fails here too.
    return AnswerStored(static_cast<bool>(lines << WriteJson(*event) << std::endl));
}

// Turns "wel come" into "WELCOME". Only the typed code goes through this, not the keys of the
// list.
std::string AsListed(std::string code) {
    std::erase(code, ' ');
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

// A refusal is an ordinary JSON answer with a non-zero code, unlike the HTTP errors from
// AnswerError.
HttpResponse Refuse(int code, int giftType, std::string message) {
    return AnswerJson(ToJson(GiftCodeRespone{code, {.giftType = giftType, .message = std::move(message)}}));
}

// Each code is good once per device.
HttpResponse RedeemGiftCode(const BackendCall& call) {
    const auto request = FromJson<GiftCodeChecking>(call.request.body);
    const std::filesystem::path redeemedFile = call.folder / "redeemed.json";
    const std::filesystem::path giftsFile = call.folder / "giftcodes.json";
    auto redeemed = ParseRecord<DevicesByCode>(Resources::ReadFile(redeemedFile).value_or("{}"), redeemedFile.string());
    const auto gifts = ParseRecord<Gifts>(Resources::ReadFile(giftsFile).value_or(kSampleGifts), giftsFile.string());
    // Text that does not parse ends the request instead of counting as empty; otherwise the write
    // below would replace the record of used codes.
    if (!redeemed || !gifts) return AnswerError(HttpStatus::kServerError);

    const auto listed = gifts->find(AsListed(request.code));
    if (listed == gifts->end()) return Refuse(kUnknownCode, 0, "This code does not exist.");
    const auto& [code, gift] = *listed;
    // Creates an empty list on a code's first use. It is a reference into the map, so the device
    // added below is part of what gets written.
    std::vector<std::string>& devices = (*redeemed)[code];
    if (std::ranges::count(devices, request.deviceId) > 0) {
        return Refuse(kCodeAlreadyUsed, gift.giftType, "You have already used this code.");
    }
    devices.push_back(request.deviceId);
    // The use is recorded before the gift is sent, so a failed write gives no gift that could be
    // redeemed again.
    if (!WriteFileAtomically(redeemedFile, ToJson(*redeemed))) return AnswerError(HttpStatus::kServerError);
    return AnswerJson(ToJson(GiftCodeRespone{kGiftAccepted, gift}));
}

}  // namespace

void AddLogServerRoutes(Backend& backend) {
    backend.Route("POST", Protocol::kEventLogPath, AppendEvent);
    backend.Route("POST", Protocol::kGiftCodePath, RedeemGiftCode);
}

}  // namespace zestora
