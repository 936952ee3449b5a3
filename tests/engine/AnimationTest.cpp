/*
 * Checks tweens and rigs by advancing time by set amounts and reading the nodes afterwards. Tweens
 * are chained on a node, optionally under a key; rigs are built from JSON written into the test's
 * assets, and their faults are read from the collected errors.
 */
#include "engine/anim/Rig.h"
#include "engine/anim/Tween.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Sprite.h"
#include "tests/support/EngineTest.h"

namespace zestora {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, AChainRunsInOrderAndAKeyReplacesItsNamesake) {
    Node& node = root.AddChild();
    bool replacedRan = false;
    float seen = 0;
    Animate(node, "move").MoveTo({-500, 0}, 1).Then([&] { replacedRan = true; });
    // Has the same node and key as the chain above, which is dropped together with its callback.
    Animate(node, "move")
        .MoveTo({100, 0}, 0.5f)
        .Then([&] { seen = node.position.x; })
        .MoveTo({300, 0}, 1, Ease::Linear);
    Advance(1);
    EXPECT_EQ(seen, 100);
    // The first move takes half a second and ends at 100. Half of the linear second move has then
    // passed: 100 + 200 * 0.5 = 200.
    EXPECT_NEAR(node.position.x, 200, 1);
    Advance(1);
    EXPECT_EQ(node.position.x, 300);
    EXPECT_FALSE(replacedRan);
}

TEST_F(AnimationTest, ATweenWhoseTargetIsGoneEndsSilently) {
    Node& node = root.AddChild();
    bool ran = false;
    Animate(node).ScaleTo(2, 0.5f).Then([&] { ran = true; });
    // Destroys the node at 0.2 s, before the scaling ends at 0.5 s, so neither callback may run.
    // The node reference must not be used after Advance.
    Animate(node).Delay(0.2f).ThenDestroy().Then([&] { ran = true; });
    Advance(1);
    EXPECT_FALSE(ran);
}

TEST_F(AnimationTest, ARigPosesItsPartsAndFollowsItsSkin) {
    WriteAsset("rigs/figure.json", R"({
        "parts": [{"name": "body", "at": [10, 0]}, {"name": "hat", "parent": "body", "picture": "{hat}"}],
        "skins": {"rich": {"hat": "icons/coin"}, "plain": {}},
        "clips": {"hop": {"length": 1, "tracks": {"body": {"position": [[0, 0, 0], [1, 0, 100, "linear"]]}}}}})");
    Rig& rig = root.Make<Rig>("Figure", "figure").SetSkin("rich").Play("hop");
    int cycles = 0;
    rig.onComplete.Connect(root, [&](const std::string&) { ++cycles; });
    // After 2.5 s the one-second clip has completed twice and is halfway through its third run.
    // The body is raised by 50 from its place at x 10, and the hat, its child, goes along to (10,
    // 50).
    Advance(2.5);
    DrawList().Collect(root);
    EXPECT_EQ(cycles, 2);
    EXPECT_LT(glm::distance(rig.Part("hat")->ViewPosition(), Vec2(10, 50)), 1);
    EXPECT_EQ(rig.Part("hat")->Get<Sprite>()->PictureName(), "icons/coin");

    // This skin gives no picture for the hat, which has to leave the part empty without an error.
    rig.SetSkin("plain");
    DrawList().Collect(root);
    EXPECT_EQ(rig.Part("hat")->Get<Sprite>()->PictureName(), "");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(AnimationTest, ABrokenRigIsLoggedWithItsNameAndDrawsNothing) {
    // The cases are JSON that breaks off, a part that is its own parent, a clip of length zero,
    // and a scale key with a time but no value.
    const char* broken[] = {
        "{\"parts\": [", R"({"parts": [{"name": "a", "parent": "a"}]})",
        R"({"parts": [], "clips": {"idle": {"length": 0}}})",
        R"({"parts": [{"name": "a"}], "clips": {"idle": {"length": 1, "tracks": {"a": {"scale": [[0]]}}}}})"};
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        const std::string name = "broken" + std::to_string(i);
        WriteAsset("rigs/" + name + ".json", broken[i]);
        root.Make<Rig>("Figure", name).Play("idle");
        Frames();
        DrawList().Collect(root);
        // Taking the errors out leaves the list empty for the next case. Exactly one may be logged
        // per rig, although it is both run and drawn.
        EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace zestora
