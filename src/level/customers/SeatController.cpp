/*
 * Builds a seat's order board once, hidden, and then shows, updates and hides it for one customer
 * after another. ShowBoard records the occupant, and ShowTick and HideBoard ignore anyone else, so
 * a late call from the previous customer leaves the new board alone. PlayAppear and UpdateWaitBar
 * make no such check, so their caller must be the one whose board is up.
 */
#include "level/customers/SeatController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

namespace zestora {
namespace {

// The board grows out of its tail, which points at the customer.
const Vec2 kTail{112, 165};
const Vec2 kCardFromTail{116, 28};
constexpr float kSlotsX = -17;
constexpr std::array<float, 5> kSlotsY{101, 72, 0, -72, -101};
constexpr float kSlotWidth = 140;
// Each height fits the gap between the slots in use: two orders lie 144 apart and get 132, three
// lie 101 apart and get 94.
constexpr std::array<float, 3> kSlotHeights{176, 132, 94};  // with one, two and three orders
constexpr float kBarX = 76;
constexpr float kBarBottom = -142;
constexpr float kBarWidth = 24;
constexpr float kBarHeight = 284;

constexpr const char* kCalmBar = "level/patience_green";
constexpr const char* kUneasyBar = "level/patience_gold";
constexpr const char* kAngryBar = "level/patience_red";

}  // namespace

void SeatController::Awake() {
    orderBoard = &GetNode().AddChild("OrderBoard", kTail).SetActive(false);
    Node& card = orderBoard->AddChild("Card", kCardFromTail);
    card.Add<Sprite>("level/board");
    frontBar = &card.Make<Sprite>("Patience", kCalmBar, Sprite::Mode::Stretch);
    heartIcon = &card.AddChild("Heart", {kBarX, 156}).Sized(62, 62);
    heartIcon->Add<Sprite>("icons/heart", Sprite::Mode::Fit);
    tickIcon = &card.AddChild("Tick", {kSlotsX, 0});
    tickIcon->Add<Sprite>("level/served");

    for (std::size_t slot = 0; slot < productsPos.size(); ++slot) {
        productsPos[slot] = &card.AddChild("Slot", {kSlotsX, kSlotsY[slot]});
    }
}

// Takes a total of 1 to 3; for 0 the subtraction wraps around, and at() throws as it does for 4.
Vec2 SeatController::SlotSize(std::size_t total) { return {kSlotWidth, kSlotHeights.at(total - 1)}; }

// Orders take every second slot, around the middle one.
Node& SeatController::GetProductPos(std::size_t index, std::size_t total) const {
    // One order gives slot 2, two give 1 and 3, three give 0, 2 and 4.
    return *productsPos.at(productsPos.size() / 2 + 1 - total + 2 * index);
}

void SeatController::ShowBoard(const Component& customer, bool withHeart) {
    occupant = &customer;
    tickIcon->SetActive(false);
    heartIcon->SetActive(withHeart);
    // Bar, heart and tick are reset before the board becomes visible, so nothing of the last visit
    // shows. Scale 1 undoes the 0.1 that HideBoard ends on.
    UpdateWaitBar(1);
    orderBoard->Scaled(1).SetActive(true);
}

void SeatController::PlayAppear() {
    orderBoard->Scaled(0.2f);
    // In real time, because the hint about its heart may stop the game now.
    Animate(*orderBoard, "board").Real().ScaleTo(1, 0.25f, Ease::BackOut);
}

void SeatController::ShowTick(const Component& customer) {
    if (occupant != &customer) return;
    tickIcon->Scaled(0).SetActive(true);
    Animate(*tickIcon, "pop").ScaleTo(0.9f, 0.25f, Ease::BackOut);
}

void SeatController::HideBoard(const Component& customer) {
    if (occupant != &customer) return;
    // Cleared before the tween ends, so a second call does nothing.
    occupant = nullptr;
    Animate(*orderBoard, "board").ScaleTo(0.1f, 0.25f, Ease::BackIn).Then([this] { orderBoard->SetActive(false); });
}

void SeatController::UpdateWaitBar(float fillAmount) {
    const char* picture = fillAmount > 0.5f ? kCalmBar : fillAmount > 0.2f ? kUneasyBar : kAngryBar;
    // Compares pointers, which is enough because each picture comes from one of the three
    // constants; the initial null makes the first call set one.
    if (picture != barPicture) frontBar->Set(barPicture = picture);
    // The bar grows upwards from a fixed bottom and is at least as high as it is wide: share 0
    // gives 24, 0.5 gives 154 with its centre at -65, and 1 gives 284.
    const float height = glm::mix(kBarWidth, kBarHeight, std::clamp(fillAmount, 0.f, 1.f));
    frontBar->GetNode().Sized(kBarWidth, height).At(kBarX, kBarBottom + height / 2);
}

}  // namespace zestora
