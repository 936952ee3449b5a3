/*
 * Maps a restaurant's level to the tutorial scene that replaces it, from one constant table.
 * TakeTutorialScene looks the level up, asks DataController whether that tutorial is due, and
 * returns the scene's name or nothing. For the pudding tutorial it also hands out the items, so a
 * call changes the player's data and is no mere query.
 */
#include "menu/levels/TutorialLevels.h"

#include <algorithm>

#include "foundation/data/DataController.h"

namespace zestora {
namespace {

// Level 1-13. The table entry and the gift in TakeTutorialScene share this constant, so that they
// cannot drift apart.
constexpr int kPuddingTutorial = 1111113;
constexpr int kFreePuddings = 3;

// An id is the digits 1111, the restaurant and the level. 11-3 is written 11 03, or it would be taken for 1-13.
constexpr TutorialLevel kTutorialLevels[] = {
    {1, 8, 111118, "Restaurant1_2"},    {1, 10, 1111110, "Restaurant1_3"}, {1, 13, kPuddingTutorial, "Restaurant1_4"},
    {2, 1, 111121, "Restaurant12_1"},   {2, 5, 111125, "Restaurant12_2"},  {2, 15, 1111215, "Restaurant12_3"},
    {3, 1, 111131, "Restaurant13_1"},   {4, 1, 111141, "Restaurant14_1"},  {5, 1, 111151, "Restaurant7_1"},
    {5, 5, 111155, "Restaurant7_2"},    {5, 15, 1111515, "Restaurant7_3"}, {6, 1, 111161, "Restaurant8_1"},
    {6, 5, 111165, "Restaurant8_2"},    {6, 15, 1111615, "Restaurant8_4"}, {7, 1, 111171, "Restaurant9_1"},
    {7, 8, 111178, "Restaurant9_2"},    {7, 30, 1111730, "Restaurant9_3"}, {8, 1, 111181, "Restaurant10_1"},
    {8, 5, 111185, "Restaurant10_2"},   {9, 1, 111191, "Restaurant2_1"},   {9, 3, 111193, "Restaurant2_2"},
    {10, 1, 1111101, "Restaurant3_1"},  {10, 5, 1111105, "Restaurant3_2"}, {11, 1, 1111111, "Restaurant4_1"},
    {11, 3, 11111103, "Restaurant4_2"}, {12, 1, 1111121, "Restaurant5_1"}, {12, 8, 1111128, "Restaurant5_2"},
    {13, 1, 1111131, "Restaurant6_1"},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const TutorialLevel> TutorialLevels() { return kTutorialLevels; }

std::optional<std::string> TakeTutorialScene(int chapter, int level) {
    const auto* tutorial = std::ranges::find_if(
        kTutorialLevels, [&](const TutorialLevel& entry) { return entry.chapter == chapter && entry.level == level; });
    if (tutorial == std::end(kTutorialLevels)) return std::nullopt;

    auto& data = DataController::Instance();
    // Reached only for a level in the table. A tutorial that is not due ends here, before any
    // puddings are given.
    if (!data.HasRestaurantTutorial(tutorial->tutorialId)) return std::nullopt;
    if (tutorial->tutorialId == kPuddingTutorial) {
        // A player who has already claimed the free puddings gets no scene either. Recording the
        // claim below keeps the gift to three puddings, once.
        if (data.HasClaimFree(ItemType::Pudding)) return std::nullopt;
        data.AddItem(ItemType::Pudding, kFreePuddings);
        data.ClaimFree(ItemType::Pudding);
    }
    return tutorial->scene;
}

}  // namespace zestora
