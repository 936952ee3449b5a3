// Asks which save to keep when the device's and the cloud's are each ahead somewhere. Closing it leaves the player a
// guest on the device's save, and the cloud copy untouched.
#pragma once

#include <array>
#include <optional>

#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class Sprite;
struct GameData;

class AccountAlert : public Panel {
public:
    enum Side { kDevice, kCloud };

    static AccountAlert& Spawn(const GameData& localData, const GameData& remoteData);

    void OnClickToggle(Side side);
    void OnClickContinue();

private:
    struct Card {
        Sprite* plate = nullptr;
        Node* tick = nullptr;
    };

    void Build() override;
    void AddCard(Side side, const GameData& save);

    std::array<Card, 2> toggles;
    std::optional<Side> chosen;
    KitButton* continueBtn = nullptr;
};

}  // namespace zestora
