// Controls that hold a choice: tabs, the switch, the tick box, the text field and the scrolling list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "foundation/kit/KitButton.h"

namespace zestora {

class TabBar : public Component {
public:
    struct Tab {
        std::string name;
        Phrase label;
        std::string icon;
    };

    TabBar(std::vector<Tab> tabList, Vec2 sizeOfTab) : tabs(std::move(tabList)), tabSize(sizeOfTab) {}

    int Selected() const { return selected; }
    // Only changes the look; a tap on another tab also calls onSelect.
    void Select(int index);
    KitButton& TabButton(int index) const { return *buttons.at(index); }

    std::function<void(int index)> onSelect;

private:
    void Awake() override;

    std::vector<Tab> tabs;
    Vec2 tabSize;
    std::vector<KitButton*> buttons;
    std::vector<Sprite*> plates;
    int selected = 0;
};

// A two-position slider with an "On" and an "Off" label; a tap throws it.
class SliderController : public Toggle {
public:
    void SetSlideValue(bool isOn);

private:
    void Awake() override;
    void OnValueChanged(bool isOn);

    Sprite* backgroundSlider = nullptr;
    Sprite* handle = nullptr;
    Text* status = nullptr;
};

namespace Kit {

TabBar& Tabs(Node& parent, Vec2 at, std::vector<TabBar::Tab> tabs, std::function<void(int)> onSelect,
             Vec2 tabSize = {320, 100});
SliderController& Switch(Node& parent, std::string name, Vec2 at, std::function<void(bool)> onChanged);
Toggle& Checkbox(Node& parent, std::string name, Vec2 at, std::function<void(bool)> onChanged);
TextField& Field(Node& parent, std::string name, Phrase placeholder, Vec2 at, float width, int maxLetters = 32);
// Add sized children to its Content(): they run down in `columns` columns, or to the right in a ScrollRow.
ScrollView& ScrollList(Node& parent, std::string name, Vec2 at, Vec2 size, float gap = 16, int columns = 1);
ScrollView& ScrollRow(Node& parent, std::string name, Vec2 at, Vec2 size, float gap = 20);

}  // namespace Kit

}  // namespace zestora
