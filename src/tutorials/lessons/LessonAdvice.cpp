// What each step of a lesson says and points at.
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "level/boosters/IceCreamItem.h"
#include "level/customers/CustomerController.h"
#include "level/customers/SeatController.h"
#include "level/hud/ComboBarController.h"
#include "tutorials/KitchenSpots.h"
#include "tutorials/lessons/Lesson.h"

namespace zestora {
namespace {

// The figure above the counter, from where its middle meets the counter's edge.
constexpr Vec3 kFigureCentre{0, 1.55f, 0};
// Sizes are given apart from the centres, which are offsets in world units added to the seat's
// position.
constexpr Vec2 kFigureSize{230, 300};
constexpr Vec3 kComboBadgeCentre{0.61f, 3.28f, 0};
constexpr Vec2 kComboBadgeSize{240, 190};

// The card is the default part of the order board; the patience step asks for the bar instead.
Spot SpotOfBoard(const CustomerController& customer, const char* part = "Card") {
    return SpotOf(customer.Seat().OrderBoard().FindChild(part));
}

// One light over both the customer and the card, so that the player sees who wants what.
Spot SpotOfOrder(const CustomerController& customer) {
    const Vec3 seat = customer.Seat().GetNode().WorldPosition();
    return Joined(SpotAround(seat + kFigureCentre, kFigureSize), SpotOfBoard(customer));
}

// Starts from the front customer, so the list must not be empty.
Spot SpotOfOrders(const std::vector<CustomerController*>& customers) {
    Spot all = SpotOfOrder(*customers.front());
    for (const CustomerController* customer : customers) all = Joined(all, SpotOfOrder(*customer));
    return all;
}

Spot SpotOfComboBadge(const CustomerController& customer) {
    return SpotAround(customer.Seat().GetNode().WorldPosition() + kComboBadgeCentre, kComboBadgeSize);
}

// The item is missing while the booster is locked, and SpotOf is then given null.
Spot SpotOfIceCream() {
    auto* iceCream = Find<IceCreamItem>();
    return SpotOf(iceCream ? &iceCream->GetNode() : nullptr);
}

}  // namespace

Advice Lesson::AdviceFor(const LessonStep& step) const {
    // A scene may replace the usual sentence of a step, found by the step's name. Otherwise the
    // key from the script is used.
    const auto own = scene.sentences.find(step.name);
    const std::string key(own == scene.sentences.end() ? step.text : own->second);
    Advice advice{.text = Tr(key), .gesture = Gesture::Read};
    if (!step.picture.empty()) advice.illustration = Pictured(std::string(step.picture));
    // Steps are for reading unless they pass through here, which lights the target and asks for a
    // tap on it.
    const auto pointAt = [&](Spot spot) {
        advice.spot = std::move(spot);
        advice.gesture = Gesture::Tap;
    };

    switch (step.move) {
        case LessonMove::Listen: advice.mood = ChefMood::Wink; break;
        case LessonMove::LookAtOrder: advice.spot = SpotOfOrder(*customers[0]); break;
        case LessonMove::LookAtImpatience:
            advice.spot = SpotOfOrder(*customers[0]);
            advice.mood = ChefMood::Sad;
            break;
        case LessonMove::LookAtSecondOrder: advice.spot = SpotOfOrder(*customers[1]); break;
        case LessonMove::LookAtBar:
            advice.spot = SpotOfBoard(*customers[0], "Patience");
            advice.mood = ChefMood::Think;
            break;
        case LessonMove::LookAtCombo:
            advice.spot = SpotOf(&ComboBarController::Instance().GetNode());
            // The combo bar is the main spot; the customer, the card and the combo badge are
            // joined into a second light.
            advice.alsoLit = {Joined(SpotOfOrder(*customers[0]), SpotOfComboBadge(*customers[0]))};
            advice.mood = ChefMood::Wink;
            break;
        case LessonMove::LookAtIceCream: advice.spot = SpotOfIceCream(); break;
        // Serving differs from the other piece steps only in the chef's wink, hence the fall
        // through.
        case LessonMove::Serve: advice.mood = ChefMood::Wink; [[fallthrough]];
        case LessonMove::TapHolder:
        case LessonMove::TapTopping:
        case LessonMove::StartMachine:
        case LessonMove::TakeFood:
            pointAt(SpotOfPiece(PieceName(step.name)));
            // Looks the sentence up again, this time with the piece's title to fill {0}. The
            // step's name serves as the role here, so the scene must have a piece for it.
            advice.text = Tr(key, TitleOfPiece(PieceName(step.name)));
            break;
        case LessonMove::UsePudding:
        case LessonMove::GiveIceCream:
            // Both boosters light all customers of the lesson as well, not just the one in front.
            pointAt(step.move == LessonMove::UsePudding ? SpotOfControl("Pudding") : SpotOfIceCream());
            advice.mood = ChefMood::Think;
            advice.alsoLit = {SpotOfOrders(customers)};
            break;
    }
    return advice;
}

}  // namespace zestora
