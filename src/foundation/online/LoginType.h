// Whether the player is signed in, as the preference "LOGIN_TYPE" holds it.
#pragma once

#include "platform/Preferences.h"

namespace zestora {

constexpr const char* kLoginTypeKey = "LOGIN_TYPE";

enum class LoginType { Facebook = 1, Guest = 2 };

inline LoginType StoredLoginType() {
    return static_cast<LoginType>(Preferences::Instance().GetInt(kLoginTypeKey, static_cast<int>(LoginType::Guest)));
}

inline void StoreLoginType(LoginType type) { Preferences::Instance().SetInt(kLoginTypeKey, static_cast<int>(type)); }

}  // namespace zestora
