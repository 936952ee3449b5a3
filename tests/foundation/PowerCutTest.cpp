// A save cut short at any step, by a power cut or by a kill, leaves the old save or the new one whole, and so does a
// start cut short as it finishes such a save. So does a save that fails as the disk refuses to sync a folder, or to put
// down the list of its files. A save that the first start called written outlasts a power cut.
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "platform/storage/SaveBatch.h"
#include "platform/storage/SaveFile.h"
#include "tests/foundation/SmallGame.h"
#include "tests/support/TestDisk.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;
using Moment = TestDisk::Moment;

constexpr int kMissing = -1;

struct Turn {
    int turn = kMissing;
    void Fields(RecordIo& io) { io("turn", turn); }
};

// Every turn is saved to the data file, the preferences, a file beside them and one in a folder of its own, as the
// free gifts keep theirs. From turn 2 on, a file in a folder that the save has to make is saved too, as the quests'.
class PowerCut : public SmallGame {
protected:
    PowerCut() {
        for (SaveFile* file : {&beside, &gift, &quests}) file->Load<Turn>();
        disk.Record();
        EXPECT_TRUE(PlayTurn(1));
        turnOne = disk.TakeMoments().back().kept;
    }

    // Gives whether its save was written.
    bool PlayTurn(int turn) {
        Data().SetGold(turn);
        Prefs().SetInt("turn", turn);
        EXPECT_TRUE(gift.Stage(Turn{turn}));
        EXPECT_TRUE(turn == 1 || quests.Stage(Turn{turn}));
        return beside.Save(Turn{turn});
    }

    // Starts the game again on the files as they are, and gives the turn that all of the save holds.
    int TurnAfterRestart() {
        Restart();
        const auto turnIn = [](SaveFile& file) { return file.Load<Turn>().value_or(Turn{}).turn; };
        const int turn = Data().Gold();
        EXPECT_EQ(Prefs().GetInt("turn"), turn);
        EXPECT_EQ(turnIn(beside), turn);
        EXPECT_EQ(turnIn(gift), turn);
        EXPECT_EQ(turnIn(quests), turn > 1 ? turn : kMissing);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        return turn;
    }

    // The same, from these files, keeping what each call of the start leaves.
    int StartFrom(const TestDisk::Files& files) {
        disk.Restore(files);
        disk.Record();
        return TurnAfterRestart();
    }

    struct Found {
        std::vector<int> afterPowerCuts;
        std::vector<int> afterKills;
    };

    // After each moment of a save, the power goes or the game is killed. The start that follows must find the save of
    // one turn whole, up to `newest`, and so must a start after a power cut or a kill in the midst of that start, and
    // find the same.
    Found CutAfterEach(const std::vector<Moment>& save, int newest) {
        const struct {
            const char* what;
            TestDisk::Files Moment::*left;
        } cuts[] = {
            {"a power cut", &Moment::lasting},
            {"a power cut that the last call reached the disk ahead of", &Moment::hurried},
            {"a kill", &Moment::kept},
        };
        Found found;
        for (const Moment& moment : save) {
            for (const auto& cut : cuts) {
                SCOPED_TRACE(fmt::format("{} after the save's {}", cut.what, moment.after));
                const int turn = StartFrom(moment.*cut.left);
                EXPECT_TRUE(turn >= 1 && turn <= newest) << "turn " << turn;
                if (cut.left == &Moment::lasting) found.afterPowerCuts.push_back(turn);
                if (cut.left == &Moment::kept) found.afterKills.push_back(turn);
                for (const Moment& inStart : disk.TakeMoments()) {
                    SCOPED_TRACE(fmt::format("{} after the start's {}", cut.what, inStart.after));
                    EXPECT_EQ(StartFrom(inStart.*cut.left), turn);
                    disk.TakeMoments();
                }
            }
            if (testing::Test::HasFailure()) break;  // The first cut that breaks the save is enough to see why.
        }
        return found;
    }

    // Across the power cuts of a save that the game called written, the turn never goes back, and the last finds it.
    void ExpectDurable(const Found& found, int turn) {
        if (testing::Test::HasFailure()) return;
        EXPECT_TRUE(std::ranges::is_sorted(found.afterPowerCuts)) << "a later cut found an older save";
        EXPECT_EQ(found.afterPowerCuts.back(), turn) << "the save was not durable when it ended";
    }

    TestDisk disk{folder / "data"};
    SaveFile beside{"beside.json", SaveFile::Format::PlainJson};
    SaveFile gift{"GameEvent/Gifts/turn.json", SaveFile::Format::PlainJson};
    SaveFile quests{"GameEvent/Quests/turn.json", SaveFile::Format::PlainJson};
    TestDisk::Files turnOne;
};

TEST_F(PowerCut, AtEveryStepOfASaveOrOfTheStartThatFinishesItLeavesTheOldSaveOrTheNewOneWhole) {
    disk.Record();
    EXPECT_TRUE(PlayTurn(2));
    const std::vector<Moment> save = disk.TakeMoments();
    ASSERT_FALSE(save.empty());
    const Found found = CutAfterEach(save, 2);
    EXPECT_EQ(found.afterPowerCuts.front(), 1);
    ExpectDurable(found, 2);
}

