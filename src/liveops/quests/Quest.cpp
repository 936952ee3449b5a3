/*
 * Gives a catalogue entry its texts, its place on the message bus and its stored progress.
 * LoadFromJson lays the saved progress over the catalogue's values and has to run before
 * SaveToJson can write. Once registered, the quest receives messages of its messageType, and its
 * subclass raises the count. Active and Deactive write the file themselves, whereas after Reset
 * the caller has to save.
 */
#include "liveops/quests/Quest.h"

#include <algorithm>

#include "foundation/bus/MessageManager.h"

namespace zestora {
namespace {

// Only these fields are read back, although SaveToJson writes the others too. A new reward or
// threshold in the catalogue thus applies to old progress as well.
struct StoredProgress {
    int count = 0;
    bool isClaimed = false;
    bool isActivated = false;

    void Fields(RecordIo& io) {
        io("count", count);
        io("isClaimed", isClaimed);
        io("isActivated", isActivated);
    }
};

// "Serve Guests" becomes GameEvent/Quests/Serve_Guests.quest. The name is the link to the
// progress, so a renamed entry starts with a new file.
std::string FileName(std::string catalogueName) {
    std::ranges::replace(catalogueName, ' ', '_');
    return "GameEvent/Quests/" + catalogueName + ".quest";
}

}  // namespace

void QuestData::Fields(RecordIo& io) {
    io("id", id);
    io("tier", tier);
    io("coinReward", coinReward);
    io("rewardThreshold", rewardThreshold);
    io("count", count);
    io("tmpCount", tmpCount);
    io("isClaimed", isClaimed);
    io("isActivated", isActivated);
    io("nameKey", nameKey);
    io("defaultName", defaultName);
    io("descriptionKey", descriptionKey);
    io("description", description);
    io("messageType", messageType);
}

Quest::Quest(QuestData data, std::string catalogueName, std::string iconPicture)
    : QuestData(std::move(data)),
      picture(std::move(iconPicture)),
      file(FileName(std::move(catalogueName)), SaveFile::Format::PlainJson) {}

Phrase Quest::Name() const { return Language::Has(nameKey) ? Tr(nameKey) : Phrase(defaultName); }

Phrase Quest::Description() const {
    if (Language::Has(descriptionKey)) return Tr(descriptionKey, rewardThreshold);
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = description;
    // Fills in the first placeholder only: "Serve {0} guests" with a threshold of 20 reads "Serve
    // 20 guests". A text without one is returned unchanged.
    if (const auto at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), std::to_string(rewardThreshold));
    }
    return text;
}

Phrase Quest::Progress() const {
    return IsCompleted() ? Tr("achi_complete") : Phrase(fmt::format("{}/{}", count, rewardThreshold));
}

void Quest::Register() { MessageManager::Instance().AddSubcriber(messageType, this); }

void Quest::UnRegister() { MessageManager::Instance().RemoveSubcriber(messageType, this); }

void Quest::Reset() {
    UnRegister();
    count = tmpCount = 0;
    isClaimed = isActivated = false;
}

void Quest::Active() {
    isActivated = true;
    SaveToJson();
}

void Quest::Deactive() {
    Reset();
    SaveToJson();
}

void Quest::LoadFromJson() {
    const auto stored = file.Load<StoredProgress>();
    hadFile = stored.has_value();
    if (!stored) return;
    // Both counts start equal, so progress from an earlier session does not look new to the menu's
    // notice.
    count = tmpCount = stored->count;
    isClaimed = stored->isClaimed;
    isActivated = stored->isActivated;
}

void Quest::SaveToJson() {
    if (file.IsLoaded()) file.Save(*this);
}

}  // namespace zestora
