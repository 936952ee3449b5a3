/*
 * Runs a sign-in as a chain of asynchronous steps, each callback starting the next, with failures
 * ending in Abandon. The steps share activeLoadingPanel, which marks a sign-in as under way, and
 * attempt, a counter that IfStillCurrent notes when a step begins and compares when the answer
 * arrives. Raising the counter therefore drops the answers still awaited. The stored login type
 * ties the chain to the uploads: it becomes Guest once the social log-in succeeds and Facebook
 * when the merge is settled, and PostData goes by it.
 */
#include "foundation/online/account/DatabaseController.h"

#include "engine/core/Log.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/SystemPanel.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/AccountAlert.h"
#include "foundation/online/account/AccountKeys.h"
#include "foundation/online/account/ProfilePicController.h"
#include "foundation/online/account/SignInOverlay.h"
#include "foundation/online/account/SignInSheet.h"
#include "platform/account/CredentialStore.h"
#include "platform/account/SocialService.h"

namespace zestora {
namespace {

constexpr const char* kReadPermission = "public_profile";

}  // namespace

void DatabaseController::LoginWithFaceBook() {
    // The overlay's handle doubles as the busy flag: a second call while an overlay is up does
    // nothing.
    if (activeLoadingPanel) return;
    // However it ends, a sign-in reads the save back from its file. The save time stays, since the merge weighs it.
    DataController& game = DataController::Instance();
    game.SaveData(game.GetGameData());
    // The overlay has to exist before the sheet can answer, because OnNameGiven calls into it.
    SpawnLoadingOverlay();
    SpawnAboveScenes<SignInSheet>(Guard([this](const std::optional<std::string>& name) { OnNameGiven(name); }));
}

void DatabaseController::OnNameGiven(const std::optional<std::string>& name) {
    if (!name) return Abandon();
    activeLoadingPanel->ShowProgress();
    SocialService::LogIn(*name, kReadPermission, IfStillCurrent([this](const auto& token) { OnLoggedIn(token); }));
}

void DatabaseController::OnLoggedIn(const std::optional<std::string>& accessToken) {
    if (!accessToken) return Abandon();
    // Raised before the sign-in below is wrapped, so that its answer carries the new number. If
    // attempt goes from 3 to 4, a picture requested at 3 for the former account is dropped, while
    // the authentication begun at 4 goes through.
    ++attempt;
    // Clears the copy read by an earlier sign-in, so that ProgressAfterLogin cannot write it out
    // for this account.
    data = {};
    ProfilePicController::DeleteCachedPicture();
    StoreLoginType(LoginType::Guest);
    Preferences& preferences = Preferences::Instance();
    // Only the key's presence counts here, not its value. Without the key nothing is set, and this
    // sign-in asks for no notice.
    if (preferences.HasKey(kAccountChangedKey)) preferences.SetInt(kAccountChangedKey, 1);
    preferences.Save();
    // The token is copied into the step, since the parameter is only a reference and the answer
    // may come after this call has returned.
    const auto next = [this, token = *accessToken](bool succeeded) { OnAuthenticated(succeeded, token); };
    CloudAccount::Instance().SignIn(*accessToken, IfStillCurrent(next));
}

void DatabaseController::OnAuthenticated(bool succeeded, const std::string& accessToken) {
    if (!succeeded) return Abandon();
    // Kept only once the authentication has accepted it. ResumeSignIn and
    // GetFacebookProfilePicture read it back from here.
    CredentialStore::Instance().Write(kAccessTokenKey, accessToken);
    GetData();
}

void DatabaseController::GetData() {
    CloudAccount::Instance().ReadNode(
        IfStillCurrent([this](auto state, const auto& json) { OnNodeRead(state, json); }));
}

void DatabaseController::OnNodeRead(CloudAccount::NodeState state, const std::string& json) {
    // An empty node has nothing to weigh, so the device's save becomes this user's. A failed read
    // or a refused copy must not take this branch: the login type would turn to Facebook, and the
    // next upload would replace a cloud copy that nobody has weighed.
    if (state == CloudAccount::NodeState::Empty) {
        ProgressAfterLogin(false);
    } else if (state == CloudAccount::NodeState::Filled && AcceptCloudCopy(json)) {
        Merge();
    } else {
        Log::Info("Cant download player data, use local one");
        Abandon();
    }
}

bool DatabaseController::AcceptCloudCopy(const std::string& json) {
    try {
        // Parsed into a local first, so that data is replaced only by a copy that belongs to the
        // signed-in user.
        auto copy = FromJson<DatabaseClient>(json);
        Require(copy.ClientID == CloudAccount::Instance().UserId(), "it is another user's");
        data = std::move(copy);
        return true;
    } catch (const RecordError& error) {
        Log::Warn("The cloud copy is not used: {}", error.what());
        return false;
    }
}

void DatabaseController::Merge() {
    DataController& game = DataController::Instance();
    game.LoadLocalData();
    // A copy from an older version lacks the newer kitchens, and would seem to be behind in upgrades.
    data.GameData->UpdateGameData({}, game.GetRestaurants());
    const MergeChoice choice = data.Choose(game.GetGameData());
    if (choice != MergeChoice::AskPlayer) return ProgressAfterLogin(choice == MergeChoice::TakeCloud);
    // The overlay makes way for the question. From here the alert's continue button settles the
    // merge; until it does, the login type stays Guest, as OnLoggedIn left it.
    DespawnLoadingOverlay();
    AccountAlert::Spawn(game.GetGameData(), *data.GameData);
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
    DataController& game = DataController::Instance();
    const std::string& userId = CloudAccount::Instance().UserId();
    // When the device's save is kept, this block is skipped and that save merely receives the user
    // id below.
    if (writeOver && data.GameData) {
        // Set before saving, so that the file already names its owner.
        data.GameData->userID = userId;
        // With the old save still in its file, the next run would upload that over the copy just chosen.
        if (!game.SaveData(*data.GameData)) return Abandon();
        Preferences::Instance().SetInt(kAvatarChoiceKey, kProfilePictureAvatar);
        Preferences::Instance().SetInt(kReloadGoldPassKey, 1);
    }
    // Choose compares this id with a cloud copy's ClientID at a later sign-in, to tell whether the
    // two come from the same player and their times can be compared.
    game.SaveUserID(userId);
    // Comes only after the chosen save is in place, because from here on PostData no longer treats
    // the player as a guest.
    StoreLoginType(LoginType::Facebook);
    game.PrepareGameData();
    DespawnLoadingOverlay();
}

void DatabaseController::Abandon() {
    // Drops whatever answer is still awaited. If the player gives up during the read of the node,
    // a late reply no longer reaches Merge.
    ++attempt;
    Preferences::Instance().DeleteKey(kAccountChangedKey);
    DataController::Instance().LoadData();
    DespawnLoadingOverlay();
}

void DatabaseController::SpawnLoadingOverlay() {
    activeLoadingPanel = SpawnAboveScenes<SignInOverlay>(Guard([this] { Abandon(); }));
}

void DatabaseController::DespawnLoadingOverlay() {
    // The member is emptied before Close runs, so anything that Close sets off already finds no
    // overlay. Without an overlay the call does nothing.
    if (const auto overlay = std::exchange(activeLoadingPanel, {})) overlay->Close();
}

void DatabaseController::LogOutFacebook() {
    // Raised first, so that a picture still being fetched for the leaving account is not cached
    // again after the deletion below.
    ++attempt;
    LevelDataController::Instance().lastestPassedLevel.reset();
    StoreLoginType(LoginType::Guest);
    Preferences::Instance().SetInt(kAccountChangedKey, 1);
    CredentialStore::Instance().Erase(kAccessTokenKey);
    ProfilePicController::DeleteCachedPicture();
}

void DatabaseController::ResumeSignIn() {
    DataController& game = DataController::Instance();
    if (!game.CanAuthenFirbase() || StoredLoginType() != LoginType::Facebook) return;
    // Cleared before the token is read, so that another call during the read does not start a
    // second sign-in.
    game.SetCanAuthenFirbase(false);
    const auto withToken = [this](const std::string& token) {
        if (!token.empty()) return PassiveLoginInFacebook(token);
        // Without a keyring the token lasted only for the last run. Nothing can be uploaded without it, so the player
        // is told once, by the account notice, that they are signed out.
        StoreLoginType(LoginType::Guest);
        Preferences::Instance().SetInt(kAccountChangedKey, kSignInNotKept);
        Preferences::Instance().Save();
    };
    CredentialStore::Instance().Read(kAccessTokenKey, IfStillCurrent(withToken));
}

void DatabaseController::PassiveLoginInFacebook(const std::string& accessToken) {
    // The save is not touched either way. A failure only turns the stored type to Guest, which
    // makes PostData return early.
    const auto onAnswer = [](bool succeeded) {
        Log::Debug("PassiveAuthen was {}.", succeeded ? "Success" : "Failded");
        if (!succeeded) StoreLoginType(LoginType::Guest);
    };
    CloudAccount::Instance().SignIn(accessToken, IfStillCurrent(onAnswer));
}

void DatabaseController::PostData() {
    CloudAccount& cloud = CloudAccount::Instance();
    const bool isGuest = Preferences::Instance().GetInt(kLoginTypeKey) == static_cast<int>(LoginType::Guest);
    // Neither test covers the other. During a sign-in there can be a user id while the type is
    // still Guest, and after a restart the stored type can say Facebook before this run has
    // obtained a user id.
    if (isGuest || cloud.UserId().empty()) return;
    const GameData& save = DataController::Instance().GetGameData();
    // The save's own time goes along as DateTime, which Choose later holds against the device's
    // SaveTime.
    cloud.WriteNode(ToJson(DatabaseClient{cloud.UserId(), save.SaveTime, save}));
}

void DatabaseController::GetFacebookProfilePicture() {
    // Wrapped before the token is read, so the attempt noted is that of the request. A change of
    // account during either wait, for the token or for the picture, drops the result.
    const auto cache = IfStillCurrent([](const std::optional<std::string>& bytes) {
        if (bytes) ProfilePicController::CachePicture(*bytes);
    });
    CredentialStore::Instance().Read(kAccessTokenKey, [cache](const std::string& token) {
        if (!token.empty()) SocialService::FetchPicture(token, cache);
    });
}

}  // namespace zestora
