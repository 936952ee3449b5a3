// A disk that takes no more of the save, or refuses to sync it: the game says so, nothing of what it could not save
// reaches the disk ahead of the rest, and once the disk takes it again the next save writes all of it.
#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "foundation/data/TimeStamps.h"
#include "foundation/kit/Reward.h"
#include "foundation/shell/SceneController.h"
#include "liveops/goldpass/GoldPassGate.h"
#include "menu/upgrades/UpgradeItem.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveBatch.h"
#include "playtest/bot/Bot.h"
#include "playtest/staging/StagedLevel.h"
#include "store/ads/AdScreen.h"
#include "store/ads/AdsController.h"
#include "store/ads/Placements.h"
#include "tests/menu/DetailFixture.h"
#include "tests/support/TestDisk.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

constexpr char kCannotSave[] = "Your progress cannot be saved: the data folder cannot be written.";
constexpr UpgradeItem kToaster{UpgradeKind::Machine, kBreadMachineId};

// While it lives every write of the data file fails, and the other files of the save could still be written.
class RefusedDataFile {
public:
    explicit RefusedDataFile(const fs::path& folder) : blocker(folder / "data.dat.tmp") {
        fs::create_directory(blocker);
    }
    ~RefusedDataFile() { fs::remove(blocker); }
    RefusedDataFile(const RefusedDataFile&) = delete;
    RefusedDataFile& operator=(const RefusedDataFile&) = delete;

private:
    fs::path blocker;
};

// How the disk refuses the save: the data file's temporary is in the way, or the disk fails the sync of that
// temporary, or of every folder.
enum class Refusal { InTheWay, FileSync, FolderSync };

// What becomes of the game once the disk has refused a save.
enum class Then { Killed, Quit, RoomAgain };

const char* NameOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::InTheWay: return "InTheWay";
        case Refusal::FileSync: return "FileSync";
        case Refusal::FolderSync: return "FolderSync";
    }
    return "";
}

const char* NameOf(Then then) {
    switch (then) {
        case Then::Killed: return "Killed";
        case Then::Quit: return "Quit";
        case Then::RoomAgain: return "RoomAgain";
    }
    return "";
}

void PrintTo(Refusal refusal, std::ostream* out) { *out << NameOf(refusal); }
void PrintTo(Then then, std::ostream* out) { *out << NameOf(then); }

// Rewarded videos and what a save holds of them.
class VideoFixture : public DetailFixture {
protected:
    // Taps the button and watches its video to the end; `whilePlaying` runs once the video covers the game.
    void Watch(const std::string& button, const std::function<void()>& whilePlaying = {}) {
        Tap(button);
        ASSERT_TRUE(game.WaitFor([] { return Find<AdScreen>() != nullptr; })) << "no video for " << button;
        if (whilePlaying) whilePlaying();
        ASSERT_TRUE(game.WaitFor([] { return !Find<AdScreen>(); }, 40));
        game.Wait(1);
    }

    static int RemainingViews(const std::string& placement) {
        auto& ads = AdsController::Instance();
        ads.CanShowAds(placement);
        return ads.GetRemainQuota(placement);
    }

    static int RubiesWithUnclaimed() {
        int rubies = Data().Ruby();
        for (const Items& waiting : Data().GetGameData().unclaimedRewards) {
            if (waiting.itemId == kRubyId) rubies += waiting.itemQuantity;
        }
        return rubies;
    }
};

class FullDiskTest : public VideoFixture, public testing::WithParamInterface<std::tuple<Refusal, Then>> {
protected:
    // Only a save made once there was room again keeps what was done meanwhile.
    static bool IsKept() { return std::get<Then>(GetParam()) == Then::RoomAgain; }

