/*
 * Runs a level map from filling the shelves to loading the game. ShowLevels builds rows and asks
 * the derived map for each button; a selected button comes back through OnSelectLevel, which loads
 * its level, fills the card and starts a scroll that Update carries out. OnClickPlay locks the
 * map, waits for the pace's delay and hands over to Play, which takes the payment and changes the
 * scene. The flags isScrollDirty and isLockUI hold Play back while the map is moving or busy.
 */
#include "menu/levels/LevelMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/ui/ScrollView.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/kit/Kit.h"
#include "foundation/shell/SceneController.h"
#include "menu/detail/DetailLook.h"
#include "menu/energy/EnergyController.h"
#include "menu/levels/LevelBtnContainer.h"
#include "menu/levels/LevelRange.h"

namespace zestora {
namespace {

// Pixels. A target this near counts as reached, both when a scroll is asked for and while one is
// running.
constexpr float kScrollTolerance = 20;
constexpr int kFewestShelves = 3;

// Relies on FrontierLevel: a frontier beyond the last level makes them all Passed.
LevelStanding StandingOf(int level, int frontier) {
    if (level == frontier) return LevelStanding::Current;
    return level < frontier ? LevelStanding::Passed : LevelStanding::Locked;
}

}  // namespace

void LevelMap::Awake() {
    GetNode().SetActive(false);
    shelves = &DetailLook::AddCabinet(GetNode(), "levels");
    card = &GetNode().AddChild("LevelCard", DetailLook::kCardCentre).Add<LevelCard>();
    card->onPlay = [this] { OnClickPlay(); };
}

// --- The shelves

Node& LevelMap::ShowLevels(int chapterId, int lastLevel, int focusLevel, bool withKeyBox) {
    Clear();
    chapter = chapterId;
    focusLevelIndex = focusLevel;
    GetNode().SetActive(true);

    const int places = lastLevel + (withKeyBox ? 1 : 0);
    // Rounds up to whole rows: 10 places need 4 rows and 9 need 3. Fewer are raised to 3, so the
    // cabinet is never short of shelves.
    const int rowCount = std::max(kFewestShelves, (places + kLevelsPerRow - 1) / kLevelsPerRow);
    for (int row = 0; row < rowCount; ++row) {
        activeLvlContainer.push_back(&shelves->Content().Make<LevelBtnContainer>("Row", row));
    }
    // The second part is the offset of the last row, the furthest any focus can ask for. Five rows
    // give 2 * 227 + 14 = 468, so the content is one window longer than that.
    shelves->SetLength(DetailLook::kShelfWindow.y +
                       static_cast<float>(GetContentScrollPos(rowCount * kLevelsPerRow, rowCount)));

    const auto addPlace = [this](int index) -> Node& {
        // Index 7 is row 2, column 1, both counted from 0.
        return activeLvlContainer[index / kLevelsPerRow]->AddPlace(index % kLevelsPerRow);
    };
    const int frontier = FrontierLevel(store, chapter);
    for (const LevelData& level : LevelDataController::Instance().GetLevels(chapter)) {
        // Stopping here relies on the levels being listed by rising id.
        if (level.id > lastLevel) break;
        AddLevelBtn(addPlace(level.id - 1), level, StandingOf(level.id, frontier));
    }
    // Asks the virtual getter, not the parameter, since a derived map may hold the focus back. The
    // card is filled at once, before any button is selected.
    ShowDetailLevel(GetFocusLevelIndex());
    // With a key box this is the slot after the last level: after 9 levels it is index 9, the
    // first place of a fourth row.
    return addPlace(places - 1);
}

void LevelMap::Clear() {
    shelves->Content().DestroyChildren();
    // These are plain pointers into the rows just destroyed, so they must go with them.
    activeLvlContainer.clear();
    isScrollDirty = false;
}

void LevelMap::HidePanel() {
    Clear();
    isLockUI = false;
    GetNode().SetActive(false);
}

LevelBtnController* LevelMap::GetLevelBtn(int id) const {
    for (const LevelBtnContainer* row : activeLvlContainer) {
        if (auto* button = row->GetLevelBtn(id)) return button;
    }
    return nullptr;
}

// --- Selection

void LevelMap::OnSelectLevel(LevelBtnController& levelBtn) {
    // Nothing changes unless the level loads, so the card and the loaded level stay in step.
    if (isLockUI || !LevelDataController::Instance().LoadLevel(chapter, levelBtn.index)) return;
    // Tapping the selected level again keeps its ticked boosters.
    if (currentLevelBtn && currentLevelBtn != &levelBtn) {
        card->DropChosenBoosters();
        currentLevelBtn->OnLostFocus();
    }
    currentLevelBtn = &levelBtn;
    levelBtn.OnFocus();
    ShowDetailLevel(levelBtn.index);
    DetailLook::Pop(card->PlayButton());
    // A scroll already under way keeps its target. Otherwise the level that selects itself after
    // the map opens would cancel a glide to the level just won.
    if (!isScrollDirty) FocusLevel(levelBtn.index);
    MessageManager::Instance().SendMessage({ZestoraMessageType::OnOpenLevelSelect, {chapter, levelBtn.index}});
}

void LevelMap::ShowDetailLevel(int id) {
    const LevelData* level = LevelDataController::Instance().GetLevelData(chapter, id);
    if (level) card->Show(*level, store.GetLevelState(chapter, id), OfferOf(*level));
}

// --- Scrolling

void LevelMap::FocusLevel(int level) {
    // The row count decides where the end of the shelves lies, so call this only after the rows
    // have been made.
    targetScrollValue = static_cast<float>(GetContentScrollPos(level, static_cast<int>(activeLvlContainer.size())));
    isScrollDirty = std::abs(targetScrollValue - shelves->Offset()) > kScrollTolerance;
}

// Any place in the last row gives the same offset; with 4 rows this asks for level 12 - 1 = 11.
void LevelMap::FocusBoxKey() { FocusLevel(static_cast<int>(activeLvlContainer.size()) * kLevelsPerRow - 1); }

void LevelMap::JumpToLevel(int level) {
    FocusLevel(level);
    shelves->SetOffset(targetScrollValue);
    isScrollDirty = false;
}

// In real time: a hint that stops the game must not leave Play waiting for the scroll.
void LevelMap::Update() {
    if (!isScrollDirty) return;
    const float distance = std::abs(targetScrollValue - shelves->Offset());
    // Slows down as it nears the target, but not below the minimum. With a minimum of 600 and 1000
    // pixels to go, the speed is 2000 a second; from 300 pixels on it stays at 600. The outer min
    // prevents a long frame from overshooting.
    const float step = std::min(distance, std::max(pace.minScrollSpeed, 2 * distance) * Time::RealDelta());
    shelves->SetOffset(shelves->Offset() + std::copysign(step, targetScrollValue - shelves->Offset()));
    isScrollDirty = distance - step > kScrollTolerance;
}

// --- Play

void LevelMap::OnClickPlay() {
    if (isScrollDirty || isLockUI || !currentLevelBtn || SceneController::Instance().IsLeaving()) return;
    const LevelData& level = *LevelDataController::Instance().GetLevelData(chapter, currentLevelBtn->index);
    if (!IsPlayable(OfferOf(level))) return;

    // Set before the delay so that neither a second tap on Play nor another selection gets in. It
    // is released after Play, also when Play returns early for want of energy.
    isLockUI = true;
    Kit::Burst(card->PlayButton().ViewPosition());
    OnPlayAccepted(level);
    // The level is captured by value, so the delayed call does not depend on the reference above.
    After(pace.playDelay, [this, level] {
        Play(level);
        isLockUI = false;
    });
}

void LevelMap::Play(const LevelData& level) {
    auto& data = DataController::Instance();
    auto& levels = LevelDataController::Instance();
    // PlanLevelMap scrolls to this level, so an earlier win must not linger once a new play
    // begins.
    levels.lastestPassedLevel.reset();
    levels.collectedGold = 0;

    // Checked before anything is spent, so a missing scene costs the player nothing.
    if (!Scenes::Exists(store.GetGamePlayScene(chapter))) {
        Log::Error("Restaurant {} has no scene \"{}\"", chapter, store.GetGamePlayScene(chapter));
        return;
    }
    if (!data.IsUnlimitedEnergy()) {
        // Returning here leaves the chosen boosters unspent.
        if (data.Energy() < 1) {
            Find<EnergyController>()->OpenBuyEnergyPanel();
            return;
        }
        data.SetEnergy(data.Energy() - 1);
    }
    const std::string scene = ChooseScene(level);
    for (const ItemType booster : levels.items) data.UseItem(booster, 1);
    // Saved once energy and boosters have been taken off, and before the scene is left.
    data.SaveData(true);
    SceneController::Instance().LoadScene(scene, true);
}

std::string LevelMap::ChooseScene(const LevelData& level) { return store.GetGamePlayScene(level.chapter); }

}  // namespace zestora
