// The codes in which a level states its rules, and the player tier that bends them.
#pragma once

namespace zestora {

enum class ObjectiveKind { Coins = 1, Hearts = 2, Dishes = 3 };
enum class LimitKind { Seconds = 1, Customers = 2 };
enum class ConditionKind { None = 0, NoBurn = 1, NoToss = 2, NoUnserved = 3 };

// The dynamic difficulty, which follows the last five level results.
enum class PlayerTier { Weak = -1, Normal = 0, Strong = 1 };

constexpr int kMaxLevelState = 3;    // wins that a level counts
constexpr int kMaxUpgradeLevel = 3;  // of a machine or an ingredient
constexpr int kBbqChapter = 51;
constexpr int kItalyChapter = 52;

constexpr bool IsEventChapter(int chapter) { return chapter >= kBbqChapter; }

}  // namespace zestora
