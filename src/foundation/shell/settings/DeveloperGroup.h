// The testers' tools beside the settings. Its few words are not translated.
#pragma once

#include "engine/scene/Component.h"

namespace zestora {

class Text;
class TextField;

class DeveloperGroup : public Component {
public:
    void PlayAnyLevel();
    void ResetFlashSale();

private:
    void Awake() override;
    void OnEnable() override;

    TextField* ChapterInf = nullptr;
    TextField* LevelInf = nullptr;
    Text* type_user = nullptr;
};

}  // namespace zestora
