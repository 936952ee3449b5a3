// The Christmas packs, and the card on which one is offered. Each holds rubies only and can be bought once.
#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace zestora {

class KitButton;

struct ChristmasPack {
    const char* packSku;     // also the preference that marks it as bought
    const char* oldpackSku;  // the product whose price is shown struck through
    const char* picture;

    bool HasPurchased() const;
    void MarkPurchased() const;
};

inline constexpr std::array<ChristmasPack, 3> kChristmasPacks{{
    {"com.pellix.zestora.christmas1", "com.pellix.zestora.ruby2", "christmas/stocking"},
    {"com.pellix.zestora.christmas2", "com.pellix.zestora.ruby3", "christmas/sack"},
    {"com.pellix.zestora.christmas3", "com.pellix.zestora.ruby4", "christmas/sleigh"},
}};

class ChristmasPackController : public Component {
public:
    explicit ChristmasPackController(int packIndex) : index(packIndex), pack(kChristmasPacks.at(packIndex)) {}

private:
    void Awake() override;
    void InitPack();
    void OnClickBuy();
    void OnCompleteBuyPack();

    int index;
    const ChristmasPack& pack;
    int rubyAmount = 0;
    Node* goods = nullptr;
    Node* texts = nullptr;
    Node* boughtMark = nullptr;
    KitButton* buyBtn = nullptr;
};

}  // namespace zestora
