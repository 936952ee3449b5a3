/*
 * Takes a customer through one visit: Live walks it to its seat, waits for the food while patience
 * runs down, and leads it out. Init starts this itself, while a customer set up by InitPlaced is
 * admitted and started in Start. isWaiting marks the time in which food is accepted, isLeaving the
 * farewell, and StopCustomer breaks off the visit and goes straight to Leave. Pudding and ice
 * cream work by changing remainTime, which WaitForFood checks each frame.
 */
#include "level/customers/CustomerController.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "level/boosters/IceCreamItem.h"
#include "level/customers/CustomerAnimationController.h"
#include "level/customers/CustomerFactory.h"
#include "level/customers/SeatController.h"
#include "level/hud/PropFactory.h"
#include "level/loop/GameController.h"
#include "level/orders/ProductFactory.h"
#include "liveops/achievements/AchivementController.h"

namespace zestora {
namespace {

using Clip = CustomerAnimationController::Clip;

constexpr float kPlacedSpeed = 2.75f;
constexpr float kPlacedWaitTime = 30;
constexpr float kArrivalDistance = 0.1f * kPixelsPerUnit;
constexpr float kContentShare = 0.5f;  // of its patience, above which a customer gives a heart
constexpr int kLastForgivingLevel = 5;
// In seconds. It must stay above 0, because WaitForFood ends the wait at 0.
constexpr float kLeastForgivingPatience = 0.1f;
// Only a very wide screen shows the doors. There customers fade in and out over this distance.
constexpr float kDoorwayDepth = 30;
const Vec3 kNoticeOffset{0, 2, 0};

// Nobody walks out of the game's first levels until they have been won.
bool CanCustomersLeave(const LevelData& level) {
    // In chapter 1, level 3 keeps its customers until its state is positive; level 6, or a level
    // of chapter 2, lets them go from the start.
    return level.chapter != 1 || level.id > kLastForgivingLevel || level.State() > 0;
}

bool WantsHearts() { return GameController::Instance().Goals().objective == ObjectiveKind::Hearts; }

}  // namespace

void CustomerController::Awake() {
    animationController = &GetNode().Add<CustomerAnimationController>(customerId);
    puddingEffect = &GetNode().AddChild("PuddingEffect", {0, 2 * kPixelsPerUnit}).SetActive(false);
    Node& dream = puddingEffect->AddChild("Dream", {-24, 138});
    dream.Add<Sprite>("level/pudding_dream");
}

void CustomerController::Init(CustomerVisit newVisit, bool isPuddingActive) {
    const LevelData& level = GameController::Instance().Level();
    waitTime = level.GetCustomerWaitTime();
    speed = level.GetCustomerSpeed();
    waitTimePercent = 1;
    Prepare(std::move(newVisit));
    GetNode().SetActive(true);
    if (isPuddingActive) OnPuddingActive();
    Run(Live());
}

void CustomerController::InitPlaced(CustomerVisit newVisit, float patienceShare) {
    // Start reads this flag, admits the customer to its seat and only then runs the visit.
    isTut = true;
    waitTime = kPlacedWaitTime;
    speed = kPlacedSpeed;
    waitTimePercent = patienceShare;
    Prepare(std::move(newVisit));
}

void CustomerController::Prepare(CustomerVisit newVisit) {
    visit = std::move(newVisit);
    // A working copy: CheckFood and the end of the wait go by foodOrders, while visit.foods keeps
    // the full order for laying out the slots.
    foodOrders = visit.foods;
    isWaiting = isLeaving = false;
    GetNode().At(visit.entrance).alpha = 0;
    animationController->SetOffended(false);
}

void CustomerController::Start() {
    if (!isTut) return;
    CustomerFactory::Instance().AdmitPlacedCustomer(*this, Seat());
    Run(Live());
}

bool CustomerController::CheckFood(int foodId) const { return isWaiting && std::ranges::count(foodOrders, foodId) > 0; }

void CustomerController::StopCustomer() {
    if (isLeaving) return;
    remainTime = 0;
    // Ends the running Live, which would otherwise reach a Leave of its own. It has to come before
    // Run, so that it does not stop the new sequence too.
    StopSequences();
    Run(Leave());
}

void CustomerController::OnPuddingActive() {
    isUnderPuddingEffect = true;
    // Pudding refills the patience as well; the flag above then keeps LosePatience from lowering
    // it.
    remainTime = waitTime;
    puddingEffect->Scaled(0).SetActive(true);
    Animate(*puddingEffect, "pop").ScaleTo(1, 0.3f, Ease::BackOut);
    Animate(*puddingEffect, "sway").Loop().RotateTo(7, 0.7f, Ease::SineInOut).RotateTo(-7, 0.7f, Ease::SineInOut);
}

void CustomerController::OnPuddingDeactive() {
    isUnderPuddingEffect = false;
    StopTweens(*puddingEffect);
    puddingEffect->SetActive(false);
}

void CustomerController::OnIceCreamActive() {
    if (!isLeaving) animationController->PlayAnimation(Clip::Happy);
    // Allows another ice cream the next time patience falls below half.
    canUseIceCream = true;
    remainTime = waitTime;
}

Task CustomerController::Live() {
    co_await TakeSeat();
    co_await WaitForFood();
    co_await Leave();
}

Task CustomerController::TakeSeat() {
    co_await NextFrame();
    animationController->SetSkeletonState(visit.exit.x < 0);
    animationController->PlayAnimation(Clip::Move);
    co_await MoveToTarget(Seat().GetNode().position);

    GetNode().BringToFront();
    Seat().ShowBoard(*this, WantsHearts());
    if (WantsHearts()) SendMessage({ZestoraMessageType::HeartGoal, {Seat().HeartIcon().WorldPosition()}});
    Seat().PlayAppear();
    animationController->PlayAnimation(Clip::Idle);
    animationController->PlayAppearAudioClip();
    co_await Wait(0.3);

    // A placed customer with a share of 0.2 starts with 30 * 0.2 = 6 seconds. The time is set
    // before isWaiting, so food is accepted only once the patience is valid.
    remainTime = waitTime * waitTimePercent;
    // Without this, a customer who starts below half would finish an idle cycle before showing its
    // mood.
    if (PatienceShare() < kContentShare) animationController->CutClipShort();
    isWaiting = true;
    ShowOrders();
}

void CustomerController::ShowOrders() {
    for (std::size_t i = 0; i < visit.foods.size(); ++i) {
        Node& slot = Seat().GetProductPos(i, visit.foods.size());
        Product* product = ProductFactory::Instance().SpawnProductById(visit.foods[i], slot);
        if (product == nullptr) {
            Log::Error("A customer orders {}, which is no dish of this kitchen", visit.foods[i]);
            // The index still advances, so a dish that cannot be made leaves its own slot empty
            // and the others keep theirs.
            continue;
        }
        product->FitTo(SeatController::SlotSize(visit.foods.size()));
        product->Pulse();
        activeProducts.push_back(product);
        SendMessage({ZestoraMessageType::OnFoodOrder, {product->FoodId(), slot.WorldPosition()}});
    }
}

Task CustomerController::WaitForFood() {
    const bool canLeave = CanCustomersLeave(GameController::Instance().Level());
    while (remainTime > 0 && !foodOrders.empty()) {
        LosePatience(canLeave);
        co_await NextFrame();
    }
    // Also reached when patience has run out, but then the share is not above half and no heart is
    // given.
    if (PatienceShare() > kContentShare) GiveHeart();
}

void CustomerController::LosePatience(bool canLeave) {
    if (!isUnderPuddingEffect) remainTime -= Time::Delta();
    // Where customers may not leave, this floor keeps the loop in WaitForFood running until the
    // food is complete or StopCustomer steps in.
    if (!canLeave) remainTime = std::max(kLeastForgivingPatience, remainTime);
    Seat().UpdateWaitBar(PatienceShare());
    animationController->UpdateWaitingAnimation(PatienceShare());

    const bool isImpatient = PatienceShare() < kContentShare;
    Seat().HeartIcon().SetActive(WantsHearts() && !isImpatient);
    if (isImpatient && canUseIceCream) {
        // Cleared before asking, so the customer asks once and not in every frame of the flight or
        // after a refusal. OnIceCreamActive sets it again.
        canUseIceCream = false;
        if (auto* iceCream = Find<IceCreamItem>()) iceCream->CanUseIceCreamToCustomer(*this);
    }
}

void CustomerController::GiveHeart() {
    GameController::Instance().OnCustomerGiveHeart();
    if (!WantsHearts()) return;
    Seat().HeartIcon().SetActive(false);
    PropFactory::Instance().SpawnHeart(Seat().HeartIcon().WorldPosition());
}

Task CustomerController::Leave() {
    GameController& game = GameController::Instance();
    CustomerFactory& factory = CustomerFactory::Instance();
    isWaiting = false;
    // Set before the first wait, so a StopCustomer during the farewell does nothing and the seat
    // is not released twice.
    isLeaving = true;
    factory.ReleaseSeat(Seat());

    const bool isHappy = foodOrders.empty();
    if (isHappy) {
        animationController->PlayHappyAudioClip();
        SendMessage({ZestoraMessageType::OnOrderCompleted});
        co_await Wait(0.5);
        Seat().ShowTick(*this);
        co_await Wait(0.5);
    } else if (game.isPlaying && !game.isCheat) {
        // An unfinished order counts as unserved only while the game is being played without the
        // cheat. Otherwise the customer walks out without the offended face or a notice.
        if (game.Goals().condition == ConditionKind::NoUnserved) {
            factory.SendMessageOnCondition3Violate(GetNode().WorldPosition() + kNoticeOffset);
        }
        game.OnCustomerUnserved();
        animationController->SetOffended(true);
    }

    for (Product* product : std::exchange(activeProducts, {})) product->Dispose();
    // This call and the achievement call run for happy and unserved customers alike.
    game.OnCustomerServed();
    AchivementController::Instance().OnCustomerServed();
    Seat().HideBoard(*this);
    co_await Wait(1);

    animationController->PlayAnimation(isHappy ? Clip::HappyOut : Clip::Move);
    co_await MoveToTarget(visit.exit);

    game.OnCustomerLeave();
    // Ends the effect of a pudding that is still running, so its looping tweens do not outlast the
    // visit.
    OnPuddingDeactive();
    factory.DisposeCustomer(*this);
    // The node is still used after DisposeCustomer, which therefore must not destroy it on the
    // spot.
    GetNode().SetActive(false);
}

// Walkers pass behind those who are seated.
Task CustomerController::MoveToTarget(Vec2 target) {
    Node& node = GetNode();
    node.SendToBack();
    // At least one step is taken, and only the horizontal distance ends the walk, so the target is
    // reached within a tolerance and not exactly.
    do {
        node.position = MoveTowards(node.position, target, speed * kPixelsPerUnit * Time::Delta());
        const float fromDoor =
            std::min(glm::distance(node.position, visit.entrance), glm::distance(node.position, visit.exit));
        // Distance to the nearer of entrance and exit sets the fade: 15 away gives an alpha of
        // 0.5, and from 30 on it stays 1.
        node.alpha = std::min(1.f, fromDoor / kDoorwayDepth);
        co_await NextFrame();
    } while (std::abs(node.position.x - target.x) > kArrivalDistance);
}

}  // namespace zestora
