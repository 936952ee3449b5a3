// The chest that closes a range of levels, with its count of keys. Main and event maps give it their own rules.
#pragma once

#include "engine/scene/Component.h"
#include "menu/levels/LevelRange.h"

namespace zestora {

class LevelMap;
class Rig;
class Text;

class KeyChest : public Component {
public:
    virtual void OnClickBox() = 0;
    bool IsFull() const { return range.IsFull(); }

protected:
    KeyChest(LevelMap& levelMap, LevelRange closedRange) : range(closedRange), map(levelMap) {}

    void Awake() override;
    // A full chest hops and shines.
    void ShowKeys(int keys);
    // Plays the opening, once, while the map is held still. Then the chest is destroyed and `onOpened` runs.
    void OpenChest(Callback onOpened);

    const LevelRange range;
    Rig* keySkeleton = nullptr;

private:
    LevelMap& map;
    Rig* boxSkeleton = nullptr;
    Text* keyCountText = nullptr;
    Node* shine = nullptr;
    bool hasClickOpenBox = false;
};

}  // namespace zestora
