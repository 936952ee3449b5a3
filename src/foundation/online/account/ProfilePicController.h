// Shows the signed-in player's picture over its node's rectangle, and a plain portrait until there is one.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace zestora {

class Sprite;

class ProfilePicController : public Component {
public:
    // Keeps a downloaded picture as "profile_pic.png" in the data folder. Bytes that are no picture are logged.
    static void CachePicture(std::string_view bytes);
    static void DeleteCachedPicture();

    // False when no readable picture is cached.
    bool LoadProfilePicture();

private:
    void Awake() override;
    void OnEnable() override;
    Task ShowWhenCached();

    Sprite* profilePic = nullptr;
};

}  // namespace zestora
