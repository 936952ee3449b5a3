// A bare engine with its own tiny assets, for the tests of what is drawn and heard.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Image.h"
#include "engine/scene/Node.h"

namespace zestora {

class StageTest : public testing::Test {
protected:
    static constexpr std::uint32_t kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;

    explicit StageTest(bool soundDevice = false)
        : engine({.assetDirs = {folder}, .bakedDir = folder, .screenSize = {480, 270}, .soundDevice = soundDevice}) {
        Log::SetErrorListener([this](const std::string& error) { errors.push_back(error); });
    }

    ~StageTest() override {
        Log::SetErrorListener({});
        EXPECT_THAT(errors, testing::IsEmpty());
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path Write(const std::string& path, std::string_view bytes) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << bytes;
        return folder / path;
    }

    void ExpectOneErrorAbout(const std::string& name) {
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr(name)));
    }

    Node& Place(Vec2 at, Vec2 size = {}) { return engine.Root().AddChild("Placed", at).Sized(size); }

    void Shoot() {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(display.SaveShot(folder / "shot.png"));
        shot = Image::Load(folder / "shot.png").value();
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

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("zestora-stage-{}", getpid());
    std::vector<std::string> errors;
    Engine engine;
    Display display;
    Image shot;
};

}  // namespace zestora
