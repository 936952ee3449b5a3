// The offer to go on with a level that would be lost: use a continue item, buy one for rubies, or watch a video for a
// smaller helping. It stops the game's time and takes the payment; the level applies the answer.
#pragma once

#include <functional>

#include "foundation/config/ItemType.h"
#include "foundation/kit/Panel.h"

namespace zestora {

class KitButton;
class OfferRotation;

struct ContinueAnswer {
    enum class Kind { Declined, Item, Video };

    Kind kind = Kind::Declined;
    int amount = 0;  // customers or seconds to add
};

class BuyOrWatchAdsItemPanel : public Panel {
public:
    using OnAnswer = std::function<void(ContinueAnswer)>;

    // `item` is Add_Customers, Add_Seconds or Second_Chance. `onAnswer` is called once.
    static BuyOrWatchAdsItemPanel& Spawn(ItemType item, bool canWatchAds, OnAnswer onAnswer);
    BuyOrWatchAdsItemPanel(ItemType item, bool canWatchAds, OnAnswer onAnswer);

    void OnClickUseItem();
    void OnClickBuyAndUseItem();
    void OnClickWatchAds();
    void OnHide() override;

private:
    struct Terms {
        Phrase title;
        Phrase description;
        Phrase videoDescription;
        int amount;
        int videoAmount;
    };

    static constexpr int kRubyPrice = 40;
    static Terms TermsOf(ItemType item);

    void Build() override;
    Node& AddChoice(Node& row, const char* card, Phrase description, float iconSide);
    void Start() override;
    void UpdateDisplay();
    void UpdateStock();
    void OnEarnReward();

    ItemType itemId;
    Terms terms;
    bool isVideoLeft;
    OnAnswer answer;
    OfferRotation* rotation = nullptr;
    Node* freeItem = nullptr;
    KitButton* useItem = nullptr;
    KitButton* buyItem = nullptr;
    KitButton* watchAds = nullptr;
};

}  // namespace zestora
