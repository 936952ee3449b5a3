/*
 * Signs a user in, then reads and writes that user's node with the id and token from the answer.
 * `signInCount` tells the newest sign-in from older ones, while `waitingWrite` and `isWriting`
 * form a queue with one place behind the write under way. A node request takes the id and token
 * that are current when it is built.
 */
#include "platform/account/CloudAccount.h"

#include "platform/ServiceSettings.h"
#include "platform/backend/Protocol.h"
#include "platform/http/HttpClient.h"
#include "platform/http/ReadAnswer.h"
#include "platform/http/Url.h"

namespace zestora {
namespace {

const std::string& Server() { return ServiceSettings::Instance().Values().serverUrl; }

bool IsEmptyNode(std::string_view json) {
    // For text of nothing but blanks and line ends, find_last_not_of gives npos, and npos + 1
    // wraps to 0: an empty view.
    return json.substr(0, json.find_last_not_of(" \r\n") + 1) == Protocol::kEmptyNode;
}

}  // namespace

void CloudAccount::SignIn(const std::string& accessToken, std::function<void(bool)> done) {
    userId.clear();
    idToken.clear();
    waitingWrite.reset();
    const auto onAnswer = [this, done, number = ++signInCount](const HttpResponse& response) {
        // If a second call follows the first, the first carries 1 while the count stands at 2, so
        // its answer ends here and its `done` is not called.
        if (number != signInCount) return;
        const auto user = ReadAnswer<Protocol::SignedInUser>(response, "The sign-in");
        if (user) {
            userId = user->userId;
            idToken = user->idToken;
        }
        done(user.has_value());
    };
    const std::string body = ToJson(Protocol::SocialCredential{accessToken});
    HttpClient::Instance().PostJson(Server() + Protocol::kSignInPath, body, Guard(onAnswer));
}

void CloudAccount::ReadNode(std::function<void(NodeState, const std::string&)> done) {
    HttpClient::Instance().Send(NodeRequest(), [done](const HttpResponse& response) {
        if (response.Succeeded()) {
            return done(IsEmptyNode(response.body) ? NodeState::Empty : NodeState::Filled, response.body);
        }
        Log::Info("Reading the cloud node failed: {}", response.ErrorText());
        done(NodeState::Unknown, {});
    });
}

void CloudAccount::WriteNode(std::string json) {
    if (userId.empty()) return;
    waitingWrite = std::move(json);
    SendWaitingWrite();
}

HttpRequest CloudAccount::NodeRequest() const {
    return {.url = Server() + Protocol::kNodePath + EscapeForUrl(userId), .bearerToken = idToken};
}

void CloudAccount::SendWaitingWrite() {
    if (isWriting || !waitingWrite) return;
    isWriting = true;
    HttpRequest request = NodeRequest();
    request.method = "PUT";
    // Emptied before sending, so that a WriteNode during the request can fill it again. With A
    // under way, B and then C leave only C for the next round.
    request.body = *std::exchange(waitingWrite, std::nullopt);
    const auto onAnswer = [this](const HttpResponse& response) {
        if (!response.Succeeded()) Log::Info("Writing the cloud node failed: {}", response.ErrorText());
        // Cleared after a failure too, or no later write could leave.
        isWriting = false;
        SendWaitingWrite();
    };
    HttpClient::Instance().Send(std::move(request), Guard(onAnswer));
}

}  // namespace zestora
