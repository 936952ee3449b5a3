// The machine that the game runs on: who it is, whether it is online, and the few things it can do for the game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace zestora {

enum class TrackingConsent { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class Device : public Component, public Singleton<Device> {
public:
    // Off the desktop (in tests and tools) URLs and vibrations are only noted.
    Device(std::string version, bool isOnDesktop);

    // Made at random on the first start and kept in the preferences.
    const std::string& UniqueId() const { return uniqueId; }
    std::string Model() const;
    std::string PlatformName() const;
    const std::string& AppVersion() const { return appVersion; }

    bool IsReachable() const { return reachable; }
    void SetReachable(bool isReachable) { reachable = isReachable; }

    // Hands a web page, a mail draft or a store page to the system. Any other kind of URL is refused and logged,
    // since some come from servers and the system would run whatever handles it.
    bool OpenUrl(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    // Rumbles the first device that can.
    void Vibrate();
    int VibrationCount() const { return vibrations; }

    // A desktop has no advertising identifier.
    std::string AdvertisingId() const { return {}; }

private:
    void Awake() override;

    std::string appVersion;
    bool onDesktop;
    std::string uniqueId;
    bool reachable = true;
    std::vector<std::string> openedUrls;
    int vibrations = 0;
    std::shared_ptr<void> haptic;
};

}  // namespace zestora
