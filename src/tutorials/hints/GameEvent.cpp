/*
 * Gives hints their saved state and their place on the message bus. Completion is looked up by id
 * in the save's list, then by name in an older file. Complete sets the flag and unsubscribes, and
 * unsubscribing is also what triggers the saving.
 */
#include "tutorials/hints/GameEvent.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/DataController.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

struct OlderHintFile {
    bool isCompleted = false;
    void Fields(RecordIo& io) { io("isCompleted", isCompleted); }
};

bool OlderFileSaysCompleted(const std::string& hintName) {
    // The hint's name is the file's name, so renaming a catalogue entry cuts it off from its older
    // file. A missing file counts as not completed.
    const auto text = Resources::ReadFile(DataPath(GameEvent::SAVE_FOLDER + hintName + ".gev"));
    try {
        return text && FromJson<OlderHintFile>(*text).isCompleted;
    } catch (const RecordError& error) {
        Log::Debug("The older file of hint '{}' is passed over: {}", hintName, error.what());
        return false;
    }
}

}  // namespace

void HintEntry::Fields(RecordIo& io) {
    io("name", name);
    io("kind", kind);
    io("id", id);
    io("messageType", messageType);
    io("condition", condition);
    io("limit", limit);
    io("foodId", foodId);
    io("chapter", chapter);
    io("level", level);
}

// Equal ids give 0, which the catalogue uses to find duplicates; id 5 against id 7 gives -1.
int GameEvent::CompareTo(const GameEvent* other) const {
    if (!other || entry.id > other->entry.id) return 1;
    return entry.id < other->entry.id ? -1 : 0;
}

void GameEvent::LoadFromJson() {
    std::vector<int>& completed = DataController::Instance().GetTutorialData();
    if (std::ranges::count(completed, entry.id) > 0) {
        isCompleted = true;
    } else if (OlderFileSaysCompleted(entry.name)) {
        // The id joins the list here without a save of its own. Once it is in the list, the older
        // file is no longer read.
        completed.push_back(entry.id);
        isCompleted = true;
    }
}

void GameEvent::SaveToJson() const {
    DataController& data = DataController::Instance();
    if (isCompleted && data.HasRestaurantTutorial(entry.id)) data.SaveData(true);
}

void GameEvent::Register() { MessageManager::Instance().AddSubcriber(entry.messageType, this); }

void GameEvent::UnRegister() {
    SaveToJson();
    MessageManager::Instance().RemoveSubcriber(entry.messageType, this);
}

void GameEvent::Complete() {
    // The flag must be set before UnRegister, because SaveToJson passes over a hint that is not
    // completed.
    isCompleted = true;
    UnRegister();
}

}  // namespace zestora
