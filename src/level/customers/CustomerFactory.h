// Brings the level's waves of customers to the free seats, and routes each served dish to the customer who gets it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "level/customers/CustomerController.h"

namespace zestora {

class Food;
class SeatController;
struct LevelDescription;
struct PlacedCustomer;

class CustomerFactory : public Component, public Singleton<CustomerFactory> {
public:
    explicit CustomerFactory(const LevelDescription& description);

    // Walking in, seated or leaving.
    std::vector<CustomerController*> activeCustomers;
    bool isWorking = false;  // a spawn loop is running

    void SpawnWave();
    // Ends a running spawn loop and brings the first customers of a fresh wave.
    void SpawnAdditionWave(int numberOfCustomer);
    // Sends everybody home.
    void StopSpawn();
    CustomerController& PlaceCustomer(const PlacedCustomer& placed);

    // Some waiting customer wants this dish.
    bool CheckFood(int foodId) const;
    // To the one of them with the least patience left. The caller then disposes of the food.
    void ServeFood(const Food& food);

    void OnPuddingActive();
    void OnPuddingDeactive();

    // For the customers.
    void AdmitPlacedCustomer(CustomerController& customer, SeatController& seat);
    void ReleaseSeat(SeatController& seat) { freeSeats.push_back(&seat); }
    void DisposeCustomer(CustomerController& customer);
    void SendMessageOnCondition3Violate(Vec3 customerPosition);

    const std::vector<SeatController*>& Seats() const { return seats; }

private:
    void Awake() override;
    void StartSpawnLoop(std::optional<int> limit);
    void EndSpawnLoop();
    Task SpawnLoop(std::optional<int> limit);
    void SpawnCustomer(CustomerVisit visit);
    int ChooseLook() const;

    std::vector<Vec2> seatPlaces;
    std::array<Vec2, 2> spawnPos;
    bool isTut;
    bool isEvent;
    bool isViolate = false;
    bool isPuddingActive = false;

    Node* floor = nullptr;
    std::vector<SeatController*> seats;
    std::vector<SeatController*> freeSeats;
    SeatController* reservedSeat = nullptr;  // for the customer whom the spawn loop is about to send
    std::vector<CustomerController*> customersPool;
    Sequence spawnLoop;
};

}  // namespace zestora
