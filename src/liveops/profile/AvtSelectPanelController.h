// The profile: a tab of avatars, a tab of frames, the player's name, and signing in or out.
#pragma once

#include "foundation/kit/Panel.h"

namespace zestora {

class TextField;
class Tooltip;

class AvtSelectPanelController : public Panel {
public:
    void OnHide() override;

    // The avatar, the frame or the name was changed.
    Signal<> onChanged;

private:
    // What the two tabs differ in.
    struct Collection {
        const char* name;
        int count;
        Vec2 cardSize;
        bool (*isUnlocked)(int id);
        bool (*isChosen)(int id);
        void (*choose)(int id);
        std::string (*picture)(int id);
        Phrase (*howToUnlock)(int id);
    };

    static const Collection kAvatars;
    static const Collection kFrames;

    void Build() override;
    void Update() override;
    void ShowCollection(const Collection& collection);
    void AddCard(const Collection& collection, int id);
    void OnClickCard(const Collection& collection, int id, const Node& card);
    void FinishNameEdit();
    void LoginFB();
    void SignOutFb();

    Node* portrait = nullptr;
    Node* cards = nullptr;
    TextField* userName = nullptr;
    Tooltip* tooltip = nullptr;
    bool hadFocus = false;
};

}  // namespace zestora
