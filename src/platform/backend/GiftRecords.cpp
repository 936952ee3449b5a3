/*
 * Maps the gift-code messages to JSON keys and checks the rules between their fields. The same
 * Fields functions serve both directions: GiftCodeData is read from the list of gifts and written
 * into the answer.
 */
#include "platform/backend/GiftRecords.h"

#include <algorithm>

#include "platform/storage/Record.h"

namespace zestora {

void GiftCodeChecking::Fields(RecordIo& io) {
    io("appId", appId);
    io("deviceId", deviceId);
    io("os", os);
    io("code", code);
}

void GiftPack::Fields(RecordIo& io) {
    io("RubyAmount", RubyAmount);
    io("GoldAmount", GoldAmount);
    io("UnlimitedEnergyTime", UnlimitedEnergyTime);
    io("ItemId", ItemId);
    io("ItemAmount", ItemAmount);
}

void GiftPack::Validate() const {
    // The lists are parallel: ItemAmount[i] belongs to ItemId[i], so {100000} with {2} means two
    // of item 100000.
    Require(ItemId.size() == ItemAmount.size(), "ItemId and ItemAmount differ in length");
    constexpr int kLargestAmount = 100'000'000;  // more could overflow the balance that it is added to
    const auto isSound = [](int amount) { return amount >= 0 && amount <= kLargestAmount; };
    Require(std::ranges::all_of(ItemAmount, isSound) && isSound(RubyAmount) && isSound(GoldAmount) &&
                isSound(UnlimitedEnergyTime),
            "an amount is negative or too large");
}

void GiftCodeData::Fields(RecordIo& io) {
    io("giftType", giftType);
    io("gift", gift);
    io("message", message);
}

void GiftCodeRespone::Fields(RecordIo& io) {
    io("code", code);
    io("result", result);
}

// Only an accepted code needs a gift. A refusal with code 3 and no gift is valid, but code 0
// without one is not.
void GiftCodeRespone::Validate() const { Require(code != kGiftAccepted || result.gift, "there is no gift"); }

}  // namespace zestora