// The nth sync of a folder fails.
TestDisk::Cue RefusingFolderSync(int nth) {
    return [nth, syncs = 0](TestDisk::Call call, const fs::path& on) mutable {
        return call == TestDisk::Call::Sync && fs::is_directory(on) && ++syncs == nth ? EIO : 0;
    };
}

// The sync of the folder that the list of a save's files was just put down in fails, and so does every removal of the
// list: it stays there, and must not lose the files it names.
TestDisk::Cue RefusingToTakeBackTheList(fs::path list) {
    return [list = std::move(list), isDown = false](TestDisk::Call call, const fs::path& on) mutable {
        if (call == TestDisk::Call::Remove && on == list) return EIO;
        if (call == TestDisk::Call::Rename && on == list) isDown = true;
        if (call != TestDisk::Call::Sync || !isDown || !fs::is_directory(on)) return 0;
        isDown = false;
        return EIO;
    };
}

class RefusedSync : public PowerCut {
protected:
    // On a disk that refuses what the cue refuses, plays turn 2 from turn 1, or, given a save of turn 2 that a kill cut
    // short, starts on it. That fails and says why, and the game plays on from turn 2. A cut at once or at any later
    // step leaves one save whole, and so does a cut in the next save, which writes all of it. Gives the turn that a
    // kill at once leaves, or nothing, where the disk refused nothing.
    std::optional<int> Refuse(TestDisk::Cue refusing, const TestDisk::Files* cutSave = nullptr) {
        const TestDisk::Files& from = cutSave ? *cutSave : turnOne;
        if (cutSave) {
            disk.Restore(from);
        } else {
            StartFrom(from);
            disk.TakeMoments();
        }
        // A refused call changes nothing, and leaves no moment of its own: what a cut leaves then is what the call
        // before it left.
        std::optional<Moment> atRefusal;
        disk.FailWhen([&](TestDisk::Call call, const fs::path& on) {
            const int error = refusing(call, on);
            if (error != 0 && !atRefusal) {
                const std::vector<Moment> before = disk.TakeMoments();
                atRefusal = before.empty() ? Moment{"nothing", from, from, from} : before.back();
                disk.Record();
            }
            return error;
        });
        disk.Record();
        if (cutSave) Restart();
        const bool isDone = cutSave ? SaveBatch::Instance().Failure() == SaveFailure::None : PlayTurn(2);
        disk.FailWhen({});
        std::vector<Moment> refused = disk.TakeMoments();
        if (!atRefusal) {
            EXPECT_TRUE(isDone);
            return std::nullopt;
        }
        refused.insert(refused.begin(), *atRefusal);
        EXPECT_FALSE(isDone);
        EXPECT_EQ(SaveBatch::Instance().Failure(), SaveFailure::Unwritable);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Input/output error")));
        EXPECT_EQ(Data().Gold(), 2);

        disk.Record();
        EXPECT_TRUE(PlayTurn(3));
        const std::vector<Moment> next = disk.TakeMoments();
        EXPECT_EQ(TurnAfterRestart(), 3) << "the next save did not write all of it";

        Found found;
        {
            SCOPED_TRACE("cut in the refused step");
            found = CutAfterEach(refused, 2);
        }
        SCOPED_TRACE("cut in the next save");
        ExpectDurable(CutAfterEach(next, 3), 3);
        return found.afterKills.front();
    }
};

// Each folder sync of a save is refused in turn. Before the list goes down, a kill leaves the old save; after it, the
// new one.
TEST_F(RefusedSync, OfAnyFolderInASaveFailsItAndACutAfterItLeavesOneSaveWhole) {
    std::vector<int> turnsAfterKills;
    for (int refused = 1; !HasFailure(); ++refused) {
        SCOPED_TRACE(fmt::format("folder sync {} of the save refused", refused));
        const std::optional<int> turn = Refuse(RefusingFolderSync(refused));
        if (!turn) break;
        turnsAfterKills.push_back(*turn);
    }
    EXPECT_THAT(turnsAfterKills, testing::IsSupersetOf({1, 2})) << "refused on both sides of the list";
    SCOPED_TRACE("the list's folder sync and its removal refused");
    EXPECT_TRUE(Refuse(RefusingToTakeBackTheList(folder / "data/unfinished-save.txt")));
}

// A save cut short after its list was down, and each folder sync of the start that finishes it refused in turn.
TEST_F(RefusedSync, OfAnyFolderInAStartThatFinishesACutSaveFailsItAndACutAfterItLeavesOneSaveWhole) {
    disk.Record();
    EXPECT_TRUE(PlayTurn(2));
    const std::vector<Moment> save = disk.TakeMoments();
    const auto listed = std::ranges::find(save, "rename onto unfinished-save.txt", &Moment::after);
    ASSERT_NE(listed, save.end());
    int refused = 1;
    for (; !HasFailure(); ++refused) {
        SCOPED_TRACE(fmt::format("folder sync {} of the start refused", refused));
        if (!Refuse(RefusingFolderSync(refused), &listed->kept)) break;
    }
    EXPECT_GT(refused, 1) << "the start synced no folder";
}

