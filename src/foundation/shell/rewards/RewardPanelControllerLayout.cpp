/*
 * Rebuilds the pop-up's card for the offer at the front of the queue, sizing it from the number of
 * entries and from whether a video is offered. Only the rays and sounds are made once, in Build.
 */
#include "foundation/shell/rewards/RewardPanelController.h"

#include <algorithm>
#include "foundation/kit/Kit.h"

namespace zestora {

namespace {

constexpr std::size_t kMostInOneRow = 3;
constexpr float kRowPitch = 256;
constexpr float kCardPitch = 204;

}  // namespace

void RewardPanelController::Build() {
    openSound = "sfx/reward";
    closeSound = "sfx/sparkle";
    Kit::Rays(Backdrop(), {}, 2600, Kit::kSunlight.WithAlpha(0.5f));
}

void RewardPanelController::LayOut(bool offersVideo) {
    const std::vector<RewardEntry>& entries = offers.front().entries;
    const bool twoRows = entries.size() > kMostInOneRow;
    // The lower row takes the odd entry. Seven split into 3 and 4, so the width is 4 * 204 + 140 =
    // 956; up to three stay in one row and get the minimum of 920.
    const auto split = twoRows ? entries.begin() + std::ssize(entries) / 2 : entries.end();
    const float longestRow = static_cast<float>(twoRows ? entries.end() - split : std::ssize(entries));
    const Vec2 size{std::clamp(longestRow * kCardPitch + 140, 920.f, 1700.f),
                    560 + (twoRows ? kRowPitch : 0) + (offersVideo ? 66 : 0)};

    // The panel is reused, so the previous offer's card has to go first.
    Body().DestroyChildren();
    Node& body = FrameWithoutClose(Tr("reward_title"), size);
    const float topRow = size.y / 2 - 212;
    Kit::RewardCards(body, {entries.begin(), split}, {0, topRow}, size.x - 140).name = "TopRewards";
    // With a single row, split is the end and this list is empty.
    Kit::RewardCards(body, {split, entries.end()}, {0, topRow - kRowPitch}, size.x - 140).name = "BottomRewards";
    Kit::Sparkles(body, {0, 60}, size - Vec2(140, 260));

    // Measured from the bottom edge, so the buttons keep their place at any height.
    const float buttonsY = 122 - size.y / 2;
    Node& buttons = Kit::Row(body, {0, buttonsY}, 44);
    Kit::TextButton(buttons, "Claim", Kit::Tone::Green, Tr("claim"), {}, [this] { OnClickClaim(); });
    if (!offersVideo) return;
    Kit::Label(body, Tr("reward_double_hint"), {0, buttonsY + 106}, {size.x - 120, 76}, Kit::Ink(32));
    Kit::VideoButton(buttons, "Double", "x2", {}, [this] { OnClickWatchAds(); }).SetPulsing(true);
}

}  // namespace zestora
