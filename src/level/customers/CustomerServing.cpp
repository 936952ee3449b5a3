// A customer takes a dish and pays for it.
#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/config/LevelDataController.h"
#include "level/customers/CustomerAnimationController.h"
#include "level/customers/CustomerController.h"
#include "level/customers/SeatController.h"
#include "level/food/Food.h"
#include "level/hud/ComboBarController.h"
#include "level/hud/PropFactory.h"
#include "level/loop/GameController.h"
#include "level/orders/ProductFactory.h"
#include "liveops/achievements/AchivementController.h"

namespace zestora {
namespace {

// A share of the full patience, not seconds.
constexpr float kPatiencePerDish = 0.2f;
constexpr float kDishSpeed = 10;  // world units a second
constexpr float kShortestFlight = 0.15f;
constexpr float kLongestFlight = 0.23f;
constexpr float kSwallowedScale = 0.25f;
const Vec3 kLift{0, 0.2f, 0};
const Vec3 kPurse{0, 1, 0};

// Takes over the product, which is disposed of when the tween ends, so callers must not touch it
// after that. QuintIn leaves the size almost unchanged at first: at half time about 3 percent of
// the shrinking is done.
void ShrinkAway(Product& product, float seconds) {
    Animate(product.GetNode()).ScaleTo(kSwallowedScale, seconds, Ease::QuintIn).Then([&product] { product.Dispose(); });
}

}  // namespace

void CustomerController::ServeFood(const Food& food) {
    const bool isDoubled = LevelDataController::Instance().CheckItemActive(ItemType::Double_Coin);
    // Id, value and position are passed by value because the caller disposes of the food once this
    // returns, while Serve goes on across its waits. A doubled value of 12 counts as 24 for both
    // the gold and the coin.
    Run(Serve(food.FoodId(), food.GetFoodValue(isEvent) * (isDoubled ? 2 : 1), food.GetNode().WorldPosition()));
}

Task CustomerController::Serve(int foodId, int foodValue, Vec3 foodPosition) {
    SendMessage({ZestoraMessageType::OnFoodServed});
    // Erases one entry, so a dish ordered twice is still wanted once. The order and the gold are
    // settled before the flight and do not depend on its end.
    if (const auto order = std::ranges::find(foodOrders, foodId); order != foodOrders.end()) foodOrders.erase(order);
    GameController::Instance().IncreaseGold(foodValue, false);

    if (const auto shown = std::ranges::find(activeProducts, foodId, &Product::FoodId); shown != activeProducts.end()) {
        Product* served = *shown;
        activeProducts.erase(shown);
        co_await TakeDish(served, foodPosition);
    }

    // With a waitTime of 15 a dish gives back 3 seconds: 6 becomes 9, but 13 stops at 15. The last
    // dish gives none.
    if (!foodOrders.empty()) remainTime = std::min(remainTime + kPatiencePerDish * waitTime, waitTime);
    // The slots depend on how many pictures are left, so the remaining ones move: two of three go
    // to slots 1 and 3, with more room each.
    for (std::size_t i = 0; i < activeProducts.size(); ++i) {
        activeProducts[i]->SetParent(Seat().GetProductPos(i, activeProducts.size()),
                                     SeatController::SlotSize(activeProducts.size()));
    }
    PropFactory::Instance().SpawnCoin(foodValue, GetNode().WorldPosition() + kPurse);
}

// A picture of the dish flies from the plate into its order picture, and both shrink away.
Task CustomerController::TakeDish(Product* served, Vec3 foodPosition) {
    GameController& game = GameController::Instance();
    PropFactory& props = PropFactory::Instance();
    const int foodId = served->FoodId();
    // Read before the flight, so that the effect shows this dish's count even if the combo changes
    // meanwhile.
    const int combo = ComboBarController::Instance().Combo() + 1;
    game.OnFoodServed(foodId);

    // Kept because `served` is disposed of during the wait below, while the effects after it still
    // need the place.
    const Vec3 orderPosition = served->GetNode().WorldPosition();
    const float distance = glm::distance(Vec2(foodPosition), Vec2(orderPosition));
    // Distance 1 would take 0.1 seconds and is raised to 0.15; distance 2 takes 0.2; distance 4
    // would take 0.4 and is cut to 0.23.
    const float duration = std::clamp(distance / kDishSpeed, kShortestFlight, kLongestFlight);
    Product& collected = *ProductFactory::Instance().SpawnProductById(foodId, props.GetNode());
    // World positions are turned into the pixels that nodes are placed in.
    collected.GetNode().At(Vec2(foodPosition + kLift) * kPixelsPerUnit);
    Animate(collected.GetNode()).MoveTo(Vec2(orderPosition) * kPixelsPerUnit, duration, Ease::QuadIn);
    ShrinkAway(collected, duration);
    ShrinkAway(*served, duration);
    AchivementController::Instance().OnServeFood(foodId);
    co_await Wait(duration);

    animationController->PlayAnimation(CustomerAnimationController::Clip::Happy);
    props.Sparkle(orderPosition);
    ComboBarController::Instance().SpawnComboEffect(Seat().TopSlot().WorldPosition() + kLift, combo);
    if (game.Goals().objective == ObjectiveKind::Dishes) props.SpawnDish(foodId, orderPosition);
}

}  // namespace zestora
