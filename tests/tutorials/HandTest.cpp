/*
 * Checks the two hands that point things out: one in the world, which has to outlive the piece its
 * pointer was attached to, and one on the canvas, which has to point into a control without
 * leaving the view.
 */
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "playtest/staging/Staging.h"
#include "tests/support/GameTest.h"
#include "tutorials/overlay/InstructionCanvasController.h"
#include "tutorials/overlay/InstructionController.h"

namespace zestora {
namespace {

using HandTest = GameTest;

TEST_F(HandTest, TheWorldHandKeepsItsSizeAndOutlastsWhatItPointedAt) {
    Staging::OpenMenu(game);
    Node& piece = Scenes::ActiveRoot().AddChild("Piece", {300, 100});
    auto& pointer = piece.AddChild().Scaled(0.5f).Add<InstructionController>();
    // Held by handle, so that after the piece is destroyed the test can ask whether the hand is
    // still there.
    const Handle<Node> hand = pointer.GetNode().FindChild("Hand");
    EXPECT_FALSE(hand->IsActive());

    // The size is disturbed on purpose: Init has to bring back the 0.5 that the pointer was added
    // with.
    pointer.GetNode().Scaled(2);
    pointer.Init(1, -2, InstructionController::kDoubleTap);
    game.Wait(1);
    EXPECT_TRUE(hand->IsActive());
    EXPECT_EQ(hand->WorldPosition(), Vec3(1, -2, -0.5f));
    EXPECT_EQ(pointer.GetNode().scale, Vec2(0.5f));

    pointer.TurnOff();
    piece.Destroy();
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->IsActive());
    EXPECT_EQ(pointer.handState, HandState::TurnOff);
}

TEST_F(HandTest, TheCanvasHandStaysOnTheScreenInEveryCorner) {
    auto& pointer = Scenes::ActiveRoot().Make<InstructionCanvasController>("Pointer");
    const Node& hand = *pointer.GetNode().FindChild("Hand");
    EXPECT_FALSE(hand.IsActive());

    const Rect view = Rect::Around({0, 0}, {1920, 1080});
    for (const Vec2& corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomLeft, Anchor::BottomRight}) {
        const Rect control = Rect::Around(corner * Vec2(880, 460), Vec2(116));
        const Rect taken = pointer.PointAt(control, view);
        EXPECT_TRUE(hand.IsActive());
        EXPECT_TRUE(control.Contains(hand.ViewPosition()));
        // Two opposite corners inside the view put the whole rectangle inside.
        EXPECT_TRUE(view.Contains(taken.min) && view.Contains(taken.max));
    }
}

}  // namespace
}  // namespace zestora
