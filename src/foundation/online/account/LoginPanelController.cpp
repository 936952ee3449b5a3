/*
 * Offers the sign-in and pays its reward, as one panel with two layouts selected by kind. In the
 * prompt, the stored login type decides between a log-in and a log-out button, and both hand over
 * to DatabaseController once the panel has closed. The reward layout leads to OnClickClaim, which
 * pays into the save and marks the reward as claimed. That mark also removes the gift from later
 * prompts.
 */
#include "foundation/online/account/LoginPanelController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/FirebaseServiceController.h"
#include "foundation/online/LoginType.h"
#include "foundation/online/account/DatabaseController.h"
#include "foundation/ports/MenuHud.h"

namespace zestora {
namespace {

// The icons and cards are drawn from these two values and OnClickClaim pays the same ones, so a
// change here keeps the promise and the payment equal.
constexpr int kRewardRubies = 50;
constexpr int kRewardEnergyMinutes = 30;
const Vec3 kRewardOrigin{0, 0, -1};
// Both layouts use a frame 700 high, which lets them share this place.
const Vec2 kButtonPlace{0, -225};
const Vec2 kWideButton{480, 116};

std::vector<RewardEntry> SignInReward() {
    return Reward{.rubies = kRewardRubies, .energyMinutes = kRewardEnergyMinutes}.Entries();
}

bool HasClaimedReward() { return DataController::Instance().GetGameData().hasClaimLoginReward != 0; }

}  // namespace

void LoginPanelController::OnClickLogIn() {
    if (Close()) DatabaseController::Instance().LoginWithFaceBook();
}

void LoginPanelController::OnClickLogOut() {
    if (Close()) DatabaseController::Instance().LogOutFacebook();
}

void LoginPanelController::OnClickClaim() {
    // Close comes first, so the panel goes away even when the reward was claimed before; the flag
    // then prevents a second payment.
    if (!Close() || HasClaimedReward()) return;
    DataController& data = DataController::Instance();
    MenuHud* hud = Find<MenuHud>();
    // The payment does not depend on the HUD. Where none is found, only its effects are left out.
    if (hud) hud->IncreaseGem(kRewardOrigin, kRewardRubies);
    // The mark and both payments are made before SaveData, so that the save written there holds
    // the reward together with the record that it was paid.
    data.GetGameData().hasClaimLoginReward = 1;
    data.SetRuby(data.Ruby() + kRewardRubies);
    data.AddUnlimitedEnergy(kRewardEnergyMinutes);
    data.SaveData(true);
    if (hud) hud->PlayUnlimitedEnergyEffect();
    FirebaseServiceController::Instance().TrackingEarnRuby("reward", kRewardRubies);
}

void LoginPanelController::Build() { kind == Kind::Prompt ? BuildPrompt() : BuildReward(); }

void LoginPanelController::BuildPrompt() {
    Node& body = Frame(Tr("account_prompt_title"), {1180, 700}, Kit::Tone::Blue);
    const bool isSignedIn = StoredLoginType() == LoginType::Facebook;
    // Someone who claimed the reward and then signed out gets the prompt without a gift.
    const bool offersReward = !isSignedIn && !HasClaimedReward();

    Node& window = Kit::Box(body, "kit/card_blue", {-320, 60}, {400, 390}).GetNode();
    Node& inside = window.AddChild("Inside", {0, 4}).Sized(390, 374);
    // Keeps the showcase within the inner rectangle, which is 10 narrower and 16 lower than the
    // box around it.
    inside.clips = true;
    Kit::Showcase(inside, "account/cloud", {0, 6}, 320);

    const Phrase text = isSignedIn ? Tr("account_signed_in_text") : Tr("account_prompt_text");
    // With a gift, the text moves up from 60 to 170 and its height halves from 340 to 170, making
    // room for the box below, which is 204 high.
    Kit::Label(body, text, {205, offersReward ? 170 : 60}, {600, offersReward ? 170 : 340}, Kit::Ink(36));
    if (offersReward) {
        Node& gift = Kit::Box(body, "kit/inset", {205, -32}, {600, 204}).GetNode();
        Kit::Label(gift, Tr("account_prompt_gift"), {-165, 0}, {220, 160}, Kit::Ink(32, Align::Centre, Kit::kAccent));
        Kit::RewardIcons(gift, SignInReward(), {115, 8}, 340, 136);
    }

    if (isSignedIn) {
        Kit::TextButton(
            body, "LogOut", Kit::Tone::Red, Tr("account_sign_out"), kButtonPlace, [this] { OnClickLogOut(); },
            kWideButton);
    } else {
        Kit::TextButton(
            body, "LogIn", Kit::Tone::Green, Tr("account_sign_in"), kButtonPlace, [this] { OnClickLogIn(); },
            kWideButton)
            .SetPulsing(true);
    }
}

void LoginPanelController::BuildReward() {
    openSound = "sfx/reward";
    Kit::Rays(Backdrop(), {}, 1900);
    Node& body = Frame(Tr("account_reward_title"), {900, 700}, Kit::Tone::Gold);
    Kit::Label(body, Tr("account_reward_text"), {0, 205}, {760, 100}, Kit::Ink(36));
    Kit::RewardCards(body, SignInReward(), {0, 0}, 760, {230, 280});
    Kit::Sparkles(body, {}, {620, 300});
    Kit::TextButton(body, "Claim", Kit::Tone::Green, Tr("claim"), kButtonPlace, [this] {
        OnClickClaim();
    }).SetPulsing(true);
}

}  // namespace zestora
