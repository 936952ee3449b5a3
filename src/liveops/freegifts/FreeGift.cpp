/*
 * Counts videos and claims for one gift, and reads or writes the lists of gifts. Videos fill
 * tmpProgress; the one that completes it also counts a claim as earned, and taking the claim
 * clears the way for the next round.
 */
#include "liveops/freegifts/FreeGift.h"

#include "platform/storage/Record.h"

namespace zestora {

void FreeGift::RecordVideo() {
    // With progress 3, the third video makes tmpProgress 3 and raises tmpQuota. Further videos do
    // not count until the claim is taken.
    if (CanWatch() && ++tmpProgress == progress) ++tmpQuota;
}

void FreeGift::RecordClaim() {
    // The last claim lifts tmpQuota above the quota, which marks the gift as used up. With a quota
    // of 2, the first claim resets the videos and the second leaves tmpQuota at 3.
    if (tmpQuota == quota) {
        ++tmpQuota;
    } else {
        tmpProgress = 0;
    }
}

void FreeGift::Fields(RecordIo& io) {
    io("itemID", itemID);
    io("description", description);
    io("tmpProgress", tmpProgress);
    io("progress", progress);
    io("tmpQuota", tmpQuota);
    io("quota", quota);
    io("quantity", quantity);
}

void FreeGift::Validate() const {
    // At zero, a gift could be claimed without a single video.
    Require(progress >= 1, "progress is below 1");
    Require(tmpProgress >= 0 && tmpQuota >= 0 && quota >= 0 && quantity >= 0, "a count is negative");
}

std::vector<FreeGift>& FreeGiftObjects::OfUserType(int userType) {
    return lists[userType >= 1 && userType <= std::ssize(lists) ? userType - 1 : 0];
}

void FreeGiftObjects::Fields(RecordIo& io) {
    for (std::size_t index = 0; index < lists.size(); ++index)
        io("UserType_" + std::to_string(index + 1), lists[index]);
}

}  // namespace zestora
