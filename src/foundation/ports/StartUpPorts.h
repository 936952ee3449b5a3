// The features that DataController::PrepareGameData starts once the save is loaded, in this order. It runs again
// after a sign-in or a reset, so whatever must happen only once has to see to that itself.
#pragma once

namespace zestora {

class AdsStartUp {
public:
    virtual ~AdsStartUp() = default;
    virtual void InitAds() = 0;
};

class HintsStartUp {
public:
    virtual ~HintsStartUp() = default;
    virtual void InitiateGameEvent() = 0;
};

class QuestsStartUp {
public:
    virtual ~QuestsStartUp() = default;
    virtual void InitiateQuest() = 0;
};

class PurchasesStartUp {
public:
    virtual ~PurchasesStartUp() = default;
    virtual void AllowPurchaseProcessing() = 0;
};

// Also asked when the application quits.
class NotificationsStartUp {
public:
    virtual ~NotificationsStartUp() = default;
    virtual void SetUpNotification() = 0;
};

}  // namespace zestora
