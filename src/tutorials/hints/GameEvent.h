// A hint: it listens for one kind of message, shows its panel at the first one that matches, and is then recorded
// among the save's completed tutorials.
#pragma once

#include <string>

#include "foundation/bus/Message.h"

namespace zestora {

class RecordIo;

// One entry of the catalogue, assets/config/hints.json. Each kind reads only the values that it needs.
struct HintEntry {
    std::string name;
    std::string kind;
    int id = 0;
    ZestoraMessageType messageType = ZestoraMessageType::OnGameStart;
    int condition = 1;
    int limit = 1;
    int foodId = 1;
    int chapter = 0;
    int level = 0;

    void Fields(RecordIo& io);
};

class GameEvent : public IMessageHandle {
public:
    // Older versions kept a file for each hint there. They are only read.
    static constexpr char SAVE_FOLDER[] = "GameEvent/Tutorials/";

    explicit GameEvent(HintEntry catalogueEntry) : entry(std::move(catalogueEntry)) {}

    const HintEntry entry;
    bool isCompleted = false;

    // By id; any hint comes after none.
    int CompareTo(const GameEvent* other) const;
    void Reset() { isCompleted = false; }
    // Takes completion from the save, or else from the older file. It never clears it.
    void LoadFromJson();
    // Records a completed hint in the save, once.
    void SaveToJson() const;
    void Register();
    void UnRegister();

protected:
    void Complete();
};

}  // namespace zestora
