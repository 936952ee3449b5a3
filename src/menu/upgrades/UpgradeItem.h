// A machine or an ingredient of the current restaurant, as something to upgrade: paid for, delivered, then claimed.
// It holds no state of its own; everything is read from the save and written to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Language.h"

namespace zestora {

class Node;

enum class UpgradeKind { Machine, Ingredient };
enum class UpgradePhase { Offered, Delivering, Delivered, Maximum };

inline constexpr int kBreadMachineId = 1100;
inline constexpr int kPlateMachineId = 1105;
inline constexpr int kGoldPerRuby = 20;

struct UpgradeItem {
    UpgradeKind kind;
    int id;

    bool operator==(const UpgradeItem&) const = default;

    bool IsMachine() const { return kind == UpgradeKind::Machine; }
    Phrase Name() const;
    Node& AddPicture(Node& parent, int level, Vec2 box) const;
    int Level() const;
    bool IsUnlocked() const;
    bool IsRecommended() const;
    UpgradePhase Phase() const;

    // Of the next upgrade.
    int Price() const;
    int RewardExp() const;
    int DeliverySeconds() const;
    bool ShowsUpgradeArrow() const;

    // Paid for and not yet claimed.
    bool IsUpgrading() const;
    int ElapsedSeconds() const;
    int RemainingSeconds() const { return DeliverySeconds() - ElapsedSeconds(); }
    bool ShowsClaimMarker() const { return IsUpgrading() && RemainingSeconds() < 0; }
    bool HasBeenSpedUp() const;

    void StartDelivery() const;  // saves
    void HalveDelivery() const;
    void FinishDelivery() const;
    // Raises the level, grants the experience and saves. False, and nothing happens, for an item not paid for.
    bool Claim() const;

    // The name under which analytics knows such an upgrade.
    std::string SpendName() const { return IsMachine() ? "upgrade.machine" : "upgrade.ingredient"; }
};

std::vector<UpgradeItem> UpgradeItems(UpgradeKind kind);
// Rubies for ending a delivery at once.
int FinishPrice(int remainingSeconds);
// Rubies that make up for the gold that is missing.
int ShortfallInRubies(int price, int gold);
// Whether the walkthrough of the first upgrades applies to the bread machine or the plates.
bool IsFirstToolUpgradeDue(int machineId);

}  // namespace zestora
