// The running kitchen as a player sees it: the orders on the boards, and what lies on each plate and in each station.
// Hidden and locked pieces are left out, and so is every customer who is not showing an order.
#pragma once

#include <string>
#include <vector>

#include "playtest/bot/Recipes.h"
#include "stations/base/MachineStates.h"
#include "stations/kitchen/StationClass.h"

namespace zestora {

class Kitchen;
class Machine;
class ServePlateController;

struct KitchenView {
    static constexpr int kNone = -1;

    struct Order {
        int dish = kNoFood;
        float secondsLeft = 0;
        float patience = 1;  // the share that is left
    };
    struct Plate {
        std::string control;
        const ServePlateController* piece = nullptr;
        int oven = kNone;  // the station into which a tap moves its food
        bool canToss = true;
        int food = kNoFood;
        int portions = 0;
    };
    // Whatever puts an ingredient on the first of its plates that takes it.
    struct Source {
        std::string control;
        int gives = 0;
        std::vector<int> plates;
    };
    struct Station : Source {
        const StationClassInfo* info = nullptr;
        const Machine* piece = nullptr;
        std::string starter;  // the control that sets it cooking, if there is one
        MachineStates state = MachineStates::Standby;
        float secondsLeft = 0;  // on its clock
        int holds = kNoFood;    // what it has, or will have, for a customer
        int ready = 0;          // portions of that which a tap serves now

        bool Delivers(StationDelivery how) const { return info->delivery == how; }
        bool IsLoaded() const { return state == MachineStates::Working || state == MachineStates::Completed; }
    };

    // The kitchen's pieces must have started, for only then are the unowned ones hidden.
    explicit KitchenView(const Kitchen& kitchen);
    void Look();

    std::vector<Order> orders;  // the most pressing first
    std::vector<Plate> plates;
    std::vector<Station> stations;
    std::vector<Source> toppings;

private:
    void AddPlates(const Kitchen& kitchen);
    void AddStations(const Kitchen& kitchen);
    std::vector<int> Shown(const std::vector<ServePlateController*>& pieces) const;

    std::vector<int> keptFoods;  // that cannot be thrown away
};

}  // namespace zestora
