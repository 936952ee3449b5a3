/*
 * Loads the hints in two steps and connects them to the message bus. Awake reads the listed ones,
 * and InitiateGameEvent adds those for dishes, takes completion from the save and subscribes what
 * is still open. The manager also listens for the start of a game, to create the idle hint.
 */
#include "tutorials/hints/EventManager.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/bus/MessageManager.h"
#include "level/loop/GameController.h"
#include "platform/Preferences.h"
#include "tutorials/hints/ReadyCookingTutorial.h"

namespace zestora {
namespace {

constexpr char kFirstStartKey[] = "FirstTimeInitGameEvent";
constexpr int kIdleHintChapter = 1;

}  // namespace

void EventManager::Awake() { registerEvents = LoadListedHints(); }

void EventManager::Start() {
    if (Preferences::Instance().GetInt(kFirstStartKey) != 0) return;
    // Clears only the flags in memory; the save's list of completed tutorials stays as it is.
    for (const auto& hint : registerEvents) hint->Reset();
    Preferences::Instance().SetInt(kFirstStartKey, 1);
}

void EventManager::InitiateGameEvent() {
    if (std::exchange(hasInit, true)) return;
    // Not before now, so that reading every kitchen does not delay the title screen.
    std::ranges::move(LoadDishHints(), std::back_inserter(registerEvents));
    // Unsubscribing first prevents double entries on the bus. Loading must come before
    // registering, which skips the hints that are completed.
    UnRegisterGameEvent();
    LoadFromJson();
    RegisterGameEvent();
}

void EventManager::LoadFromJson() {
    for (const auto& hint : registerEvents) hint->LoadFromJson();
}

void EventManager::SaveToJson() const {
    for (const auto& hint : registerEvents) hint->SaveToJson();
}

void EventManager::RegisterGameEvent() {
    for (const auto& hint : registerEvents) {
        if (!hint->isCompleted) hint->Register();
    }
    MessageManager::Instance().AddSubcriber(ZestoraMessageType::OnGameStart, this);
}

void EventManager::UnRegisterGameEvent() {
    for (const auto& hint : registerEvents) hint->UnRegister();
    MessageManager::Instance().RemoveSubcriber(this);
}

void EventManager::Handle(const Message& /*message*/) {
    auto* level = Find<GameController>();
    if (level && level->Level().chapter == kIdleHintChapter) {
        // The idle hint is made in the active scene and is not part of registerEvents.
        Scenes::ActiveRoot().Make<ReadyCookingTutorial>("IdleHint", *level);
    }
}

}  // namespace zestora
