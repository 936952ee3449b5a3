/*
 * Runs the energy counter in the menu: it adds energy for the time that has passed, counts
 * unlimited energy down and redraws the pill once a second. Start credits the time away before the
 * loop begins. The loop works on stamps kept in the saved data, so time spent outside the menu
 * counts too. The effects for gained energy compare the saved amount with the count last drawn.
 */
#include "menu/energy/EnergyController.h"

#include <algorithm>

#include "foundation/data/DataController.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/AudioController.h"
#include "menu/energy/EnergyPanelController.h"

namespace zestora {
namespace {

constexpr const char* kEnergyIcon = "icons/energy";
constexpr const char* kUnlimitedIcon = "icons/energy_unlimited";
constexpr float kPropInterval = 0.06f;

int EnergyFor(double seconds) {
    // Only whole intervals count, so 2.5 intervals give 2, and one call never gives more than a
    // full store.
    return std::min(static_cast<int>(seconds / EnergyController::ENERGY_REPLENISH_TIME), kMaxEnergy);
}

std::string MinutesAndSeconds(int seconds) {
    // Minutes are not split into hours: 3725 seconds read 62:05.
    return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace

int EnergyController::CalculateGainEnergy() {
    return EnergyFor(UtcStamp() - DataController::Instance().EnergyTimeStamp());
}

int EnergyController::CalculateTimePassUnlimitedEnergy() {
    return SecondsSince(DataController::Instance().UnlimitedEnergyTimeStamp());
}

void EnergyController::Awake() {
    pill = &Kit::Counter(GetNode().Anchored(Anchor::TopRight, {-1040, -66}), kEnergyIcon, {}, 270);
    buyEnergyBtn = &pill->AddPlus("BuyEnergy", [this] { OpenBuyEnergyPanel(); });
    energyCount = &Kit::Label(pill->Icon().GetNode(), {}, {26, -16}, {60, 60}, Kit::Outlined(44));
}

void EnergyController::Start() {
    auto& data = DataController::Instance();
    data.SetEnergy(data.Energy() + CalculateGainEnergy());
    RestartLoop();
}

void EnergyController::RestartLoop() {
    // Each loop keeps its own stamp, so two at once would both add energy for the same interval.
    StopSequences();
    Run(Regenerate());
}

Task EnergyController::Regenerate() {
    auto& data = DataController::Instance();
    // Read once per loop. A stamp changed elsewhere is noticed only after RestartLoop.
    double stamp = data.EnergyTimeStamp();
    for (;;) {
        const double now = UtcStamp();
        if (data.UnlimitedEnergyDuration() > 0) {
            // Takes off the time since the last stamp, then stamps again, so each pass removes
            // only its own share. Stamping first would leave nothing to take off.
            data.SetUnlimitedEnergyDuration(data.UnlimitedEnergyDuration() - CalculateTimePassUnlimitedEnergy());
            data.SetUnlimitedEnergyTimeStamp(now);
        }
        const double elapsed = now - stamp;
        // The clock has gone back by more than an interval. Counting starts again from now, as the
        // next energy would otherwise be that much further away.
        if (elapsed < -ENERGY_REPLENISH_TIME) {
            stamp = now;
            data.SetEnergyTimeStamp(now);
        } else if (elapsed > ENERGY_REPLENISH_TIME) {
            // More than one interval has passed when the game was left in the background.
            stamp = now;
            data.SetEnergy(data.Energy() + EnergyFor(elapsed));
        }
        // Uses the stamp as just updated, so after a gain the countdown starts from a whole
        // interval.
        Redraw(now - stamp);
        co_await WaitReal(1);
    }
}

void EnergyController::Redraw(double sinceLastEnergy) {
    const auto& data = DataController::Instance();
    const int unlimited = data.UnlimitedEnergyDuration();
    ShowCount();
    pill->Icon().Set(unlimited > 0 ? kUnlimitedIcon : kEnergyIcon);
    if (unlimited > 0) {
        pill->Label().Set(MinutesAndSeconds(unlimited));
    } else if (data.Energy() < kMaxEnergy) {
        pill->Label().Set(MinutesAndSeconds(std::max(0, static_cast<int>(ENERGY_REPLENISH_TIME - sinceLastEnergy))));
    } else {
        pill->Label().Set(Tr("energy_full"));
    }
}

void EnergyController::ShowCount() {
    const auto& data = DataController::Instance();
    const bool limited = data.UnlimitedEnergyDuration() <= 0;
    // Remembers what is on show, which PlayIncreaseEnergyEffect later compares with the saved
    // amount.
    currentEnergy = data.Energy();
    energyCount->Set(currentEnergy).GetNode().SetActive(limited);
    buyEnergyBtn->SetActive(limited && currentEnergy == 0);
}

void EnergyController::OpenBuyEnergyPanel() {
    EnergyPanelController::Spawn(Guard([this] { PlayIncreaseEnergyEffect(); }));
}

void EnergyController::PlayIncreaseEnergyEffect() {
    // Must be worked out before ShowCount overwrites the old count. Going from 2 to 5 sends 3
    // icons, and no gain sends none.
    const int gained = DataController::Instance().Energy() - currentEnergy;
    ShowCount();
    Node& icon = pill->Icon().GetNode();
    for (int i = 0; i < gained; ++i) {
        // Each icon takes a little longer than the one before, so they land in turn: the third has
        // 0.62 and 0.37 seconds.
        const Kit::Flight flight{.scatterSeconds = 0.5f + kPropInterval * i, .homeSeconds = 0.25f + kPropInterval * i};
        const Callback land = Guard([&icon] {
            PlaySfx("sfx/sparkle");
            Kit::Bump(icon);
        });
        Kit::FlyIn(kEnergyIcon, {}, icon.WorldPosition(), land, flight);
    }
}

void EnergyController::PlayUnlimitedEnergyEffect() {
    buyEnergyBtn->SetActive(false);
    const Callback land = Guard([this] {
        PlaySfx("sfx/sparkle");
        Kit::Bump(pill->Icon().GetNode());
        // A fresh loop picks up the saved stamps again once the icon has landed.
        RestartLoop();
    });
    const Kit::Flight flight{.side = 130, .scatterSeconds = 0.5f, .homeSeconds = 0.5f};
    Kit::FlyIn(kUnlimitedIcon, {}, pill->Icon().GetNode().WorldPosition(), land, flight);
}

}  // namespace zestora
