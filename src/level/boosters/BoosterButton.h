// A button for one of the four boosters that last a whole level: its picture, lock, stock, tick and recommendation.
// What a tap does differs before play (ItemBtnController) and during it (GamePlayItemBtn).
#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/text/Language.h"
#include "foundation/config/ItemType.h"

namespace zestora {

class Sprite;
class Text;

struct BoosterItem {
    ItemType item;
    const char* buttonName;
};

inline constexpr std::array kToggleBoosters{
    BoosterItem{ItemType::Double_Coin, "DoubleCoin"},
    BoosterItem{ItemType::Anti_OverCook, "AntiOvercook"},
    BoosterItem{ItemType::Instant_Cook, "InstantCook"},
    BoosterItem{ItemType::AutoServe, "AutoServe"},
};

class BoosterButton : public Component {
public:
    static constexpr float kSide = 140;

    explicit BoosterButton(ItemType booster) : itemId(booster) {}

    ItemType Item() const { return itemId; }
    virtual bool IsTicked() const = 0;
    bool IsRecommended() const;
    // A locked booster only says what unlocks it.
    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    virtual void OnClickUnlocked() = 0;
    bool IsUnlocked() const;
    int Quantity() const;
    void Refresh();

    const ItemType itemId;

private:
    Task RefreshLoop();

    Sprite* plate = nullptr;
    Node* boosterImage = nullptr;
    Node* lock = nullptr;
    Node* tick = nullptr;
    Node* recommendTag = nullptr;
    Node* countBadge = nullptr;
    Node* plusIcon = nullptr;
    Text* itemCount = nullptr;
};

}  // namespace zestora
