// An engine with only the assets a test writes, a small screen to shoot, and a sound device that plays to nowhere.
#pragma once

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Image.h"
#include "tests/support/EngineTest.h"

namespace zestora {

class StageTest : public EngineTest {
protected:
    static constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

    StageTest()
        : EngineTest([](EngineOptions& options) {
              setenv("SDL_AUDIODRIVER", "dummy", 1);
              options.assetDirs = {options.dataDir};
              options.bakedDir = options.dataDir;
              options.screenSize = {480, 270};
              options.soundDevice = true;
          }) {}
    ~StageTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    void ExpectOneErrorAbout(const std::string& name) {
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr(name)));
    }

    Node& Place(Vec2 at, Vec2 size = {}) { return engine.Root().AddChild("Placed", at).Sized(size); }

    void Shoot() {
        ASSERT_TRUE(display.SaveShot(folder.Path() / "shot.png"));
        shot = Image::Load(folder.Path() / "shot.png").value();
    }

    // Whether the last shot has about that colour at a point of the view.
    testing::AssertionResult Shows(Vec2 point, std::uint32_t rgb) const {
        const glm::ivec2 at(engine.ViewToScreen(point));
        const std::uint8_t* pixel = shot.At(at.x, at.y);
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(pixel[channel] - static_cast<int>(rgb >> (16 - 8 * channel) & 0xff)) <= 8) continue;
            return testing::AssertionFailure() << fmt::format("found {:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
        }
        return testing::AssertionSuccess();
    }

    Display display;
    Image shot;
};

}  // namespace zestora
