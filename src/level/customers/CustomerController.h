// One customer: walks to a seat, orders, loses patience, takes dishes, pays and walks out.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zestora {

class CustomerAnimationController;
class Food;
class Product;
class SeatController;

struct CustomerVisit {
    Vec2 entrance;
    Vec2 exit;
    SeatController* seat = nullptr;
    std::vector<int> foods;  // one to three
};

class CustomerController : public Component {
public:
    CustomerController(int look, bool isEventLevel) : customerId(look), isEvent(isEventLevel) {}

    const int customerId;         // its look
    float remainTime = 0;         // patience left, in seconds
    float waitTime = 15;          // full patience
    std::vector<int> foodOrders;  // still to be served
    bool isWaiting = false;       // seated and showing its order
    bool isLeaving = false;

    // Starts a visit of a new or reused customer.
    void Init(CustomerVisit newVisit, bool isPuddingActive);
    // A tutorial's customer starts its visit when its node is first active.
    void InitPlaced(CustomerVisit newVisit, float patienceShare);

    bool CheckFood(int foodId) const;
    // Takes all it needs from the food before it returns.
    void ServeFood(const Food& food);
    // The level has ended: leaves at once.
    void StopCustomer();

    void OnPuddingActive();
    void OnPuddingDeactive();
    void OnIceCreamActive();

    SeatController& Seat() const { return *visit.seat; }

private:
    void Awake() override;
    void Start() override;
    void Prepare(CustomerVisit newVisit);

    Task Live();
    Task TakeSeat();
    Task WaitForFood();
    Task Leave();
    Task MoveToTarget(Vec2 target);
    void ShowOrders();
    void LosePatience(bool canLeave);
    void GiveHeart();
    float PatienceShare() const { return remainTime / waitTime; }

    // CustomerServing.cpp
    Task Serve(int foodId, int foodValue, Vec3 foodPosition);
    Task TakeDish(Product* served, Vec3 foodPosition);

    const bool isEvent;
    bool isTut = false;
    CustomerVisit visit;
    float speed = 2;  // world units a second
    float waitTimePercent = 1;
    bool isUnderPuddingEffect = false;
    bool canUseIceCream = true;  // outlasts a visit
    std::vector<Product*> activeProducts;
    CustomerAnimationController* animationController = nullptr;
    Node* puddingEffect = nullptr;
};

}  // namespace zestora
