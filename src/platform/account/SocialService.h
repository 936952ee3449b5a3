// The social service's two requests. Callbacks run on the main thread in a later frame and get nothing on a failure.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zestora::SocialService {

using Done = std::function<void(std::optional<std::string>)>;

// Gives an access token. The stand-in knows people by name alone.
void LogIn(const std::string& name, const std::string& permission, Done done);
// Gives the bytes of the player's picture.
void FetchPicture(const std::string& accessToken, Done done);

}  // namespace zestora::SocialService
