// A save cut short at any step, by a power cut or by a kill, leaves the old save or the new one whole, and so does a
// start cut short as it finishes such a save.
#include <fmt/core.h>

#include <algorithm>

#include "platform/storage/SaveFile.h"
#include "tests/foundation/SmallGame.h"
#include "tests/support/TestDisk.h"

namespace zestora {
namespace {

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
        PlayTurn(1);
    }

    void PlayTurn(int turn) {
        Data().SetGold(turn);
        Prefs().SetInt("turn", turn);
        EXPECT_TRUE(gift.Stage(Turn{turn}));
        EXPECT_TRUE(turn == 1 || quests.Stage(Turn{turn}));
        EXPECT_TRUE(beside.Save(Turn{turn}));
    }

    // Starts the game from these files, and gives the turn that all of the save holds.
    int StartFrom(const TestDisk::Files& files) {
        disk.Restore(files);
        disk.Record();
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

    TestDisk disk{folder / "data"};
    SaveFile beside{"beside.json", SaveFile::Format::PlainJson};
    SaveFile gift{"GameEvent/Gifts/turn.json", SaveFile::Format::PlainJson};
    SaveFile quests{"GameEvent/Quests/turn.json", SaveFile::Format::PlainJson};
};

// After each call of the save, the power goes or the game is killed. The start that follows must find turn 1 or turn
// 2 in every file, and so must a start after a power cut or a kill in the midst of that start, and find the same.
TEST_F(PowerCut, AtEveryStepOfASaveOrOfTheStartThatFinishesItLeavesTheOldSaveOrTheNewOneWhole) {
    using Moment = TestDisk::Moment;
    const struct {
        const char* what;
        TestDisk::Files Moment::*left;
    } cuts[] = {
        {"a power cut", &Moment::lasting},
        {"a power cut that the last call reached the disk ahead of", &Moment::hurried},
        {"a kill", &Moment::kept},
    };
    disk.Record();
    PlayTurn(2);
    const std::vector<Moment> save = disk.TakeMoments();
    ASSERT_FALSE(save.empty());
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
        if (HasFailure()) return;  // The first cut that breaks the save is enough to see why.
    }
    EXPECT_TRUE(std::ranges::is_sorted(turnsAfterPowerCuts)) << "a later cut found the old save";
    EXPECT_EQ(turnsAfterPowerCuts.front(), 1);
    EXPECT_EQ(turnsAfterPowerCuts.back(), 2) << "the save was not durable when it ended";
}

}  // namespace
}  // namespace zestora
