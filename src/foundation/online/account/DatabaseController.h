// The player's account: signing in and out, the merge of the cloud copy with the device's save, and the uploads.
//
// A sign-in goes: the sheet, the social log-in, the authentication, the read of the node, the merge. The player counts
// as a guest until that merge is settled, so that nothing is uploaded over a cloud copy that has not been weighed,
// not even after a restart. Whatever fails on the way ends in the device's save being used.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/online/account/DatabaseClient.h"
#include "foundation/ports/CloudSave.h"
#include "platform/account/CloudAccount.h"

namespace zestora {

class SignInOverlay;

class DatabaseController : public Component, public Singleton<DatabaseController>, public CloudSave {
public:
    void LoginWithFaceBook();
    void LogOutFacebook();
    // For the main menu's start: a player who began this run signed in is signed in again, once and silently.
    void ResumeSignIn();
    void PassiveLoginInFacebook(const std::string& accessToken);

    void PostData() override;
    // Settles a merge and goes on to the first scene.
    void ProgressAfterLogin(bool writeOver);
    // The last copy read.
    const DatabaseClient& CloudCopy() const { return data; }

    // Requests the picture and caches it for every ProfilePicController.
    void GetFacebookProfilePicture();

private:
    // Wraps the next step so that it is dropped when the account has changed hands meanwhile.
    template <class Step>
    auto IfStillCurrent(Step step) {
        return Guard([this, step, begun = attempt](auto&&... results) {
            if (attempt == begun) step(results...);
        });
    }

    void OnNameGiven(const std::optional<std::string>& name);
    void OnLoggedIn(const std::optional<std::string>& accessToken);
    void OnAuthenticated(bool succeeded, const std::string& accessToken);
    void GetData();  // reads the signed-in user's node
    void OnNodeRead(CloudAccount::NodeState state, const std::string& json);
    bool AcceptCloudCopy(const std::string& json);
    void Merge();
    void Abandon();
    void SpawnLoadingOverlay();
    void DespawnLoadingOverlay();

    DatabaseClient data;
    Handle<SignInOverlay> activeLoadingPanel;
    int attempt = 0;
};

}  // namespace zestora