    void RefuseTheDataFile() {
        const fs::path temporary = TemporaryOf(game.DataDir() / "data.dat");
        switch (std::get<Refusal>(GetParam())) {
            case Refusal::InTheWay: inTheWay.emplace(game.DataDir()); break;
            case Refusal::FileSync:
                disk.FailWhen([temporary](TestDisk::Call call, const fs::path& on) {
                    return call == TestDisk::Call::Sync && on == temporary ? EIO : 0;
                });
                break;
            case Refusal::FolderSync:
                disk.FailWhen([](TestDisk::Call call, const fs::path& on) {
                    return call == TestDisk::Call::Sync && fs::is_directory(on) ? EIO : 0;
                });
                break;
        }
    }

    void TakeTheDataFileAgain() {
        inTheWay.reset();
        disk.FailWhen({});
    }

    // What is on disk once all that was done so far has been saved.
    std::map<fs::path, std::string> SavedFiles() {
        Prefs().Save();
        return Files();
    }

    // The save's files as they stand on disk.
    std::map<fs::path, std::string> Files() const {
        return FilesIn(game.DataDir(), [](const fs::directory_entry& entry) {
            const fs::path kind = entry.path().extension();
            return entry.is_regular_file() && (kind == ".dat" || kind == ".json" || kind == ".gift");
        });
    }

    // The game tells of the refusal and leaves the disk as it was. Then it ends, or the disk has room again and the
    // game goes on to its next save (the player switching away, here), and it starts again on the same folder.
    void ExpectNothingWrittenThenStartAgain(const std::map<fs::path, std::string>& before) {
        ExpectError("Cannot write");
        EXPECT_TRUE(game.Shows(kCannotSave));
        const auto after = Files();
        for (const auto& [path, bytes] : after) {
            const auto old = before.find(path);
            EXPECT_TRUE(old != before.end() && old->second == bytes) << path << " moved without the data file";
        }
        switch (std::get<Then>(GetParam())) {
            case Then::Killed: game.Kill(); break;
            case Then::Quit: game.Quit(); break;
            case Then::RoomAgain:
                TakeTheDataFileAgain();
                game.Pause();
                game.Resume();
                game.Wait(0.5);
                EXPECT_FALSE(game.Shows(kCannotSave));
                game.Kill();
                break;
        }
        TakeTheDataFileAgain();
        game.Launch();
        Staging::OpenMenu(game);
        EXPECT_FALSE(game.Shows(kCannotSave));
    }

    TestDisk disk{game.DataDir()};
    std::optional<RefusedDataFile> inTheWay;
};

TEST_P(FullDiskTest, AWinIsPaidOnceAndItsGoldPassStarWithIt) {
    const StagedLevel level;
    OpenStreet(1, 15);
    Data().SetLevelGoldPass(2);
    Prefs().SetInt(GoldPassGate::kStarsKey, 1);
    ASSERT_TRUE(Data().SaveData(false));
    const int wins = Data().GetLevelState(1, level.id);
    const int gold = Data().Gold();
    const auto before = SavedFiles();

    RefuseTheDataFile();
    Data().currentChapter = 1;
    level.Open(game);
    ASSERT_TRUE(Autoplay(game).isWon);
    Tap("Continue");
    ASSERT_TRUE(game.Until(kMainMenuScene, 20));
    Staging::OpenMenu(game);
    ExpectNothingWrittenThenStartAgain(before);

    EXPECT_EQ(Data().GetLevelState(1, level.id), wins + (IsKept() ? 1 : 0));
    EXPECT_EQ(Data().Gold() > gold, IsKept());
    EXPECT_EQ(Data().LevelGoldPass(), 2);
    EXPECT_EQ(Prefs().GetInt(GoldPassGate::kStarsKey), IsKept() ? 2 : 1);
}

TEST_P(FullDiskTest, TheMenusFreeRubiesComeWithTheirView) {
    OpenStreet();
    const int rubies = RubiesWithUnclaimed();
    const int views = RemainingViews(Placement::kMenuRuby);
    const auto before = SavedFiles();

    RefuseTheDataFile();
    Watch("FreeRubies");
    const int paid = RubiesWithUnclaimed() - rubies;
    ASSERT_GT(paid, 0);
    ExpectNothingWrittenThenStartAgain(before);

    EXPECT_EQ(RubiesWithUnclaimed(), rubies + (IsKept() ? paid : 0));
    EXPECT_EQ(RemainingViews(Placement::kMenuRuby), views - (IsKept() ? 1 : 0));
}

