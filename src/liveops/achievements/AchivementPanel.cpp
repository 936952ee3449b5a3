/*
 * Fills the achievement list and keeps its rows for later showings. Build makes the empty scroll
 * list; OnShow adds the rows that are still lacking, then lets each row redraw and place itself
 * before the panel opens.
 */
#include "liveops/achievements/AchivementPanel.h"

#include "engine/ui/ScrollView.h"
#include "foundation/kit/Kit.h"
#include "liveops/achievements/AchivementController.h"
#include "liveops/achievements/ItemAchivement.h"

namespace zestora {

void AchivementPanel::Build() {
    Node& body = Frame(Tr("achi_title"), {1500, 880}, Kit::Tone::Purple);
    Kit::Box(body, "kit/inset", {0, -20}, {1390, 720});
    list = &Kit::ScrollList(body, "AchievementList", {0, -20}, {1370, 692}, 12);
}

void AchivementPanel::OnShow() {
    const int count = AchivementController::Instance().GetAchivementCount();
    // Starting at the number of rows already made adds only what is missing. The row number serves
    // as the AchivementID, which holds because the table must list the achievements in the order
    // of the enum.
    for (int row = static_cast<int>(itemAchivements.size()); row < count; ++row) {
        itemAchivements.push_back(
            &list->Content().Make<ItemAchivement>(std::to_string(row), static_cast<AchivementID>(row)));
    }
    for (ItemAchivement* item : itemAchivements) {
        item->SetUpData();
        item->ReSortItemAchivement();
    }
    list->SetOffset(0);
    Open();
}

bool AchivementPanel::HasNews() const {
    return !IsOpen() && AchivementController::Instance().CheckAchivementNotification();
}

}  // namespace zestora
