// A level on the map: a cake with its number, the stars won on it, and its key.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class LevelMap;
class Rig;

enum class LevelStanding { Passed, Current, Locked };

struct LevelMarks {
    int stars = 0;
    int starPlaces = 3;
    bool showsKey = false;
    bool isExtraJob = false;  // a badge takes the place of the stars
};

class LevelBtnController : public Component {
public:
    LevelBtnController(LevelMap& map, int levelId, LevelStanding levelStanding, LevelMarks levelMarks)
        : index(levelId), levelSelector(map), standing(levelStanding), marks(levelMarks) {}

    // The tap. A locked level only shakes.
    virtual void OnSelectLevel();
    void OnFocus();
    void OnLostFocus();
    Node& KeyPlace() const { return *keyPlace; }

    const int index;

protected:
    Node& Cake() const;

private:
    void Awake() override;
    void Start() override;
    void FinishSetUp();

    LevelMap& levelSelector;
    LevelStanding standing;
    LevelMarks marks;
    Rig* cake = nullptr;
    Node* focusFrame = nullptr;
    Node* keyPlace = nullptr;
    Rig* key = nullptr;
};

}  // namespace zestora
