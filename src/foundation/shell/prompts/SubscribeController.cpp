/*
 * Shows a menu button while the newsletter is on offer, and a prompt in which a consent box
 * governs the send button. Each change of the box runs ToggleValueChange, which copies its state
 * to the button; a press then opens the sign-up page.
 */
#include "foundation/shell/prompts/SubscribeController.h"

#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/Links.h"

namespace zestora {

namespace {

constexpr int kUnlockLevel = 7;
constexpr float kButtonSide = 124;

}  // namespace

void SubscribeController::Awake() {
    Kit::IconButton(
        GetNode().Sized(Vec2(kButtonSide)), "Subscribe", Kit::Tone::Blue, "icons/mail", {},
        [this] { OnClickSubscribe(); }, kButtonSide)
        .SetCaption(Tr("newsletter_button"));
}

void SubscribeController::Start() {
    DataController& data = DataController::Instance();
    // Decided once, at Start: the level's state must be above 0 and the player not yet subscribed.
    // A later change needs its own call to SetSubscribeBtnActive.
    SetSubscribeBtnActive(!data.Subcribed() && data.GetLevelState(1, kUnlockLevel) > 0);
}

void SubscribeController::OnClickSubscribe() { SpawnPanel<SubscribePanelController>(); }

void SubscribePanelController::ToggleValueChange() { sendGiftBtn->SetAvailable(toggle->IsOn()); }

void SubscribePanelController::OnClickUrl() { OpenPrivacyPolicy(); }

void SubscribePanelController::OnClickSendGift() {
    // Consent is checked again here, so a direct call does not get round the box.
    if (toggle->IsOn()) OpenNewsletterPage();
}

void SubscribePanelController::Build() {
    Node& body = Frame(Tr("newsletter_title"), {1180, 720}, Kit::Tone::Purple);
    Kit::Showcase(body, "icons/gift", {-350, 120}, 220);
    Kit::Sway(Kit::Icon(body, "icons/mail", {-265, 40}, 140).GetNode().Rotated(-14));
    Kit::Label(body, Tr("newsletter_text"), {170, 130}, {660, 250}, Kit::Ink(40));

    Node& consent = Kit::Box(body, "kit/inset", {0, -95}, {1040, 116}).GetNode();
    // The callback uses sendGiftBtn, which is assigned further down, so the box must not change
    // before Build has ended.
    toggle = &Kit::Checkbox(consent, "Consent", {-452, 0}, [this](bool) { ToggleValueChange(); });
    Kit::Label(consent, Tr("newsletter_consent"), {50, -2}, {880, 96}, Kit::Ink(32, Align::Left));

    Node& buttons = Kit::Row(body, {0, -238}, 40);
    Kit::TextButton(buttons, "PrivacyPolicy", Kit::Tone::Blue, Tr("newsletter_privacy"), {}, OnClickUrl, {460, 116});
    sendGiftBtn = &Kit::TextButton(buttons, "SendGift", Kit::Tone::Green, Tr("newsletter_send"), {},
                                   [this] { OnClickSendGift(); }, {460, 116})
                       .SetAvailable(false);
}

}  // namespace zestora
