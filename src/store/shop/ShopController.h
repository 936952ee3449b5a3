// The shop window of a menu or level scene, with its page of boosters for rubies and its page of rubies for money.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class TabBar;

enum class ShopPage { Boosters = 2, Rubies = 3 };

class ShopController : public Panel, public Singleton<ShopController> {
public:
    void OpenShopPanel(ShopPage page);
    // Opens without a sound, or only turns the page.
    void Init(ShopPage page);
    void OnClickItemPanel() { Init(ShopPage::Boosters); }
    void OnClickRubyPanel() { Init(ShopPage::Rubies); }
    // Swaps the ruby page for the one with every offer.
    void OnClickMore();
    void OnHide() override;

    // Runs once, after the next close. In a level it is dropped when the player's rubies have changed since the scene
    // began, so that a chain of offers ends with a purchase.
    Callback onShopClose;

private:
    void Build() override;
    void Start() override;
    void OnClosed();

    TabBar* tabs = nullptr;
    Node* pages = nullptr;
    Node* itemPanel = nullptr;
    Handle<Node> rubyPanel;
    int tmpRuby = 0;
};

}  // namespace zestora
