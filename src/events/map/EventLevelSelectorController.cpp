/*
 * Opens the window around an event's level map and keeps it to one at a time. Show spawns the
 * panel and at once uses the map that Build creates, so Build must have run by the time SpawnPanel
 * returns. The chapter given to the constructor sets the title, ribbon and emblem, and the same
 * one goes to Init.
 */
#include "events/map/EventLevelSelectorController.h"

#include "engine/core/Log.h"
#include "engine/scene/Find.h"
#include "events/EventLook.h"
#include "events/data/EventDataController.h"
#include "events/map/EventLevelMap.h"
#include "foundation/kit/Kit.h"
#include "menu/detail/DetailLook.h"

namespace zestora {

void EventLevelSelectorController::Show(int chapter) {
    // Checked before the old windows are closed, so an unknown chapter leaves an open map alone.
    if (!EventDataController::Instance().GetRestaurantById(chapter)) {
        Log::Error("Event restaurant {} is not configured", chapter);
        return;
    }
    for (auto* window : FindAll<EventLevelSelectorController>()) window->CloseAtOnce();
    SpawnPanel<EventLevelSelectorController>(chapter).map->Init(chapter);
}

void EventLevelSelectorController::OnHide() {
    // A request to close is dropped, not postponed, while the map is busy.
    if (!map->IsBusy()) Close();
}

void EventLevelSelectorController::Build() {
    // Under the menu's top bar, whose energy is spent here.
    GetNode().OnLayer(Layer::Hud);
    Node& body = Frame(EventLook::Name(eventResId), DetailLook::kFrameSize, EventLook::Ribbon(eventResId));
    body.At(0, DetailLook::kFrameCentre.y);
    Title().GetNode().Parent()->z = -1;  // the ribbon hangs over the awning
    map = &body.Make<EventLevelMap>("LevelMap");

    const char* emblem = eventResId == kItalyChapter ? "events/feast_italy" : "events/feast_bbq";
    Kit::Sway(Kit::Icon(body, emblem, DetailLook::kFrameSize * Vec2(-0.5f, 0.5f) + Vec2(10, -30), 250).GetNode(), 3);
}

}  // namespace zestora
