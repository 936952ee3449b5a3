// The side menu that unrolls from the top-right button. The button wears a dot while any entry does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/text/Language.h"
#include "menu/hud/TapGuard.h"

namespace zestora {

class KitButton;

class SandwichPanelController : public Component {
public:
    struct Entry {
        std::string name;
        std::string picture;
        Phrase caption;
        Callback open;
        std::function<bool()> hasNews;  // asked a few times a second
        double tapGuard = 0.15;
    };

    // Below those added before.
    void Add(Entry entry);
    void OnClickSandwichBtn();

private:
    struct Row {
        KitButton* button;
        std::function<bool()> hasNews;
    };

    void Awake() override;
    void Start() override { Run(DisplaySanwichNotify()); }
    Task DisplaySanwichNotify();

    KitButton* sandwichBtn = nullptr;
    Node* tray = nullptr;
    Node* board = nullptr;
    std::vector<Row> rows;
    TapGuard guard;
    bool isSandwichOpen = false;
};

}  // namespace zestora
