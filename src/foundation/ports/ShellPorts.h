// What the title screen and the settings need of other features.
#pragma once

namespace zestora {

class PlayerAccount {
public:
    virtual ~PlayerAccount() = default;

    virtual void LoginWithFaceBook() = 0;
    virtual void LogOutFacebook() = 0;
    // The pop-up that offers to keep the progress in the cloud.
    virtual void OpenSignInPrompt() = 0;
};

class GiftCodeEntry {
public:
    virtual ~GiftCodeEntry() = default;
    virtual void OpenGiftCodePanel() = 0;
};

// Asked once by the Play button, after the save has been loaded.
class GoldPassStartUp {
public:
    virtual ~GoldPassStartUp() = default;
    virtual void LoadDataGoldPass() = 0;
};

}  // namespace zestora
