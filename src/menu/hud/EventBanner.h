// An event restaurant's banner: locked with the time until it opens, then open with the time that is left.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "menu/hub/EventWindow.h"

namespace zestora {

class KitButton;
class Text;

class EventBanner : public Component {
public:
    explicit EventBanner(EventWindow eventWindow) : window(eventWindow) {}

    // "72:00:00": hours do not wrap at a day.
    static std::string ConvertTime(int seconds);

private:
    void Awake() override;
    void Start() override;
    void ShowLocked(bool locked);
    Task UpdateEvent(bool isOpen);

    EventWindow window;
    KitButton* button = nullptr;
    Node* cloth = nullptr;
    Node* lock = nullptr;
    Text* countDown = nullptr;
};

}  // namespace zestora
