/*
 * Builds the nodes that show reward entries, singly or in a row. The row functions first work out
 * how wide each entry may be, then build the entries one by one. A card hands its content to
 * RewardItemController, which measures the node it sits on, so the card needs its size before Init
 * runs.
 */
#include "foundation/kit/RewardViews.h"

#include <algorithm>
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora::Kit {

namespace {

constexpr float kGap = 20;
constexpr float kPopInterval = 0.06f;

// The text size is held between 26 and 52, so a 60-wide icon, which asks for 16.8, still gets 26.
void Quantity(Node& parent, const RewardEntry& entry, Vec2 at, float width, float textSize) {
    TextStyle style = Outlined(std::clamp(textSize, 26.f, 52.f));
    style.wrap = false;
    Label(parent, entry.QuantityText(), at, {width, 0}, style);
}

// The width that each of `count` things may take in a row.
float Share(std::size_t count, float wanted, float maxWidth) {
    // One gap is added before dividing because n things have only n - 1 gaps. Five cards in 800
    // get 820 / 5 - 20 = 144 each, and 5 * 144 + 4 * 20 is 800 again. An empty list counts as one,
    // which avoids a division by zero.
    return std::min(wanted, (maxWidth + kGap) / static_cast<float>(std::max<std::size_t>(count, 1)) - kGap);
}

}  // namespace

Node& RewardCard(Node& parent, const RewardEntry& entry, Vec2 at, Vec2 size) {
    Node& card = Card(parent, at, size);
    card.name = "RewardCard";
    card.Add<RewardItemController>().Init(entry.itemId, entry.itemQuantity);
    return card;
}

Node& RewardIcon(Node& parent, const RewardEntry& entry, Vec2 at, float side) {
    Node& icon = Icon(parent, ItemPicture(entry.itemId), at, side).GetNode();
    Quantity(icon, entry, {0, -side * 0.42f}, std::max(side + kGap, 120.f), side * 0.28f);
    return icon;
}

Node& RewardCards(Node& parent, const std::vector<RewardEntry>& entries, Vec2 at, float maxWidth, Vec2 cardSize) {
    Node& row = Row(parent, at, kGap);
    cardSize.x = Share(entries.size(), cardSize.x, maxWidth);
    float delay = kPopInterval;
    // The delay grows before it is used: the first card pops in at 0.12, the second at 0.18.
    for (const RewardEntry& entry : entries) PopIn(RewardCard(row, entry, {}, cardSize), delay += kPopInterval);
    return row;
}

Node& RewardIcons(Node& parent, const std::vector<RewardEntry>& entries, Vec2 at, float maxWidth, float side) {
    Node& row = Row(parent, at, kGap);
    for (const RewardEntry& entry : entries) RewardIcon(row, entry, {}, Share(entries.size(), side, maxWidth));
    return row;
}

}  // namespace zestora::Kit

namespace zestora {

void RewardItemController::Init(int itemId, int quantity) {
    Node& card = GetNode();
    const Vec2 size = card.size;
    // The tighter side decides: a card of 184 by 236 allows 147.2 across and 151.04 down, so the
    // picture is 147.2.
    const float side = std::min(size.x * 0.8f, size.y * 0.64f);
    const Vec2 centre{0, size.y * 0.12f};
    Kit::Icon(card, "kit/halo", centre, side).color = Color::Hex(0xfff6dc);
    Kit::Icon(card, ItemPicture(itemId), centre, side * 0.96f);
    Kit::Quantity(card, {itemId, quantity}, {0, -size.y * 0.31f}, size.x - 12, size.y * 0.17f);
}

}  // namespace zestora
