/*
 * Builds the seats, sends customers to them in waves and finds the taker for each dish. The spawn
 * loop takes a seat out of freeSeats for each order, times the walk and starts a pooled or new
 * customer on its visit. A customer stays in activeCustomers until it is disposed of or StopSpawn
 * empties the list; disposal puts it into customersPool, to be reused by look. Pudding changes go
 * straight to the active customers, while later arrivals get the stored flag through Init.
 */
#include "level/customers/CustomerFactory.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/shell/AudioController.h"
#include "level/LevelDescription.h"
#include "level/customers/CustomerAnimationController.h"
#include "level/customers/SeatController.h"
#include "level/food/Food.h"
#include "level/loop/GameController.h"
#include "level/orders/ProductFactory.h"
#include "level/orders/Waves.h"

namespace zestora {
namespace {

constexpr int kSecondDoorPercent = 51;

// Places are in pixels and speed is in world units a second. If a unit had 100 pixels, 600 pixels
// at speed 2 would take 3 seconds.
float CalculateCustomerMoveTime(Vec2 from, Vec2 to, float speed) {
    return glm::distance(from, to) / kPixelsPerUnit / speed;
}

}  // namespace

CustomerFactory::CustomerFactory(const LevelDescription& description)
    : seatPlaces(description.seats),
      spawnPos(description.doors),
      isTut(description.isTut),
      isEvent(description.isEvent) {}

void CustomerFactory::Awake() {
    floor = &GetNode().AddChild("Floor");
    for (const Vec2& place : seatPlaces) {
        Node& seat = GetNode().AddChild("Seat" + std::to_string(seats.size() + 1), place);
        seats.push_back(&seat.Add<SeatController>());
    }
    freeSeats = seats;
}

void CustomerFactory::SpawnWave() { StartSpawnLoop(std::nullopt); }

void CustomerFactory::SpawnAdditionWave(int numberOfCustomer) { StartSpawnLoop(numberOfCustomer); }

void CustomerFactory::StopSpawn() {
    EndSpawnLoop();
    // The list is emptied first, so a customer that disposes of itself while being stopped cannot
    // upset this iteration; the erase in DisposeCustomer then finds nothing.
    const std::vector<CustomerController*> present = std::exchange(activeCustomers, {});
    std::for_each(present.rbegin(), present.rend(), [](CustomerController* customer) { customer->StopCustomer(); });
}

void CustomerFactory::StartSpawnLoop(std::optional<int> limit) {
    EndSpawnLoop();
    isWorking = true;
    spawnLoop = Run(SpawnLoop(limit));
}

void CustomerFactory::EndSpawnLoop() {
    // A loop stopped between reserving a seat and sending its customer still holds that seat,
    // which has to go back or it would stay out of freeSeats.
    spawnLoop.Stop();
    isWorking = false;
    if (reservedSeat != nullptr) ReleaseSeat(*std::exchange(reservedSeat, nullptr));
}

// A customer with a short walk is sent late, so that one sits down at every interval.
Task CustomerFactory::SpawnLoop(std::optional<int> limit) {
    const LevelData& level = GameController::Instance().Level();
    std::vector<std::vector<int>> orders = DrawOrders(level, ProductFactory::Instance().UnlockedDishes(), isTut);
    // A limit of 3 cuts 8 orders to 3; a limit of 10 keeps all 8.
    if (limit && *limit < std::ssize(orders)) orders.resize(*limit);
    const float interval = level.GetCustomerAppearInterval();

    for (const std::vector<int>& order : orders) {
        while (freeSeats.empty()) co_await Wait(1);
        const auto seat = freeSeats.begin() + Random::Int(0, freeSeats.size());
        reservedSeat = *seat;
        freeSeats.erase(seat);

        const int door = Random::Int(0, 100) < kSecondDoorPercent ? 1 : 0;
        const float moveTime =
            CalculateCustomerMoveTime(spawnPos[door], reservedSeat->GetNode().position, level.GetCustomerSpeed());
        if (moveTime < interval) co_await Wait(interval - moveTime);

        SpawnCustomer({spawnPos[door], spawnPos[1 - door], std::exchange(reservedSeat, nullptr), order});
        // The waits around a spawn add up to one interval. With interval 5 and a walk of 3, 2
        // seconds pass before it and 2 + 1 after; with a walk of 7, none before and 4 + 1 after.
        // Polling for a free seat comes on top.
        const float rest = std::min(moveTime, interval) - 1;
        co_await Wait(rest);
        co_await Wait(1);
    }
    isWorking = false;
}

void CustomerFactory::SpawnCustomer(CustomerVisit visit) {
    // Chosen before the customer joins activeCustomers, because its own look would otherwise count
    // as taken.
    const int look = ChooseLook();
    const auto pooled = std::ranges::find(customersPool, look, &CustomerController::customerId);
    if (pooled == customersPool.end()) {
        activeCustomers.push_back(&floor->Make<CustomerController>("Customer", look, isEvent));
    } else {
        activeCustomers.push_back(*pooled);
        customersPool.erase(pooled);
    }
    activeCustomers.back()->Init(std::move(visit), isPuddingActive);
}

// One that nobody in the room has, while there is such a look.
int CustomerFactory::ChooseLook() const {
    std::vector<int> candidates(CustomerAnimationController::LookCount());
    std::iota(candidates.begin(), candidates.end(), 0);
    for (const CustomerController* customer : activeCustomers) std::erase(candidates, customer->customerId);
    // Of 4 looks with 0 and 2 in the room, 1 or 3 is drawn; once none is left, looks repeat.
    return candidates.empty() ? Random::Int(0, CustomerAnimationController::LookCount()) : Random::Pick(candidates);
}

// It comes from the side of the nearer door, and leaves through the other.
CustomerController& CustomerFactory::PlaceCustomer(const PlacedCustomer& placed) {
    SeatController* seat = seats.at(placed.seat);
    const Vec2 place = seat->GetNode().position;
    const int door = glm::distance(place, spawnPos[0]) < glm::distance(place, spawnPos[1]) ? 0 : 1;

    Node& node = floor->AddChild(placed.name).SetActive(!placed.hidden);
    auto& customer = node.Add<CustomerController>(placed.look, isEvent);
    // The walk starts `walk` pixels from the seat towards the door: seat at x 100, door at x 500
    // and walk 150 give x 250. The seat stays in freeSeats and the customer out of activeCustomers
    // until AdmitPlacedCustomer.
    customer.InitPlaced({MoveTowards(place, spawnPos[door], placed.walk), spawnPos[1 - door], seat, placed.foodOrders},
                        placed.waitTimePercent);
    return customer;
}

void CustomerFactory::AdmitPlacedCustomer(CustomerController& customer, SeatController& seat) {
    activeCustomers.push_back(&customer);
    std::erase(freeSeats, &seat);
}

void CustomerFactory::DisposeCustomer(CustomerController& customer) {
    customersPool.push_back(&customer);
    std::erase(activeCustomers, &customer);
}

bool CustomerFactory::CheckFood(int foodId) const {
    return std::ranges::any_of(activeCustomers, [foodId](auto* customer) { return customer->CheckFood(foodId); });
}

void CustomerFactory::ServeFood(const Food& food) {
    // This reorders activeCustomers itself; equal patience keeps its previous order. With 9, 4 and
    // 6 seconds left and the last two wanting the dish, the one with 4 gets it.
    std::ranges::stable_sort(activeCustomers, {}, &CustomerController::remainTime);
    const auto chosen =
        std::ranges::find_if(activeCustomers, [&](auto* customer) { return customer->CheckFood(food.FoodId()); });
    if (chosen != activeCustomers.end()) (*chosen)->ServeFood(food);
}

void CustomerFactory::OnPuddingActive() {
    isViolate = false;
    isPuddingActive = true;
    for (CustomerController* customer : activeCustomers) customer->OnPuddingActive();
}

void CustomerFactory::OnPuddingDeactive() {
    isPuddingActive = false;
    for (CustomerController* customer : activeCustomers) customer->OnPuddingDeactive();
}

void CustomerFactory::SendMessageOnCondition3Violate(Vec3 customerPosition) {
    // One report is sent, then further ones are dropped until OnPuddingActive clears the flag.
    if (std::exchange(isViolate, true)) return;
    AudioController::Instance().Vibrate();
    SendMessage({ZestoraMessageType::OnConditionViolate, {ConditionKind::NoUnserved, customerPosition}});
}

}  // namespace zestora
