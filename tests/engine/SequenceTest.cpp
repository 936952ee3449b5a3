/*
 * Runs coroutines and tweens on components and checks what ends them, which clock they wait on and
 * what an exception does to their neighbours. Counter supplies an endless sequence that adds one
 * about every 0.1 seconds and another that throws after a frame. The tests move time on with
 * Advance or Frames, then read the count.
 */
#include <stdexcept>

#include "engine/anim/Tween.h"
#include "tests/support/EngineTest.h"

namespace zestora {
namespace {

struct Counter : Component {
    TaskOf<int> Step() {
        co_await Wait(0.1);
        co_return 1;
    }
    Task Count(Callback afterEach) {
        // The loop has no exit of its own, so a count that stands still shows that the sequence
        // was stopped. Since afterEach is called from within the coroutine, it can end the
        // sequence while that is executing.
        for (;;) {
            const int step = co_await Step();
            *count += step;
            if (afterEach) afterEach();
        }
    }
    Task Fail() {
        co_await NextFrame();
        throw std::runtime_error("burnt");
    }

    // Shared, so that a test's copy can still be read after an ending has destroyed the component.
    std::shared_ptr<int> count = std::make_shared<int>(0);
};

using SequenceTest = EngineTest;

TEST_F(SequenceTest, StopsForGoodFromOutsideOrInside) {
    const std::function<void(Counter&)> endings[] = {
        [](Counter& counter) { counter.GetNode().Parent()->SetActive(false).SetActive(true); },
        [](Counter& counter) { counter.GetNode().Parent()->Destroy(); },
        [](Counter& counter) { counter.StopSequences(); },
    };
    for (const auto& end : endings) {
        for (const bool inside : {false, true}) {
            // Each round gets a parent of its own, because two of the endings switch off or
            // destroy the parent.
            Counter& counter = root.AddChild().Make<Counter>("Counter");
            const auto count = counter.count;
            const Sequence sequence = counter.Run(counter.Count(inside ? Callback([&] { end(counter); }) : Callback()));
            // After 0.15 seconds the first step, due at 0.1, is over and the second, due at 0.2,
            // is not. A sequence that lived on would count further in the second that follows.
            Advance(0.15);
            if (!inside) end(counter);
            Advance(1);
            EXPECT_EQ(*count, 1) << "ending " << &end - endings << (inside ? " from inside" : "");
            EXPECT_FALSE(sequence.IsRunning());
        }
    }
}

TEST_F(SequenceTest, OnlyRealTimePassesAtScaleZero) {
    Counter& counter = root.Make<Counter>("Counter");
    bool gameWaitOver = false;
    bool realWaitOver = false;
    Time::SetScale(0);
    counter.After(0.5, [&] { gameWaitOver = true; });
    counter.AfterReal(0.5, [&] { realWaitOver = true; });
    Node& frozen = root.AddChild();
    Node& moving = root.AddChild();
    Animate(frozen).FadeTo(0, 0.5f);
    Animate(moving).Real().FadeTo(0, 0.5f);
    Advance(1);
    EXPECT_TRUE(realWaitOver);
    EXPECT_FALSE(gameWaitOver);
    EXPECT_EQ(frozen.alpha, 1);
    EXPECT_EQ(moving.alpha, 0);
    Time::SetScale(1);
    // None of the 0.5 seconds passed at scale zero, so the game wait still needs all of them now.
    Advance(0.55);
    EXPECT_TRUE(gameWaitOver);
}

TEST_F(SequenceTest, AWaitNeverEndsEarlyOnTheWallClock) {
    Counter& counter = root.Make<Counter>("Counter");
    for (int i = 0; i < 50; ++i) {
        // The clock is read before the wait is asked for, so a difference below one second can
        // only mean an early end.
        const DateTime start = Clock::UtcNow();
        bool over = false;
        counter.After(1, [&] { over = true; });
        while (!over) Frames();
        ASSERT_GE(Clock::UtcNow() - start, std::chrono::seconds(1));
    }
}

TEST_F(SequenceTest, AFailureIsLoggedAndEndsOnlyThatSequence) {
    Counter& counter = root.Make<Counter>("Counter");
    counter.Run(counter.Fail());
    counter.Run(counter.Count({}));
    // Fail has thrown by now, and the count of 1 shows that the other sequence on the same
    // component went on past it.
    Advance(0.15);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("burnt")));
    EXPECT_EQ(*counter.count, 1);
}

}  // namespace
}  // namespace zestora
