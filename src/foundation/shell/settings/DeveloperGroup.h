// The testers' tools beside the settings. Its few words are not translated.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Text;
class TextField;

class DeveloperGroup : public Component {
public:
    static void CheatRuby1();
    static void RemoveRuby();
    static void CheatGold();
    static void RemoveGold();
    static void OnClickClearAllData();
    static void ResetFlashSale();
    void PlayAnyLevel();

private:
    void Awake() override;
    void OnEnable() override;

    TextField* ChapterInf = nullptr;
    TextField* LevelInf = nullptr;
    Text* type_user = nullptr;
};

}  // namespace zestora
