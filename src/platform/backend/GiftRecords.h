// The request and the answer of the gift-code server. Field names are the keys of their JSON.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zestora {

class RecordIo;

constexpr int kGiftAccepted = 0;
constexpr int kNewsletterGift = 2;

struct GiftCodeChecking {
    std::string appId;
    std::string deviceId;
    std::string os;
    std::string code;

    void Fields(RecordIo& io);
};

struct GiftPack {
    int RubyAmount = 0;
    int GoldAmount = 0;
    int UnlimitedEnergyTime = 0;  // minutes
    std::vector<int> ItemId;
    std::vector<int> ItemAmount;

    bool operator==(const GiftPack&) const = default;
    void Fields(RecordIo& io);
    void Validate() const;
};

struct GiftCodeData {
    int giftType = 0;
    std::optional<GiftPack> gift;
    std::string message;  // why the code is refused

    void Fields(RecordIo& io);
};

struct GiftCodeRespone {
    int code = kGiftAccepted;
    GiftCodeData result;

    void Fields(RecordIo& io);
    void Validate() const;
};

}  // namespace zestora
