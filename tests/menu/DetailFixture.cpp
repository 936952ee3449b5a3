/*
 * Prepares the restaurant panel for tests and keeps a record of what the menu asks for. OpenCafe
 * replaces the real walkthroughs with a component that only writes down their names, and the
 * constructor subscribes the fixture to four kinds of bus message, which Handle turns into lines
 * of text.
 */
#include "tests/menu/DetailFixture.h"

#include "engine/scene/Find.h"
#include "foundation/bus/MessageManager.h"
#include "menu/levels/LevelRange.h"
#include "menu/ports/MenuWalkthroughs.h"

namespace zestora {
namespace {

class NotedWalkthroughs : public Component, public MenuWalkthroughs {
public:
    explicit NotedWalkthroughs(std::vector<std::string>& notes) : shown(notes) {}

    void ShowToolPanelTutorial() override {}
    void ShowBreadMachineUpgrade(bool thenPlate) override { shown.push_back(thenPlate ? "bread, plate" : "bread"); }
    void ShowPlateUpgrade() override { shown.push_back("plate"); }
    void ShowFreeFinish() override { shown.push_back("free finish"); }
    void ShowKeyBox(Node&) override { shown.push_back("key box"); }
    void ShowSecondJob() override { shown.push_back("second job"); }
    void ShowPiggyBankWalkthrough() override {}
    // Leaves no note and never runs the callback, so nothing that waits for it goes on.
    void PointAt(Node&, Phrase, Callback) override {}

private:
    // Refers to the fixture's own list, which has to outlive the component.
    std::vector<std::string>& shown;
};

}  // namespace

DetailFixture::DetailFixture() {
    Staging::SkipBoosterHints();
    using enum ZestoraMessageType;
    for (const auto type : {OnUpgradeIngredient, OnUpgradeMachine, OnOpenLevelSelect, OnFocusLevel}) {
        MessageManager::Instance().AddSubcriber(type, this);
    }
}

void DetailFixture::Handle(const Message& message) {
    messages.push_back(fmt::format("{} {} {}", static_cast<int>(message.type), message.Int(0), message.Int(1)));
}

void DetailFixture::OpenCafe(int levelsWon, DetailTab tab) {
    OpenStreet(1, levelsWon);
    // The real ones are switched off before the recorder is made; afterwards the search would find
    // and disable it too.
    for (auto* real : FindAll<MenuWalkthroughs>()) dynamic_cast<Component*>(real)->SetEnabled(false);
    Scenes::ActiveRoot().Make<NotedWalkthroughs>("Walkthroughs", walkthroughs);
    ReopenCafe(tab);
}

void DetailFixture::JustWin(int level) {
    Data().SetGold(1000);
    Data().SetLevelState(1, level, Data().GetLevelState(1, level) + 1);
    // Has to be set before the key box is noted, which reads it.
    Levels().lastestPassedLevel = *Levels().GetLevelData(1, level);
    NoteFilledKeyBox(*Levels().lastestPassedLevel);
}

}  // namespace zestora