TEST_P(FullDiskTest, ASpedUpDeliveryComesWithItsView) {
    Data().SetMachineStage(kToaster.id, 2, 0, false);
    kToaster.StartDelivery();
    OpenCafe(16, DetailTab::Machines);
    const int start = Data().GetMachineTimeStamp(kToaster.id);
    const int views = RemainingViews(Placement::kDelivery);
    const auto before = SavedFiles();

    RefuseTheDataFile();
    Watch("SpeedUp");
    ExpectNothingWrittenThenStartAgain(before);

    EXPECT_EQ(kToaster.HasBeenSpedUp(), IsKept());
    EXPECT_EQ(Data().GetMachineTimeStamp(kToaster.id) != start, IsKept());
    EXPECT_EQ(RemainingViews(Placement::kDelivery), views - (IsKept() ? 1 : 0));
}

// A disk that takes no more writes once that call on that file was made; the call itself fails if it is a write.
TestDisk::Cue FullFrom(TestDisk::Call first, fs::path file) {
    return [first, file = std::move(file), isFull = false](TestDisk::Call call, const fs::path& on) mutable {
        isFull = isFull || (call == first && on == file);
        return isFull && call == TestDisk::Call::Write ? ENOSPC : 0;
    };
}

class VideoSaveTest : public VideoFixture {
protected:
    TestDisk disk{game.DataDir()};
};

// A disk that fills up as a video ends, at the save that holds its view or at the one after: a game killed then keeps
// the view and what it paid together, or neither. The menu's video pays through the ads' own hold on the save, and the
// reward pop-up's doubling through the pop-up's.
TEST_F(VideoSaveTest, TheViewAndItsRewardAreOneSave) {
    const struct {
        std::vector<std::string> taps;  // to the video's button
        const char* button;
        const char* placement;
    } videos[] = {
        {{}, "FreeRubies", Placement::kMenuRuby},
        {{"Shop", "RubiesTab", "WatchRubyVideo"}, "Double", Placement::kDoubleRuby},
    };
    const fs::path views = game.DataDir() / "ads_data.dat";
    const struct {
        int failingSave;
        TestDisk::Cue full;
    } disks[] = {{1, FullFrom(TestDisk::Call::Write, TemporaryOf(views))},
                 {2, FullFrom(TestDisk::Call::Rename, views)}};
    for (const auto& video : videos) {
        for (const auto& [failingSave, full] : disks) {
            game.Skip(kSecondsPerDay);  // past the cooldowns of the video before
            OpenStreet();
            for (const std::string& control : video.taps) Tap(control);
            ASSERT_TRUE(game.WaitFor([] { return !Find<AdScreen>(); }, 40));
            game.Wait(1);
            const int rubies = RubiesWithUnclaimed();
            const int viewsLeft = RemainingViews(video.placement);
            Watch(video.button, [&] { disk.FailWhen(full); });
            EXPECT_FALSE(game.TakeErrors().empty()) << "no save failed";
            game.Kill();
            disk.FailWhen({});
            game.Launch();
            Staging::OpenMenu(game);
            const bool isPaid = RubiesWithUnclaimed() > rubies;
            EXPECT_EQ(RemainingViews(video.placement), viewsLeft - (isPaid ? 1 : 0))
                << video.button << ": save " << failingSave << " failed";
            EXPECT_EQ(isPaid, failingSave > 1) << video.button << ": the save that holds the view holds what it paid";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FullDiskTest,
                         testing::Combine(testing::Values(Refusal::InTheWay, Refusal::FileSync, Refusal::FolderSync),
                                          testing::Values(Then::Killed, Then::Quit, Then::RoomAgain)),
                         [](const auto& info) {
                             return fmt::format("{}{}", NameOf(std::get<Refusal>(info.param)),
                                                NameOf(std::get<Then>(info.param)));
                         });

}  // namespace
}  // namespace zestora
