/*
 * Plays a short film and a few sounds, both intact and damaged, and checks timing, picture, mixing
 * and logged errors. The film is a fixture that turns from red to blue; damaged copies are written
 * into the test's asset folder.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Resources.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "tests/engine/StageTest.h"

namespace zestora {
namespace {

// The build links the packaged files and the fixtures beside the test program.
std::filesystem::path Beside(const char* path) {
    // Starts from the program's own location, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / path;
}

class Media : public StageTest {
protected:
    std::filesystem::path Download(const std::string& bytes) {
        WriteAsset("advert.mp4", bytes);
        return folder.Path() / "advert.mp4";
    }

    const std::filesystem::path film = Beside("fixtures/red_then_blue.mp4");
};

TEST_F(Media, AVideoRunsInRealTimeHoldsWhilePausedAndFinishesOnce) {
    VideoPlayer& player = Place({0, 0}, {800, 800}).Add<VideoPlayer>();
    int finished = 0;
    player.onFinished.Connect(player, [&finished] { ++finished; });
    // Game time stands still from here, so the film has to run on real time.
    Time::SetScale(0);
    ASSERT_TRUE(player.Play(film));
    EXPECT_NEAR(player.Length(), 2, 0.2);

    engine.SetPaused(true);
    // Longer than the whole film, so a pause that failed to hold it would end it here.
    Advance(3);
    engine.SetPaused(false);
    Advance(0.8);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kRed));
    // The film is wider than high, so its fitted picture leaves a black bar at this height.
    EXPECT_TRUE(Shows({0, 300}, kBlack));
    Advance(0.4);
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kBlue));
    EXPECT_EQ(finished, 0);
    Advance(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Media, AVideosSoundIsResampledToStereo) {
    const auto samples = VideoDecoder::Open(film)->DecodeSound(Mixer::kSampleRate);
    // Left and right samples alternate, hence the division by 2 before the rate gives seconds.
    ASSERT_NEAR(static_cast<double>(samples.size()) / 2 / Mixer::kSampleRate, 2, 0.2);
    EXPECT_GT(*std::ranges::max_element(samples), 1000);
}

TEST_F(Media, ABrokenVideoIsRefusedAndOneCutShortFinishesEarly) {
    const std::string whole = Resources::ReadFile(film).value();
    WriteAsset("other.mp4", whole);
    VideoPlayer& player = Place({0, 0}, {800, 800}).Add<VideoPlayer>();
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 200), std::string("ffconcat version 1.0\nfile other.mp4\n")}) {
        EXPECT_FALSE(player.Play(Download(bytes)));
        ExpectOneErrorAbout("advert.mp4");
    }

    // Two thirds of the file is enough to open it, but playing has to stop within 1.7 s instead of
    // 2.
    ASSERT_TRUE(player.Play(Download(whole.substr(0, whole.size() * 2 / 3))));
    Advance(1.7);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Media, EffectsOverlapMusicPausesAndBadSoundsAreLoggedOnce) {
    WriteAsset("audio/tune.ogg", Resources::ReadFile(Beside("assets/audio/sfx/fanfare.ogg")).value());
    WriteAsset("audio/noise.ogg", "no sound");
    ASSERT_TRUE(engine.Module<Mixer>().IsOpen());

    EXPECT_NE(Audio::Play("tune"), Audio::Play("tune"));
    EXPECT_EQ(engine.Module<Mixer>().PlayingEffects(), 2);
    // A missing sound returns 0 as its handle and stays out of the history read below, and the
    // second attempt adds no further error.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Audio::Play("absent"), 0u);
    ExpectOneErrorAbout("absent");
    EXPECT_THAT(Audio::TakeHistory(), testing::ElementsAre("tune", "tune"));
    for (int i = 0; i < 2; ++i) Audio::Play("noise");
    ExpectOneErrorAbout("noise.ogg");

    Audio::PlayMusic("tune", true);
    Audio::PauseMusic();
    // Paused music counts as not playing, yet its name has to be kept for the resume.
    EXPECT_EQ(Audio::PlayingMusic(), "");
    Audio::ResumeMusic();
    EXPECT_EQ(Audio::PlayingMusic(), "tune");
}

}  // namespace
}  // namespace zestora
