// A card that rises from the bottom of the menu, fills its bar with a quest's new progress, and leaves for good.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class ProgressBar;
class Quest;

class QuestFloatUpNotification : public Component {
public:
    explicit QuestFloatUpNotification(const Quest& shown);

private:
    void Awake() override;
    Task Replay();
    void ShowCount(float count);

    const Quest& quest;
    // Copied, because the quest may be swapped while its notice shows.
    int from;
    int to;
    ProgressBar* progressBar = nullptr;
};

}  // namespace zestora
