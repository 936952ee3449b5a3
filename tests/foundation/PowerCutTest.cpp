// A save cut short at any step, by a power cut or by a kill, leaves the old save or the new one whole, and so does a
// start cut short as it finishes such a save. So does a save that fails as the disk refuses to sync a folder.
#include <fmt/core.h>

#include <algorithm>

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

    // After each moment of a save from turn 1 to turn 2, the power goes or the game is killed. The start that follows
    // must find turn 1 or turn 2 in every file, and so must a start after a power cut or a kill in the midst of that
    // start, and find the same. Gives the turns that the power cuts found.
    std::vector<int> CutAfterEach(const std::vector<Moment>& save) {
        const struct {
            const char* what;
            TestDisk::Files Moment::*left;
        } cuts[] = {
            {"a power cut", &Moment::lasting},
            {"a power cut that the last call reached the disk ahead of", &Moment::hurried},
            {"a kill", &Moment::kept},
        };
        std::vector<int> turnsAfterPowerCuts;
        for (const Moment& moment : save) {
            for (const auto& cut : cuts) {
                SCOPED_TRACE(fmt::format("{} after the save's {}", cut.what, moment.after));
                const int turn = StartFrom(moment.*cut.left);
                EXPECT_TRUE(turn == 1 || turn == 2) << "turn " << turn;
                if (cut.left == &Moment::lasting) turnsAfterPowerCuts.push_back(turn);
                for (const Moment& inStart : disk.TakeMoments()) {
                    SCOPED_TRACE(fmt::format("{} after the start's {}", cut.what, inStart.after));
                    EXPECT_EQ(StartFrom(inStart.*cut.left), turn);
                    disk.TakeMoments();
                }
            }
            if (testing::Test::HasFailure()) break;  // The first cut that breaks the save is enough to see why.
        }
        return turnsAfterPowerCuts;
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
    const std::vector<int> turnsAfterPowerCuts = CutAfterEach(save);
    if (HasFailure()) return;
    EXPECT_TRUE(std::ranges::is_sorted(turnsAfterPowerCuts)) << "a later cut found the old save";
    EXPECT_EQ(turnsAfterPowerCuts.front(), 1);
    EXPECT_EQ(turnsAfterPowerCuts.back(), 2) << "the save was not durable when it ended";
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
    // From turn 1, plays turn 2 on a disk that refuses what the cue refuses. The save fails and says why, a cut at
    // once or at any later step of the failing save leaves one of the two saves whole, and the next save writes all of
    // it. Gives false, and changes nothing, where the save refused nothing.
    bool RefuseTurnTwo(TestDisk::Cue refusing) {
        StartFrom(turnOne);
        disk.TakeMoments();
        std::vector<Moment> beforeRefusal;
        disk.FailWhen([&](TestDisk::Call call, const fs::path& on) {
            const int error = refusing(call, on);
            if (error != 0 && beforeRefusal.empty()) {
                beforeRefusal = disk.TakeMoments();  // A refused call changes nothing, and leaves no moment of its own.
                disk.Record();
            }
            return error;
        });
        disk.Record();
        const bool isSaved = PlayTurn(2);
        disk.FailWhen({});
        std::vector<Moment> save = disk.TakeMoments();
        if (beforeRefusal.empty()) {
            EXPECT_TRUE(isSaved);
            return false;
        }
        EXPECT_FALSE(isSaved);
        EXPECT_EQ(SaveBatch::Instance().Failure(), SaveFailure::Unwritable);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Input/output error")));

        EXPECT_TRUE(Data().SaveData(false));
        EXPECT_EQ(TurnAfterRestart(), 2) << "the next save did not write all of it";

        save.insert(save.begin(), beforeRefusal.back());
        CutAfterEach(save);
        return true;
    }
};

TEST_F(RefusedSync, OfAnyFolderFailsTheSaveAndACutAfterItLeavesOneSaveWhole) {
    int refused = 1;
    for (; !HasFailure(); ++refused) {
        SCOPED_TRACE(fmt::format("folder sync {} of the save refused", refused));
        if (!RefuseTurnTwo(RefusingFolderSync(refused))) break;
    }
    EXPECT_GT(refused, 4) << "too few folder syncs";
    SCOPED_TRACE("the list's folder sync and its removal refused");
    EXPECT_TRUE(RefuseTurnTwo(RefusingToTakeBackTheList(folder / "data/unfinished-save.txt")));
}

}  // namespace
}  // namespace zestora
