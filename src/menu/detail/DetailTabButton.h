// One of the bookmarks on the left edge of the restaurant panel.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace zestora {

class Sprite;

class DetailTabButton : public Component {
public:
    DetailTabButton(std::string buttonName, std::string iconPicture, Phrase label, Callback action);

    void SetSelected(bool selected);
    void SetMarks(bool canUpgrade, bool canClaim);

private:
    void Awake() override;

    std::string name;
    std::string picture;
    Phrase caption;
    Callback onClick;
    Sprite* plate = nullptr;
    Node* slide = nullptr;
    Node* upgradeMark = nullptr;
    Node* claimMark = nullptr;
};

}  // namespace zestora
