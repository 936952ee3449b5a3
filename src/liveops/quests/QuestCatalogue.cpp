/*
 * Reads the packaged quest list and turns each entry into an object of the class that its kind
 * names. An Entry has room for the fields of all kinds; Validate checks it, and kKinds maps the
 * kind's name to the function that builds the quest. The classes differ in how Handle reads a
 * message and in the extra field that some of them write. The quests returned are blank: they have
 * neither loaded progress nor joined the bus.
 */
#include "liveops/quests/QuestCatalogue.h"

#include <map>
#include <set>

#include "foundation/config/ConfigDocument.h"
#include "foundation/data/DataController.h"

namespace zestora {
namespace {

enum class WinKind { Any, NothingBurned, NothingThrownAway, EverybodyServed, MasteredLevel };

constexpr int kMasteredState = 3;
constexpr int kTopUpgradeLevel = 3;

// The union of all kinds' fields, as the kind is itself one of the values being read. A quest's
// constructor takes the common part and the fields its class needs; the rest is dropped.
struct Entry : QuestData {
    std::string name;
    std::string kind;
    std::string picture;
    ItemType itemType = ItemType::Anti_OverCook;
    WinKind questType = WinKind::Any;
    bool isLevelQuest = false;

    void Fields(RecordIo& io) {
        QuestData::Fields(io);
        io("name", name);
        io("kind", kind);
        io("picture", picture);
        io("itemType", itemType);
        io("questType", questType);
        io("isLevelQuest", isLevelQuest);
    }
    void Validate() const;
};

// Counts the messages themselves.
class CommonQuest : public Quest {
public:
    explicit CommonQuest(const Entry& entry) : Quest(entry, entry.name, entry.picture) {}

    void Handle(const Message& /*message*/) override { ++count; }
};

// Counts gold earned; gold spent takes nothing off.
class CoinQuest : public Quest {
public:
    explicit CoinQuest(const Entry& entry) : Quest(entry, entry.name, entry.picture) {}

    // Changes of +50, -30 and +20 bring the count to 70, not 40.
    void Handle(const Message& message) override { count += std::max(0, message.Int(0)); }
};

// Counts the uses of one booster.
class ItemQuest : public Quest {
public:
    explicit ItemQuest(const Entry& entry) : Quest(entry, entry.name, entry.picture), itemType(entry.itemType) {}

    // Keeps a quest out of the draw while its booster is locked, since the player could not make
    // progress on it. The controller asks at each draw, so the quest can come up once the booster
    // is unlocked.
    bool MeetUnlockRequirement() const override { return DataController::Instance().IsItemUnlocked(itemType); }

    void Handle(const Message& message) override {
        if (message.Int(0) == ItemId(itemType)) ++count;
    }

    void Fields(RecordIo& io) override {
        Quest::Fields(io);
        io("itemType", itemType);
    }

private:
    ItemType itemType;
};

// Counts wins of one kind.
class LevelQuest : public Quest {
public:
    explicit LevelQuest(const Entry& entry) : Quest(entry, entry.name, entry.picture), questType(entry.questType) {}

    void Handle(const Message& message) override {
        if (Counts(message)) ++count;
    }

    void Fields(RecordIo& io) override {
        Quest::Fields(io);
        io("questType", questType);
    }

private:
    bool Counts(const Message& win) const {
        // Value 0 of the message is compared with the mastered state; values 1 to 3 are tallies
        // that must be zero. A win with 0 in value 1 and 2 in value 2 counts for NothingBurned but
        // not for NothingThrownAway.
        switch (questType) {
            case WinKind::Any: return true;
            case WinKind::NothingBurned: return win.Int(1) == 0;
            case WinKind::NothingThrownAway: return win.Int(2) == 0;
            case WinKind::EverybodyServed: return win.Int(3) == 0;
            case WinKind::MasteredLevel: return win.Int(0) == kMasteredState;
        }
        return false;
    }

    WinKind questType;
};

// Counts upgrades to the top level, or the gold spent on upgrades.
class UpgradeQuest : public Quest {
public:
    explicit UpgradeQuest(const Entry& entry)
        : Quest(entry, entry.name, entry.picture), isLevelQuest(entry.isLevelQuest) {}

    void Handle(const Message& message) override {
        // Value 0 is the level reached and value 1 the gold spent. An upgrade to level 3 for 400
        // gold adds 1 to a level quest and 400 to a gold quest; one to level 2 adds nothing to the
        // level quest.
        if (!isLevelQuest)
            count += message.Int(1);
        else if (message.Int(0) == kTopUpgradeLevel)
            ++count;
    }

    void Fields(RecordIo& io) override {
        Quest::Fields(io);
        io("isLevelQuest", isLevelQuest);
    }

private:
    bool isLevelQuest;
};

template <class Kind>
std::unique_ptr<Quest> Make(const Entry& entry) {
    return std::make_unique<Kind>(entry);
}

// A new kind needs a class and an entry here. All makers have the same signature, so one map can
// hold them.
const std::map<std::string, std::unique_ptr<Quest> (*)(const Entry&)> kKinds{
    {"CommonQuest", Make<CommonQuest>}, {"CoinQuest", Make<CoinQuest>},       {"ItemQuest", Make<ItemQuest>},
    {"LevelQuest", Make<LevelQuest>},   {"UpgradeQuest", Make<UpgradeQuest>},
};

void Entry::Validate() const {
    Require(!name.empty(), "the quest has no name");
    Require(kKinds.contains(kind), "there is no such kind of quest");
    Require(tier >= 1 && tier <= kQuestTiers, "tier is not 1, 2 or 3");
    // With a threshold of 0 a quest would count as completed before its first message.
    Require(rewardThreshold > 0, "rewardThreshold is not above zero");
}

struct Catalogue {
    std::vector<Entry> quests;

    void Fields(RecordIo& io) { io("quests", quests); }
    void Validate() const {
        std::set<int> ids;
        std::set<std::string> names;
        for (const Entry& entry : quests) {
            // The second member of insert's result is false when the value was there already.
            // Names must differ because each one gives a quest its progress file, and ids because
            // CompareTo orders by them.
            Require(ids.insert(entry.id).second && names.insert(entry.name).second, "two quests share an id or a name");
        }
    }
};

}  // namespace

std::vector<std::unique_ptr<Quest>> ReadQuestCatalogue() {
    const Catalogue catalogue = ConfigDocument::Packaged("quests").Read<Catalogue>().value_or(Catalogue());
    std::vector<std::unique_ptr<Quest>> quests;
    // Relies on the kind having been validated, because at() throws for a name that is not in the
    // map.
    for (const Entry& entry : catalogue.quests) quests.push_back(kKinds.at(entry.kind)(entry));
    return quests;
}

}  // namespace zestora