using RefusedRename = RefusedSync;

// Without its list down, a kill among the renames would leave a mix that nothing can finish.
TEST_F(RefusedRename, OfTheListFailsTheSaveAndACutAfterItLeavesOneSaveWhole) {
    EXPECT_TRUE(Refuse(TestDisk::FailOnce(TestDisk::Call::Rename, folder / "data/unfinished-save.txt")));
}

// The game makes its data folder, and the folders above it that are missing, at its first start; each lasts only once
// the folder that holds it is synced. The disk here keeps track of the folder above them all, which the player made.
class FirstStart : public SmallGame {
protected:
    FirstStart() {
        engine.reset();
        std::filesystem::remove_all(dataDir);
        dataDir = folder / "games/zestora";
    }

    TestDisk disk{folder};
};

TEST_F(FirstStart, OnAFolderThatIsNotThereMakesEverySaveCalledWrittenOutlastAPowerCut) {
    // Nothing above the player's folder is synced.
    disk.FailWhen([this](TestDisk::Call call, const fs::path& on) {
        return call == TestDisk::Call::Sync && *on.lexically_relative(folder).begin() == ".." ? EIO : 0;
    });
    disk.Record();
    Restart();
    std::vector<Moment> moments = disk.TakeMoments();
    const std::size_t started = moments.size();  // the start's fresh save was called written with the last of these
    const std::string fresh = Read("data.dat");
    disk.Record();
    Data().SetGold(1);
    ASSERT_TRUE(Data().SaveData(false));
    std::ranges::move(disk.TakeMoments(), std::back_inserter(moments));
    const std::string turnOne = Read("data.dat");
    disk.FailWhen({});

    int found = 0;
    for (std::size_t step = 0; step < moments.size(); ++step) {
        const Moment& moment = moments[step];
        SCOPED_TRACE(fmt::format("a power cut after the start's or the save's {}", moment.after));
        if (step + 1 >= started) {
            const auto saved = moment.lasting.find("games/zestora/data.dat");
            ASSERT_TRUE(saved != moment.lasting.end() && saved->second) << "a save called written was lost";
            EXPECT_THAT(saved->second->bytes, testing::AnyOf(fresh, turnOne));
        }
        disk.Restore(moment.lasting);
        const int gold = Restart().Gold();
        EXPECT_GE(gold, found) << "a later cut found an older save";
        found = gold;
        if (HasFailure()) break;
    }
    EXPECT_EQ(found, 1);
}

// A refused sync of a folder that holds one the game made fails the save, and the next save makes it last. Where it
// cannot be done at all, the game saves all the same, for as long as the power stays.
TEST_F(FirstStart, ARefusedSyncOfAFolderThatHoldsOneItMadeFailsTheSaveUnlessItCannotBeDone) {
    const struct {
        const char* dataFolder;  // as the player named it, within the player's folder
        const char* refused;     // the folder whose sync is refused, within the player's folder, or "" for that folder
        int error;
        bool isSaved;
    } refusals[] = {
        {"games/zestora", "", EIO, false},       {"games/zestora", "games", EIO, false},
        {"games/zestora", "", EINVAL, true},     {"games/zestora", "", EBADF, true},
        {"games/zestora", "", EACCES, true},     {"games/zestora", "games", EACCES, false},
        {"games/../zestora/", "", EACCES, true},
    };
    const auto same = [](const fs::path& one, const fs::path& other) {
        return (one / "").lexically_normal() == (other / "").lexically_normal();
    };
    for (const auto& [dataFolder, refused, error, isSaved] : refusals) {
        SCOPED_TRACE(fmt::format("{}, the sync of \"{}\" refused: {}", dataFolder, refused, std::strerror(error)));
        engine.reset();
        disk.Restore({});  // as before the first start
        dataDir = folder / dataFolder;
        disk.FailWhen([&](TestDisk::Call call, const fs::path& on) {
            return call == TestDisk::Call::Sync && same(on, folder / refused) ? error : 0;
        });
        Restart();
        disk.FailWhen({});
        EXPECT_EQ(SaveBatch::Instance().Failure(), isSaved ? SaveFailure::None : SaveFailure::Unwritable);
        if (!isSaved) {
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(std::strerror(error))));
        }

        disk.Record();
        Data().SetGold(1);
        EXPECT_TRUE(Data().SaveData(false));
        const std::vector<Moment> save = disk.TakeMoments();
        ASSERT_FALSE(save.empty());
        if (!isSaved) disk.Restore(save.back().lasting);
        EXPECT_EQ(Restart().Gold(), 1) << "the next save did not last";
    }
}

}  // namespace
}  // namespace zestora
