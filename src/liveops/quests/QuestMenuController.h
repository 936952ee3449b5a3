// The quest button of the main menu, with its lock and dots. It also replays the progress made since the last visit.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace zestora {

class KitButton;

class QuestMenuController : public Component {
public:
    // No panel opens while the menu is paying out a level.
    explicit QuestMenuController(std::function<bool()> menuIsRewarding) : isRewarding(std::move(menuIsRewarding)) {}

    void OnClickQuestBtn();

private:
    void Awake() override;
    void Start() override { Run(Begin()); }

    Task Begin();
    Task DisplayQuestIcon();
    Task ShowNotices();
    void DisplayQuestTutorial();

    std::function<bool()> isRewarding;
    KitButton* questBtn = nullptr;
    Node* lockLevel = nullptr;
    Node* questCompletedNoti = nullptr;
    std::optional<double> clickTimeStamp;
};

}  // namespace zestora
