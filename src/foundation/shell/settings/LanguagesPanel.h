// Lists the game's languages and switches between them. The choice is kept for the next start.
#pragma once

#include <string>
#include <vector>
#include "foundation/kit/Panel.h"

namespace zestora {

class ScrollView;
class Sprite;

class LanguagesPanel : public Panel {
public:
    static void RestoreLanguage();

    void OnShow() override;

private:
    struct Choice {
        std::string language;
        Sprite* card;
        Node* tick;
    };

    void Build() override;
    void Update() override;
    void Choose(const std::string& language);
    void MarkCurrent();

    std::vector<Choice> toggles;
    ScrollView* list = nullptr;
    float targetScrollValue = 0;
    bool isScrolled = false;
};

}  // namespace zestora
