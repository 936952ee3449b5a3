// The cards on which the shop sells for money.
#pragma once

#include "foundation/kit/Panel.h"
#include "store/purchase/Packs.h"
#include "store/purchase/StoreCatalogue.h"

namespace zestora {

inline const Vec2 kShopCardSize{316, 540};
inline const Vec2 kPackCardSize{560, 540};

// A picture, the goods and a button named after the product: "BuyRuby1" for "com.pellix.zestora.ruby1".
class OfferCard : public Component {
public:
    OfferCard(ShopCard shown, OfferKind offerKind);

    void OnClickBuy();

protected:
    void Awake() override;
    // The goods are in the save by now.
    virtual void OnBought() = 0;

    void FlyRubies();
    void FlyItems();

    ShopCard card;
    Pack goods;
    Node* buyButton = nullptr;

private:
    bool IsPack() const { return kind == OfferKind::ShopPack || kind == OfferKind::Starter; }

    OfferKind kind;
    Node* picture = nullptr;
    Node* itemIcons = nullptr;
};

class ShopRubyBtnController : public OfferCard {
public:
    explicit ShopRubyBtnController(ShopCard shown) : OfferCard(std::move(shown), OfferKind::ShopRubies) {}

private:
    void OnBought() override { FlyRubies(); }
};

class ShopPackController : public OfferCard {
public:
    explicit ShopPackController(ShopCard shown) : OfferCard(std::move(shown), OfferKind::ShopPack) {}

private:
    void OnBought() override;
};

// Shown only for as long as there are ads to remove.
class ShopRemoveAds : public OfferCard {
public:
    explicit ShopRemoveAds(ShopCard shown) : OfferCard(std::move(shown), OfferKind::RemoveAds) {}

private:
    void OnBought() override;
    void Update() override;
};

// A bundle inside a pop-up, which closes after the purchase.
class BuyRubyBtnController : public OfferCard {
public:
    BuyRubyBtnController(ShopCard shown, Panel& root)
        : OfferCard(std::move(shown), OfferKind::PopUpRubies), rootPanel(root) {}

private:
    void OnBought() override { rootPanel.Close(); }

    Panel& rootPanel;
};

// The starter pack as the ruby pages carry it. It removes itself once bought.
class StarterPackCard : public OfferCard {
public:
    StarterPackCard();

private:
    void Awake() override;
    void OnBought() override { GetNode().Destroy(); }
};

// The right kind of card for a product of the catalogue.
Node& AddShopCard(Node& parent, const std::string& productId);

}  // namespace zestora
