// What the menu needs of the event restaurants and the seasons.
#pragma once

namespace zestora {

class Node;
struct MenuSlots;

class MenuEvents {
public:
    virtual ~MenuEvents() = default;

    // While the menu is built, before the event banners read their windows.
    virtual void AddToMenu(Node& root, const MenuSlots& slots) = 0;
    // This week's last level is won and the box after it opened.
    virtual bool IsEventCompleted(int chapter) const = 0;
    virtual void OpenEventLevelMap(int chapter) = 0;
    virtual void ShowEventIntro(int chapter, int unlimitedEnergyMinutes, int itemCount) = 0;
};

}  // namespace zestora
