/*
 * Sends the typed code to the server and switches one panel between two views, the entry form and
 * the refusal. The Redeem button and the field's submit lead to the same request. A success goes
 * to GetGiftPack, which can work without the panel; a refusal goes through GetGiftMessage to
 * ShowFailure, which activates one view and hides the other.
 */
#include "liveops/giftcodes/GiftCodePanelController.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/online/APIController.h"
#include "foundation/ports/MenuHud.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/SceneController.h"
#include "foundation/shell/rewards/RewardPanelController.h"
#include "foundation/shell/settings/SettingPanelController.h"

namespace zestora {
namespace {

constexpr int kCodeLetters = 24;

// The server has spent the code, so the gift is paid wherever the player is by now: away from the menu, silently.
void GetGiftPack(const GiftPack& pack, GiftCodePanelController* panel) {
    // The result of CloseAtOnce decides whether the settings close too: if it returns false, they
    // stay. The test of `panel` covers an answer that arrives after the panel has gone.
    if (panel && panel->CloseAtOnce()) {
        if (auto* settings = Find<SettingPanelController>()) settings->CloseAtOnce();
    }
    // A menu that is about to be replaced counts as absent, since a pop-up opened there would
    // belong to a scene on its way out.
    if (Find<MenuHud>() && !SceneController::Instance().IsChanging()) {
        ShowReward(RewardOf(pack));
    } else {
        RewardOf(pack).Pay();
        DataController::Instance().SaveData(true);
    }
}

}  // namespace

void GiftCodePanelController::OnClickRewardBtn() {
    // Success carries a Handle that is tested before use, so the gift is paid even without this
    // panel. Refusal touches the panel's nodes and goes through Guard instead.
    APIController::Instance().CheckGiftCode(
        giftCodeInput->Value(), [panel = Handle(*this)](const GiftPack& pack) { GetGiftPack(pack, panel); },
        Guard([this](const std::string& message) { GetGiftMessage(message); }));
}

void GiftCodePanelController::GetGiftMessage(const std::string& message) {
    failureText->Set(message);
    PlaySfx("sfx/deny");
    ShowFailure(true);
}

void GiftCodePanelController::ShowFailure(bool isShown) {
    sendGiftCodePanel->SetActive(!isShown);
    sendFailurePanel->SetActive(isShown);
    if (!isShown) giftCodeInput->Focus();
}

// --- Layout

void GiftCodePanelController::Build() {
    const Vec2 buttonAt{0, -268};
    Node& body = Frame(Tr("gift_code_title"), {1000, 800});

    Node& input = *(sendGiftCodePanel = &body.AddChild("Input"));
    Kit::Showcase(input, "rewards/envelope", {0, 160}, 300);
    Kit::Label(input, Tr("gift_code_text"), {0, -30}, {840, 70});
    giftCodeInput = &Kit::Field(input, "Code", Tr("gift_code_placeholder"), {0, -130}, 760, kCodeLetters);
    giftCodeInput->onSubmit.Connect(*this, [this] { OnClickRewardBtn(); });
    Kit::TextButton(input, "Redeem", Kit::Tone::Green, Tr("gift_code_redeem"), buttonAt,
                    [this] { OnClickRewardBtn(); });

    Node& failure = *(sendFailurePanel = &body.AddChild("Failure").SetActive(false));
    Kit::Sway(Kit::Icon(failure, "rewards/envelope_refused", {0, 160}, 300).GetNode());
    failureText = &Kit::Label(failure, "", {0, -90}, {840, 190}, Kit::Ink(40, Align::Centre, Kit::kAccent));
    Kit::TextButton(failure, "Retry", Kit::Tone::Orange, Tr("gift_code_retry"), buttonAt,
                    [this] { ShowFailure(false); });
}

}  // namespace zestora
