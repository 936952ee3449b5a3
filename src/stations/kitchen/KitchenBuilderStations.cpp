/*
 * Builds the stations: a group node with a base for each, and below it one machine for each unit.
 * AddUnit chooses the machine's class, fills its fields, and gives it either a tray or an animated
 * look, from whose bounds the clock and the tap area are placed. Back in AddStation the finished
 * units go to a group controller, if the station has one, and locked parts are hidden. The plates
 * must exist before this starts, because each machine looks its own up by name.
 */
#include "engine/gfx/Sprite.h"
#include "engine/input/TapArea.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/base/LevelFacts.h"
#include "stations/base/MachineAnimationController.h"
#include "stations/display/StationBase.h"
#include "stations/groups/MachineGroups.h"
#include "stations/kitchen/KitchenBuilder.h"
#include "stations/machines/BunDispensers.h"
#include "stations/machines/DrinkMachines.h"
#include "stations/machines/PizzaMachine.h"
#include "stations/machines/TapCollectMachine.h"
#include "stations/machines/TeaMachines.h"
#include "stations/machines/YakitoriMachineController.h"
#include "stations/plates/ServePlateController.h"

namespace zestora {

namespace {

// How far the clock is moved in from the maximum corner of what is drawn, when the station gives
// no place for it.
constexpr Vec2 kClockInset{22, 14};

Machine& AddMachine(Node& node, StationClass stationClass) {
    switch (stationClass) {
        case StationClass::Bread: return node.Add<BreadMachine>();
        case StationClass::WhippedCream: return node.Add<WhippedCreamMachine>();
        case StationClass::Waffle: return node.Add<WaffleMachine>();
        case StationClass::Cake: return node.Add<CakeMachine>();
        case StationClass::Croissant: return node.Add<CroissantMachine>();
        case StationClass::Lobster: return node.Add<LobsterMachine>();
        case StationClass::Stewchicken: return node.Add<StewchickenMachine>();
        case StationClass::GrillPork: return node.Add<GrillPorkMachine>();
        case StationClass::Sausage: return node.Add<SausageMachine>();
        case StationClass::Sashimi: return node.Add<SashimiMachineController>();
        case StationClass::Pizza: return node.Add<PizzaMachine>();
        case StationClass::Curry: return node.Add<CurryMachine>();
        case StationClass::IceCream: return node.Add<IceCreamMachine>();
        case StationClass::Soup: return node.Add<SoupMachine>();
        case StationClass::Kachang: return node.Add<KachangMachine>();
        case StationClass::Takoyaki: return node.Add<TakoyakiMachineController>();
        case StationClass::Miso: return node.Add<MisoMachineController>();
        case StationClass::FrenchFried: return node.Add<FrenchFriedMachine>();
        case StationClass::GreenTea: return node.Add<GreenTeaMachine>();
        case StationClass::Koucha: return node.Add<KouchaMachineController>();
        case StationClass::Yakitori: return node.Add<YakitoriMachineController>();
        case StationClass::Water: return node.Add<WaterMachine>();
        case StationClass::Wine: return node.Add<WineMachine>();
        case StationClass::Bun: return node.Add<BunMachine>();
        // Leaves the switch for the return below it, which gives the function a result on every
        // path.
        case StationClass::BurgerBunHolder: break;
    }
    return node.Add<BurgerBunHolder>();
}

MultiMachineController& AddGroupController(Node& node, StationGroup group, std::vector<Machine*> units) {
    if (group == StationGroup::MultiWater) return node.Add<MultiWaterMachine>(std::move(units));
    if (group == StationGroup::MultiMiso) return node.Add<MultiMisoMachine>(std::move(units));
    // Whatever other group the station has, Crepe among them, gets the plain controller.
    return node.Add<MultiMachineController>(std::move(units));
}

StationBase& AddBase(Node& node, const KitchenStation& station, bool isEvent) {
    // The first match wins: a Crepe group gets this controller whatever its class, and the
    // croissant station gets its own whatever its delivery.
    if (station.group == StationGroup::Crepe) return node.Add<CrepeMachineSpriteController>(station, isEvent);
    if (station.stationClass == StationClass::Croissant)
        return node.Add<CroissantMachineSpriteController>(station, isEvent);
    if (station.Info().delivery == StationDelivery::TapToMerge)
        return node.Add<GrillMachineController>(station, isEvent);
    return node.Add<StationBase>(station, isEvent);
}

}  // namespace

void KitchenBuilder::AddStation(const KitchenStation& station) {
    Node& group = AddGroup(stations, station);
    const std::string base = AddBase(group, station, data.isEvent).Drawing();

    std::vector<Machine*> units;
    // The bounds of the base and all units in the group's coordinates, for the one tap area that
    // they may share.
    PictureBounds whole;
    whole.Add(base, station.baseAt);
    for (const KitchenUnit& unit : station.units) {
        // The size before the push is the index of the unit in the making.
        Machine& machine = AddUnit(station, kitchen.AddPiece(group, unit.name, unit.at), units.size());
        units.push_back(&machine);
        // Bun dispensers have a tray and no animation controller, so they add nothing to the
        // bounds.
        if (!machine.animationController) continue;
        const Rect drawn = machine.animationController->Bounds();
        // A unit's bounds are relative to its own node. From 0 to 50 across in a unit at x = 200
        // means 200 to 250 in the group.
        whole.Add(Rect{drawn.min + unit.at, drawn.max + unit.at});
    }

    if (station.group != StationGroup::None) {
        // The list is moved away here and must not be used further down in this branch; the other
        // branch still has it.
        MultiMachineController& controller = AddGroupController(group, station.group, std::move(units));
        if (station.tapTogether) {
            TapArea& area = AddTapArea(group, station, whole.Get());
            // A tap area from the description is meant relative to the base, or to the first unit
            // when there is no base, while this node is the group. With no base and a first unit
            // at (200, 50), an area centred on (10, 0) moves to (210, 50). Drawn bounds need no
            // shift, as they are in the group's coordinates already.
            if (station.tapArea) area.offset += station.base.empty() ? station.units.front().at : station.baseAt;
            area.onDown = [&controller] { controller.ServeFood(); };
        }
    } else if (!station.lock.empty()) {
        // Hides the unit alone. Whether the group goes too, and the base with it, is decided by
        // showLocked below.
        units.front()->GetNode().SetActive(IsMachineUnlocked(station.machineId, data.isEvent));
    }
    // A station with machine id 0 has no machine that could be locked, so it stays active.
    if (station.machineId != 0 && !station.showLocked)
        group.SetActive(IsMachineUnlocked(station.machineId, data.isEvent));
}

Machine& KitchenBuilder::AddUnit(const KitchenStation& station, Node& node, std::size_t index) {
    Machine& machine = AddMachine(node, station.stationClass);
    // The id and the food must be set before AddLook, which reads the levels of both.
    machine.id = station.machineId;
    machine.foodId = station.ingredientId;
    machine.isEvent = data.isEvent;
    machine.foodMaking = station.look.style.sound;
    machine.canvasWorld = &canvasWorld;
    machine.plates = kitchen.Pieces<ServePlateController>(station.plates);
    // Each unit keeps only the plate of its own index, the second unit the second plate.
    // CheckStation makes sure that there are as many plates as units.
    if (station.group == StationGroup::MultiMiso) machine.plates = {machine.plates[index]};

    PictureBounds drawn;
    if (auto* dispenser = node.Get<BunDispenser>()) {
        // The tray is drawn at the level of the ingredient, not of a machine.
        const int level = RestaurantStore::For(data.isEvent).GetIngredientLevel(station.ingredientId);
        const std::string tray = PictureAt(station.picture, level);
        dispenser->tray = &node.Make<Sprite>({}, tray).GetNode();
        drawn.Add(tray);
    } else {
        AddLook(station, machine);
        drawn.Add(machine.animationController->Bounds());
        // Bounds that reach to (100, 80) put the clock at (78, 66).
        machine.clockPos = station.look.clockAt.value_or(drawn.Get().max - kClockInset);
    }
    if (auto* cask = node.Get<WineMachine>()) {
        for (const Vec2& at : station.slots) {
            cask->foodSpawnPos.push_back(&node.AddChild({}, at).Scaled(station.look.foodScale));
            // The food in the slots counts as part of the machine, so a tap on it is taken even
            // where it stands outside the body. It is measured by its picture of level 1.
            drawn.Add(PictureAt(data.FindIngredient(station.ingredientId)->picture, 1), at, station.look.foodScale);
        }
    }

    // When the units are tapped together the group has the area, and areas on the units would
    // compete with it. This comes last, when the bounds are complete.
    if (station.Info().hasTapArea && !station.tapTogether) {
        machine.tapArea = &AddTapArea(node, station, drawn.Get());
        machine.tapArea->onDown = [&machine] { machine.OnSelect(); };
        machine.tapArea->onUp = [&machine] { machine.OnSelectUp(); };
    }
    return machine;
}

void KitchenBuilder::AddLook(const KitchenStation& station, Machine& machine) {
    const RestaurantStore& store = RestaurantStore::For(data.isEvent);
    const auto levelOf = [&store](int ingredientId) { return store.GetIngredientLevel(ingredientId); };
    MachineAnimationController::Skin skin{store.GetMachineLevel(machine.id), levelOf(machine.foodId)};
    // Has to be settled before the look is made, since the look is given its levels at that point.
    if (machine.FoodFollowsMachineLevel()) skin.foodLevel = skin.bodyLevel;
    auto& look = machine.GetNode().Add<MachineAnimationController>(station.picture, station.look, skin);
    machine.animationController = &look;

    if (auto* oven = dynamic_cast<PizzaMachine*>(&machine)) {
        oven->cookableFoodIds = data.BakedBy(station);
        // Dishes are added in the order of cookableFoodIds, so the two lists keep the same
        // indices.
        for (const int id : oven->cookableFoodIds) look.AddDish(FoodPictures(data, *data.FindFood(id), levelOf));
    }
}

}  // namespace zestora
