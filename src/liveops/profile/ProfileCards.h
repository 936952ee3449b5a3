// The cards of the profile's two tabs. A tap chooses what a card shows, or says how it is unlocked.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/text/Language.h"

namespace zestora {

class Tooltip;

class ProfileCard : public Component {
public:
    ProfileCard(int shownId, Tooltip& bubble, Callback whenChosen)
        : id(shownId), tooltip(bubble), onChosen(std::move(whenChosen)) {}

    void OnClick();

protected:
    virtual bool IsUnlocked() const = 0;
    virtual void Choose() const = 0;
    virtual Phrase HowToUnlock() const = 0;
    void SetUpData(const char* kind, Vec2 size, const std::string& picture, bool isChosen);
    void ShowToolTip(double seconds) const;

    int id;

private:
    Tooltip& tooltip;
    Callback onChosen;
};

class AvtSelectElement : public ProfileCard {
public:
    using ProfileCard::ProfileCard;

private:
    void Awake() override;
    bool IsUnlocked() const override;
    void Choose() const override;
    Phrase HowToUnlock() const override;
};

class FrameElement : public ProfileCard {
public:
    using ProfileCard::ProfileCard;

    // True while the frame is locked.
    bool IsShowInfo() const { return !IsUnlocked(); }
    // Says, unasked and after a moment, how the frame is unlocked.
    void ShowInfo();

private:
    void Awake() override;
    bool IsUnlocked() const override;
    void Choose() const override;
    Phrase HowToUnlock() const override;
};

}  // namespace zestora
