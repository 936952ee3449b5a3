/*
 * Gives the game its device identifier, the system's names, and a way to open addresses and to
 * rumble, through SDL and uname. Awake settles the identifier and needs the preferences loaded by
 * then. Accepted addresses and vibrations are noted in every case, but reach the system only on a
 * desktop.
 */
#include "platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <random>

#include "engine/core/Log.h"
#include "platform/Preferences.h"

namespace zestora {
namespace {

constexpr const char* kDeviceIdKey = "device_id";
constexpr float kRumbleStrength = 0.75f;
constexpr Uint32 kRumbleMilliseconds = 300;
constexpr std::array<std::string_view, 4> kOpenableSchemes{"https://", "http://", "mailto:", "market://"};

// Not from the game's seeded numbers: two installations must differ even when they are given the same seed.
std::string NewDeviceId() {
    std::random_device entropy;
    // Each number is padded to eight hex digits, so the id has 32 characters.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::shared_ptr<void> OpenRumbleDevice() {
    // The haptic subsystem is started only if it is not running yet. A failure here or in opening
    // gives null, and Vibrate then does without.
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    if (device == nullptr) return nullptr;
    SDL_HapticRumbleInit(device);
    // SDL_HapticClose stays attached when this becomes a shared_ptr<void>, so the last owner
    // closes the device.
    return std::shared_ptr<SDL_Haptic>(device, SDL_HapticClose);
}

}  // namespace

Device::Device(std::string version, bool isOnDesktop) : appVersion(std::move(version)), onDesktop(isOnDesktop) {}

void Device::Awake() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.GetString(kDeviceIdKey).empty()) preferences.SetString(kDeviceIdKey, NewDeviceId());
    uniqueId = preferences.GetString(kDeviceIdKey);
}

std::string Device::Model() const {
    utsname system{};
    return ::uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : PlatformName();
}

std::string Device::PlatformName() const { return SDL_GetPlatform(); }

bool Device::OpenUrl(const std::string& url) {
    // The comparison is case-sensitive, so a scheme in capitals is refused.
    if (std::ranges::none_of(kOpenableSchemes, [&url](std::string_view scheme) { return url.starts_with(scheme); })) {
        Log::Error("\"{}\" is not a web, mail or store address and is not opened", url);
        return false;
    }
    // Noted before the system is asked, so an address that then fails to open is listed too.
    openedUrls.push_back(url);
    if (!onDesktop || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warn("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

void Device::Vibrate() {
    ++vibrations;
    // Opened at the first vibration; after a failure, each later one tries again.
    if (onDesktop && !haptic) haptic = OpenRumbleDevice();
    if (haptic) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic.get()), kRumbleStrength, kRumbleMilliseconds);
}

}  // namespace zestora
