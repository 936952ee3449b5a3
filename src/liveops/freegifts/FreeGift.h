// A gift that is earned by watching videos, with today's progress. The configuration document "free_gift_data" and
// the progress file both hold one list of them for each type of player.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace zestora {

class RecordIo;

constexpr int kRandomBoosterId = 100700;

struct FreeGift {
    int itemID = 0;
    std::string description;
    int tmpProgress = 0;  // videos watched towards the next claim
    int progress = 1;     // videos for one claim
    int tmpQuota = 0;     // claims earned today; one above the quota once the last is taken
    int quota = 0;
    int quantity = 0;

    bool IsUsedUp() const { return tmpQuota > quota; }
    bool CanClaim() const { return !IsUsedUp() && tmpProgress >= progress; }
    bool CanWatch() const { return tmpQuota < quota && tmpProgress < progress; }
    void RecordVideo();
    void RecordClaim();

    void Fields(RecordIo& io);
    void Validate() const;
};

struct FreeGiftObjects {
    std::array<std::vector<FreeGift>, 5> lists;

    // Types count from 1. One without a list of its own gets the first.
    std::vector<FreeGift>& OfUserType(int userType);

    void Fields(RecordIo& io);
};

}  // namespace zestora
