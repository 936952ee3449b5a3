/*
 * Drives a small node tree frame by frame and checks when components are called back, when lookups
 * find them, and what still runs once an owner is destroyed. Diarist writes each callback into the
 * diary it was given, so one comparison covers both the calls and their order. That diary is
 * shared by the tests and emptied in the fixture's constructor, before a test body adds to it.
 */
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace zestora {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Has no tie to Component, so Find<Greeter> has to match a component by an interface it also
// derives from.
struct Greeter {
    virtual ~Greeter() = default;
};

struct Diarist : Component, Greeter {
    explicit Diarist(Diary& book) : diary(book) {}
    void Awake() override { diary.push_back("awake"); }
    void OnEnable() override { diary.push_back("enable"); }
    void Start() override { diary.push_back("start " + field); }
    void Update() override { diary.push_back("update"); }
    void OnDisable() override { diary.push_back("disable"); }
    void OnDestroy() override { diary.push_back("destroy"); }

    Diary& diary;
    std::string field;
};

struct Actor : Component {};

Diary diary;

struct SceneTest : EngineTest {
    SceneTest() { diary.clear(); }
};

TEST_F(SceneTest, AComponentStartsOnceAndIsDestroyedAtTheEndOfTheFrame) {
    Node& node = root.AddChild();
    // The field is set after Add has returned, yet Start records "start late", because Start waits
    // for the frame.
    node.Add<Diarist>(diary).field = "late";
    Frames();
    node.SetActive(false);
    Frames();
    node.SetActive(true);
    Frames();
    const Handle<Node> handle = node;
    node.Destroy();
    // The handle is empty at once and the component is disabled at once, but OnDestroy waits for a
    // frame: "destroy" comes after "frame".
    EXPECT_FALSE(handle);
    diary.push_back("frame");
    Frames(2);
    EXPECT_THAT(diary, ElementsAre("awake", "enable", "start late", "update", "disable", "enable", "update", "disable",
                                   "frame", "destroy"));
}

TEST_F(SceneTest, LookupsSeeOnlyActiveComponents) {
    Node& parent = root.AddChild().SetActive(false);
    Diarist& diarist = parent.Make<Diarist>("Child", diary);
    EXPECT_EQ(Find<Greeter>(), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(Find<Greeter>(), &diarist);
    parent.Destroy();
    EXPECT_EQ(Find<Greeter>(), nullptr);
}

TEST_F(SceneTest, CallbacksAndListenersOfADestroyedOwnerDoNothing) {
    int calls = 0;
    Actor& owner = root.Make<Actor>("Owner");
    const Callback guarded = owner.Guard([&] { ++calls; });
    Signal<> signal;
    signal.Connect(root, [&] { owner.GetNode().Destroy(); });
    signal.Connect(owner, [&] { ++calls; });
    // The first listener destroys the owner while the signal is still being emitted, so the second
    // must be skipped although it was connected when Emit began.
    signal.Emit();
    Frames();
    guarded();
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneTest, ScenesReplaceOrCoverEachOtherAndPersistentNodesStay) {
    for (const char* name : {"A", "B", "Top"}) Scenes::Register(name, [](Node&) {});
    const Handle<Node> kept = root.AddChild();
    const Handle<Node> first = Scenes::Load("A");
    Scenes::LoadOnTop("Top");
    EXPECT_EQ(Scenes::ActiveName(), "A");

    // A name that was not registered gives null and one error, and leaves scene A loaded.
    EXPECT_EQ(Scenes::Load("Nowhere"), nullptr);
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("Nowhere")));
    EXPECT_TRUE(first);

    Scenes::Load("B");
    EXPECT_EQ(Scenes::ActiveName(), "B");
    EXPECT_FALSE(first || Scenes::IsLoaded("Top"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneTest, AnchorsFollowTheViewAtEveryShape) {
    const Node& corner = root.AddChild().Anchored(Anchor::TopRight, {-100, -50});
    const struct {
        glm::ivec2 screen;
        // At 1024 x 768 the view keeps its width of 1920 and grows to 1440 in height. The node
        // then belongs at (960, 720) - (100, 50) = (860, 670), which is (8.6, 6.7) in world units.
        Vec2 view;
    } shapes[] = {{{1024, 768}, {1920, 1440}}, {{1280, 720}, {1920, 1080}}, {{2100, 900}, {2520, 1080}}};
    for (const auto& [screen, view] : shapes) {
        engine.Resize(screen);
        const Vec2 expected = view / 2.f - Vec2(100, 50);
        EXPECT_LT(glm::distance(corner.ViewPosition(), expected), 0.01f) << screen.x;
        EXPECT_LT(glm::distance(Vec2(corner.WorldPosition()), expected / 100.f), 0.01f) << screen.x;
        EXPECT_LT(glm::distance(engine.ScreenToView({screen.x, 0}), view / 2.f), 0.01f) << screen.x;
    }
}

}  // namespace
}  // namespace zestora
