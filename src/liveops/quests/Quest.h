// One entry of the quest catalogue: it counts one kind of bus message and keeps its progress in a file of its own.
#pragma once

#include <string>

#include "engine/text/Language.h"
#include "foundation/bus/Message.h"
#include "platform/storage/SaveFile.h"

namespace zestora {

inline constexpr int kQuestTiers = 3;

// What every kind of quest has. The field names are the keys of the catalogue and of the progress files.
struct QuestData {
    int id = 0;
    int tier = 1;
    int coinReward = 0;
    int rewardThreshold = 0;
    int count = 0;
    int tmpCount = 0;  // the part of the count that the menu's notice has shown
    bool isClaimed = false;
    bool isActivated = false;
    std::string nameKey;
    std::string defaultName;
    std::string descriptionKey;
    std::string description;
    ZestoraMessageType messageType = ZestoraMessageType::OnGameStart;

    void Fields(RecordIo& io);
};

class Quest : public QuestData, public IMessageHandle {
public:
    Quest(QuestData data, std::string catalogueName, std::string iconPicture);

    virtual bool MeetUnlockRequirement() const { return true; }
    // A kind with a field of its own writes it after the common ones.
    virtual void Fields(RecordIo& io) { QuestData::Fields(io); }

    Phrase Name() const;
    Phrase Description() const;
    Phrase Progress() const;
    const std::string& Picture() const { return picture; }
    bool IsCompleted() const { return count >= rewardThreshold; }
    bool IsClaimable() const { return IsCompleted() && !isClaimed; }

    // By id; no quest at all comes first.
    int CompareTo(const Quest* other) const { return other ? (id > other->id) - (id < other->id) : 1; }

    void Register();
    void UnRegister();
    // Leaves the set and the bus, and forgets its progress. Writes nothing.
    void Reset();
    // These two put the quest into the set or take it out, and write its file.
    void Active();
    void Deactive();

    // Takes only the progress from the file; the catalogue decides everything else.
    void LoadFromJson();
    bool HadFile() const { return hadFile; }
    // Does nothing before LoadFromJson, so that the catalogue's blank values never replace stored progress.
    void SaveToJson();

private:
    std::string picture;
    SaveFile file;
    bool hadFile = false;
};

}  // namespace zestora
