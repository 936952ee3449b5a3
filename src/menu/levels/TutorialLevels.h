// The levels whose first play is a scripted tutorial scene.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace zestora {

// The first restaurant's level at which a walkthrough introduces the second job.
constexpr int kSecondJobLevel = 11;

struct TutorialLevel {
    int chapter;
    int level;
    int tutorialId;
    const char* scene;
};

std::span<const TutorialLevel> TutorialLevels();

// The scene to load in place of the restaurant's own, if one is due. Asking uses the tutorial up, and hands out the
// puddings that the pudding tutorial needs.
std::optional<std::string> TakeTutorialScene(int chapter, int level);

}  // namespace zestora
