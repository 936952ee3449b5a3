// The fixture of the engine's own tests: an engine with no game in it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "playtest/TempDir.h"

namespace zestora {

class EngineTest : public testing::Test {
protected:
    using Adjust = void (*)(EngineOptions&);

    explicit EngineTest(Adjust adjust = nullptr);
    ~EngineTest() override;

    void Frames(int count = 1);
    void Advance(double seconds);
    void Tap(Vec2 viewPoint);
    // Adds a packaged file for this test only.
    void WriteAsset(const std::string& path, const std::string& bytes);

    TempDir folder;
    std::vector<std::string> errors;
    Engine engine;
    Node& root;
};

}  // namespace zestora
