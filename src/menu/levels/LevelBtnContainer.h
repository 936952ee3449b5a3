// One shelf of the level map, with three places for levels or the key box.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class LevelBtnController;

class LevelBtnContainer : public Component {
public:
    explicit LevelBtnContainer(int rowNumber) : row(rowNumber) {}

    // A new, empty node on the shelf; `place` counts from 0 at the left.
    Node& AddPlace(int place) const;
    LevelBtnController* GetLevelBtn(int id) const;

private:
    void Awake() override;

    int row;
};

}  // namespace zestora
