#include "liveops/goldpass/GoldPassButton.h"

#include "engine/scene/Find.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/prompts/ItemMessagePanel.h"
#include "liveops/goldpass/BattlePassDataController.h"
#include "liveops/goldpass/BattlePassPanelController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "platform/Preferences.h"
#include "store/StoreButton.h"

namespace zestora {

void GoldPassButton::Awake() {
    auto& plate =
        GetNode().Make<StoreButton>("GoldPass", Kit::Tone::Purple, "rewards/ticket", [this] { OnClickBPBtn(); });
    button = &plate.Control();
    position = &button->Face().AddChild("GoldPassPosition");
    ShowPosition();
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

// The level reached in the zone on view. Where there is none to show, the button wears its name.
void GoldPassButton::ShowPosition() {
    auto& pass = BattlePassDataController::Instance();
    pass.LoadDataDefault();
    const int zonesAhead = Preferences::Instance().GetInt("zone_index") - DataController::Instance().GoldPassZone();
    const bool isPast = zonesAhead < 0;
    const int level = isPast ? BattlePassDataController::MAX_BPLEVEL : pass.LevelGoldPass();
    const int maxLevel = isPast ? BattlePassDataController::MAX_BPLEVEL : std::ssize(pass.Levels());
    const bool isLocked = level == 0 && !GoldPassGate::IsOpenGoldPass();
    const bool showsBar = zonesAhead <= 0 && maxLevel > 0 && !isLocked;

    position->DestroyChildren();
    button->SetCaption(showsBar ? Phrase() : Tr("goldpass_title"));
    if (showsBar) Kit::Bar(*position, {0, -62}, {148, 42}, Kit::Tone::Gold).SetProgress(level, maxLevel);
    if (isLocked) Kit::Icon(*position, "icons/lock", {48, 46}, 60);
}

}  // namespace zestora
