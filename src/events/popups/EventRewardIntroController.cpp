/*
 * Builds the panel that introduces an event, with the poster and the remaining time on the left
 * and the prizes and Play button on the right. EventPrize::Of condenses a reward into four
 * amounts, and AddCards makes a card of each amount above zero. Play closes the panel and goes on
 * to the level selector of the same chapter.
 */
#include "events/popups/EventRewardIntroController.h"

#include "events/EventLook.h"
#include "events/map/EventLevelSelectorController.h"
#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

constexpr float kPosterX = -400;
constexpr float kPrizeX = 250;
constexpr float kCardInterval = 0.08f;
const Vec2 kCardSize{212, 250};

}  // namespace

// Boosters are added up by quantity across all entries, so entries of 2 and 3 give an itemAmount
// of 5.
EventPrize EventPrize::Of(const Reward& reward) {
    EventPrize prize{reward.gold, reward.rubies, reward.energyMinutes};
    for (const RewardEntry& item : reward.items) prize.itemAmount += item.itemQuantity;
    return prize;
}

void EventRewardIntroController::OnClickPlay() {
    // The chapter is copied into the callback, which therefore does not need the panel to be alive
    // when it runs.
    Close([chapter = eventId] { EventLevelSelectorController::Show(chapter); });
}

void EventRewardIntroController::Build() {
    Node& body = Frame(EventLook::Name(eventId), {1400, 740}, EventLook::Ribbon(eventId));
    EventLook::AddPoster(body, eventId, {kPosterX, 30});
    EventLook::AddTimeLeft(body, eventId, {kPosterX + 14, -254});

    Kit::Label(body, Tr("event_intro"), {kPrizeX, 208}, {720, 110}, Kit::Ink(38));
    AddCards(Kit::Row(body, {kPrizeX, 6}, 22));
    Kit::TextButton(body, "PlayEvent", Kit::Tone::Green, Tr("play"), {kPrizeX, -232}, [this] { OnClickPlay(); },
                    {400, 124})
        .SetPulsing(true);
}

void EventRewardIntroController::AddCards(Node& row) const {
    float delay = 0;
    const auto addCard = [&](int amount, const std::string& picture, Phrase text) {
        // A skipped amount leaves the delay alone, so the remaining cards follow without a gap:
        // gold and boosters alone pop in at 0.08 and 0.16.
        if (amount <= 0) return;
        Node& card = Kit::Box(row, "kit/card_gold", {}, kCardSize).GetNode();
        Kit::Glow(card, {0, 34}, 210);
        Kit::Icon(card, picture, {0, 34}, 150);
        Kit::Label(card, std::move(text), {0, -76}, {kCardSize.x - 24, 60}, Kit::Outlined(42));
        Kit::PopIn(card, delay += kCardInterval);
    };
    addCard(prize.goldAmount, ItemPicture(kGoldId), std::to_string(prize.goldAmount));
    addCard(prize.rubyAmount, ItemPicture(kRubyId), std::to_string(prize.rubyAmount));
    addCard(prize.unlimitedEnergyTime, ItemPicture(kUnlimitedEnergyId), Tr("event_minutes", prize.unlimitedEnergyTime));
    addCard(prize.itemAmount, "events/boosters", std::to_string(prize.itemAmount));
}

}  // namespace zestora
