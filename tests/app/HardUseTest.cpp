// What the machine may do to a running game: kill it, fill its disk, take away its right to write.
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "foundation/shell/SceneController.h"
#include "platform/Preferences.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

// Every write stops after its first few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit few{16, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &few);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// Holds for root too, who gives up overriding permissions meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path path) : folder(std::move(path)) {
        Change(fs::perm_options::remove);
        syscall(SYS_capget, &header, before.data());
        auto reduced = before;
        reduced[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, reduced.data());
    }
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, before.data());
        Change(fs::perm_options::add);
    }

private:
    void Change(fs::perm_options how) const {
        fs::permissions(folder, fs::perms::owner_write, how);
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry, fs::perms::owner_write, how);
    }

    fs::path folder;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before{};
};

struct HardUse : GameTest {
    static constexpr const char* kTurnKey = "turn";

    HardUse() {
        Staging::LoadSave(game);
        Staging::WinUpTo(game, 1, 3);
        Staging::OpenMenu(game);
        PlayTurn(1);
    }

    // The turn's number goes to the start and the end of the save, and into the preferences.
    bool PlayTurn(int turn) {
        game.Frames();
        Data().SetGold(turn);
        Data().GetGameData().frameCount = turn;
        Preferences::Instance().SetInt(kTurnKey, turn);
        return Data().SaveData(false);
    }

    // Lets a copy of this process play on from `turn` and kills it. Gives the last turn that it saw saved.
    int PlayUntilKilled(int turn, std::chrono::microseconds lifetime) {
        int reports[2];
        if (pipe(reports) != 0) throw std::runtime_error("no pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no process");
        if (child == 0) {
            close(reports[0]);
            while (PlayTurn(++turn) && write(reports[1], &turn, sizeof turn) > 0) continue;
            _exit(EXIT_FAILURE);
        }
        close(reports[1]);
        const auto hearReport = [&] { return read(reports[0], &turn, sizeof turn) > 0; };
        hearReport();
        std::this_thread::sleep_for(lifetime);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
        while (hearReport()) continue;
        close(reports[0]);
        return turn;
    }

    void StartAgain() {
        game.Kill();
        game.Launch();
        Staging::LoadSave(game);
    }

    // The records in the data folder, by name. Logs are only ever added to.
    std::map<fs::path, std::string> Records() const {
        return FilesIn(game.DataDir(), [](const fs::directory_entry& entry) {
            const fs::path kind = entry.path().extension();
            return kind == ".dat" || kind == ".json" || kind == ".bad" || kind == ".tmp";
        });
    }

    // Under the hindrance saving fails aloud and spoils nothing; after it, the next save catches up. Then the same
    // for a whole run of the game. (Results are judged outside it, where the test's own output can be written.)
    template <class Hindrance, class... Arguments>
    void ExpectNothingLost(const Arguments&... arguments) {
        const auto before = Records();
        bool isSaved = true;
        {
            const Hindrance hindrance(arguments...);
            isSaved = PlayTurn(2);
            game.Pause();
            game.Resume();
        }
        EXPECT_FALSE(isSaved);
        ExpectError("Cannot write");
        EXPECT_TRUE(Records() == before);

        EXPECT_TRUE(Data().SaveData(false));
        StartAgain();
        EXPECT_EQ(Data().Gold(), 2);
        EXPECT_EQ(Preferences::Instance().GetInt(kTurnKey, 0), 2);

        bool reachedMenu = false;
        {
            const Hindrance hindrance(arguments...);
            game.Restart();
            reachedMenu = game.TapWhenReady("Play") && game.Until(kMainMenuScene);
            PlayTurn(3);
            game.Quit();
        }
        EXPECT_TRUE(reachedMenu);
        ExpectError("Cannot write");
        StartAgain();
        EXPECT_EQ(Data().Gold(), 2);
    }
};

TEST_F(HardUse, AKilledGameLeavesItsLastSaveOrTheOneBefore) {
    constexpr int kKills = 500;
    constexpr int kKillsPerStart = 50;
    constexpr int kLongestLifeMicroseconds = 8000;
    std::mt19937 random(1);
    int turn = 1;
    for (int kills = 1; kills <= kKills; ++kills) {
        const int saved = PlayUntilKilled(turn, std::chrono::microseconds(random() % kLongestLifeMicroseconds));
        const auto record = SaveFile("data.dat").Load<GameData>();
        ASSERT_TRUE(record) << "kill " << kills;
        turn = record->gold;
        ASSERT_THAT(turn, testing::AnyOf(saved, saved + 1)) << "kill " << kills;
        ASSERT_EQ(record->frameCount, turn) << "kill " << kills;
        if (kills % kKillsPerStart != 0) continue;

        // A start finishes a save that the kill cut short, and has the whole of one save.
        StartAgain();
        ASSERT_THAT(Data().Gold(), testing::AnyOf(saved, saved + 1)) << "kill " << kills;
        ASSERT_EQ(Preferences::Instance().GetInt(kTurnKey, 0), Data().Gold()) << "kill " << kills;
        ASSERT_GT(Data().GetLevelState(1, 3), 0);
        turn = Data().Gold();
    }
}

TEST_F(HardUse, AFullDiskLosesNothing) { ExpectNothingLost<FullDisk>(); }

TEST_F(HardUse, AReadOnlyFolderLosesNothing) { ExpectNothingLost<ReadOnlyFolder>(game.DataDir()); }

}  // namespace
}  // namespace zestora
