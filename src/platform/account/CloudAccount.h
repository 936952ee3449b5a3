// The authentication service, and the signed-in user's node of the cloud database.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "platform/http/HttpMessages.h"

namespace zestora {

class CloudAccount : public Component, public Singleton<CloudAccount> {
public:
    enum class NodeState { Unknown, Empty, Filled };

    // Signs out whoever was signed in. The answer to an earlier call that is still under way is dropped.
    void SignIn(const std::string& accessToken, std::function<void(bool succeeded)> done);
    // Empty while nobody is signed in.
    const std::string& UserId() const { return userId; }

    void ReadNode(std::function<void(NodeState state, const std::string& json)> done);
    // One write travels at a time, so that an older one never lands on a newer; of those waiting only the last is
    // sent. A write that fails is not repeated.
    void WriteNode(std::string json);

private:
    HttpRequest NodeRequest() const;
    void SendWaitingWrite();

    std::string userId;
    std::string idToken;
    int signInCount = 0;
    std::optional<std::string> waitingWrite;
    bool isWriting = false;
};

}  // namespace zestora
