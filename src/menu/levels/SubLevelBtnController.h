// One of the three pass markers on a level's card: the first, second or third win, and whether it brings the key.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

class Sprite;

class SubLevelBtnController : public Component {
public:
    explicit SubLevelBtnController(int winNumber) : win(winNumber) {}

    void Init(bool isActive, bool isKey);

private:
    void Awake() override;

    int win;
    Sprite* level = nullptr;
    std::vector<Sprite*> stars;
    Node* key = nullptr;
};

}  // namespace zestora
