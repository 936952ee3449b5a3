// The paths and messages that the game and its backend exchange; docs/backend.md describes them.
#pragma once

#include <map>
#include <string>

#include "platform/storage/Record.h"

namespace zestora::Protocol {

constexpr const char* kConfigPath = "/api/config";
constexpr const char* kSocialLoginPath = "/social/login";
constexpr const char* kSocialPicturePath = "/social/me/picture";
constexpr const char* kSignInPath = "/api/auth/signin";
// The closing slash is part of the prefix: the route appends "*" directly, and the match removes
// only that star.
constexpr const char* kNodePath = "/api/nodes/";  // followed by the user id
constexpr const char* kEventLogPath = "/api/user/event";
constexpr const char* kGiftCodePath = "/api/giftcodev2/check";

// ReadNode answers with this JSON null for a node that has not been stored.
constexpr const char* kEmptyNode = "null";

// The optional tells a missing "values" from an empty one: an empty map is valid, an absent one is
// not.
struct ConfigAnswer {
    std::optional<std::map<std::string, std::string>> values;

    void Fields(RecordIo& io) { io("values", values); }
    void Validate() const { Require(values.has_value(), "there are no values"); }
};

// Has no Validate; LogInByName itself refuses an empty name, and it does not read the permission.
struct SocialLogin {
    std::string name;
    std::string permission;

    void Fields(RecordIo& io) {
        io("name", name);
        io("permission", permission);
    }
};

// The answer to a social log-in, and the request of a sign-in.
struct SocialCredential {
    std::string accessToken;

    void Fields(RecordIo& io) { io("accessToken", accessToken); }
    void Validate() const { Require(!accessToken.empty(), "there is no access token"); }
};

// The nesting gives the JSON its shape, {"data": {"url": "..."}}.
struct PictureAnswer {
    struct Data {
        std::string url;

        void Fields(RecordIo& io) { io("url", url); }
    } data;

    void Fields(RecordIo& io) { io("data", data); }
    void Validate() const { Require(!data.url.empty(), "there is no address"); }
};

// The userId is also the part of idToken before the dot, and it is the segment after kNodePath
// that ForOwnerOnly accepts with this token.
struct SignedInUser {
    std::string userId;
    std::string idToken;

    void Fields(RecordIo& io) {
        io("userId", userId);
        io("idToken", idToken);
    }
    void Validate() const { Require(!userId.empty() && !idToken.empty(), "there is no user"); }
};

}  // namespace zestora::Protocol
