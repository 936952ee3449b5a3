/*
 * Puts the pass on the main menu as a store button with a dot and a level display. A tap opens the
 * pass if GoldPassGate allows it and otherwise shows the gate's message. The offer panel also
 * calls OnClickBPBtn to bring the pass back.
 */
#include "liveops/goldpass/GoldPassButton.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/BattlePassPanelController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "liveops/goldpass/GoldPassPosition.h"
#include "store/StoreButton.h"

namespace zestora {

void GoldPassButton::Awake() {
    auto& plate =
        GetNode().Make<StoreButton>("GoldPass", Kit::Tone::Purple, "rewards/ticket", [this] { OnClickBPBtn(); });
    button = &plate.Control();
    position = &button->Face().Make<GoldPassPosition>("GoldPassPosition");
    // Needs both `button` and `position`, so it comes after they are set.
    ShowPosition();
    // Levels can be gained while this button exists, so dot and caption follow the signal.
    BattlePassDataController::Instance().onLevelGained.Connect(*this, [this] {
        CheckBPNoti(true);
        ShowPosition();
    });
}

void GoldPassButton::OnClickBPBtn() {
    DataController::Instance().CheckCountFrame();
    if (!GoldPassGate::IsOpenGoldPass()) {
        ItemMessagePanel::Show(GoldPassGate::Message(), "rewards/ticket");
    } else if (!Find<BattlePassPanelController>()) {
        SpawnPanel<BattlePassPanelController>();
    }
}

void GoldPassButton::CheckBPNoti(bool isShown) { button->SetDot(isShown); }

// Where there is no level to show, the button wears its name.
void GoldPassButton::ShowPosition() { button->SetCaption(position->Init() ? Phrase() : Tr("goldpass_title")); }

}  // namespace zestora
