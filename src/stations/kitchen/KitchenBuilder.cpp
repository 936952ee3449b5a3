/*
 * Turns the description of a kitchen into nodes with controllers on them, and links these through
 * the kitchen's map of names. A piece can be looked up only once it has been added, which fixes
 * the order in Build: plates, then the stations that put food on them, then the links from pizza
 * plates to ovens, and last the holders and toppings, which point at machines and plates. Several
 * lookups are used without a test for null, so the names in the description must all resolve
 * beforehand.
 */
#include "stations/kitchen/KitchenBuilder.h"

#include "engine/gfx/Sprite.h"
#include "engine/input/TapArea.h"
#include "foundation/data/RestaurantStore.h"
#include "stations/base/LevelFacts.h"
#include "stations/display/PlateArrangement.h"
#include "stations/kitchen/KitchenPictures.h"
#include "stations/machines/PizzaMachine.h"
#include "stations/plates/PizzaPlate.h"
#include "stations/plates/YakitoriServePlateController.h"
#include "stations/sources/IngredientHolder.h"
#include "stations/sources/ToppingIngredient.h"

namespace zestora {

namespace {

// The least width and height of a tap area that the description does not give itself.
constexpr Vec2 kSmallestTapArea{96, 96};

int PictureLevel(const KitchenPlate& plate) {
    // An Orange plate is drawn at level 1 whatever the level of its machine.
    if (plate.plateClass == PlateClass::Orange) return 1;
    return RestaurantStore::For(plate.plateClass == PlateClass::Pizza).GetMachineLevel(plate.machineId);
}

}  // namespace

// The three parents are made here, in this order, so the stations stay the first of them under the
// worktop although Build makes the plates first.
KitchenBuilder::KitchenBuilder(Kitchen& target, Node& worktop, Node& clockCanvas)
    : kitchen(target),
      data(target.Data()),
      stations(worktop.AddChild()),
      plates(worktop.AddChild()),
      sources(worktop.AddChild()),
      canvasWorld(clockCanvas) {}

void KitchenBuilder::Build() {
    for (const KitchenPlate& plate : data.plates) AddPlates(plate);
    for (const KitchenStation& station : data.stations) AddStation(station);
    // A second pass, since the ovens did not exist yet when the plates were made.
    for (const KitchenPlate& plate : data.plates) {
        if (plate.plateClass != PlateClass::Pizza) continue;
        for (const KitchenUnit& unit : plate.units) {
            kitchen.Piece<PizzaPlate>(unit.name)->pizzaMachine = kitchen.Piece<PizzaMachine>(plate.oven);
        }
    }
    AddSources();
}

Node& KitchenBuilder::AddGroup(Node& parent, const KitchenPiece& piece) {
    // An only unit that bears the piece's name needs that name in the map for itself, so its group
    // stays nameless. With units "Toaster1" and "Toaster2", the name "Toaster" is free and goes to
    // the group.
    return piece.units.front().name == piece.name ? parent.AddChild() : kitchen.AddPiece(parent, piece.name);
}

TapArea& KitchenBuilder::AddTapArea(Node& node, const KitchenPiece& piece, Rect drawn) {
    // An area from the description is taken as it is. Otherwise the drawn bounds grow about their
    // centre, each side by itself: 120 by 40 becomes 120 by 96.
    const Rect area = piece.tapArea.value_or(Rect::Around(drawn.Centre(), glm::max(drawn.Size(), kSmallestTapArea)));
    return node.Add<TapArea>(area.Size(), area.Centre());
}

void KitchenBuilder::AddPlates(const KitchenPlate& plate) {
    Node& group = AddGroup(plates, plate);
    std::vector<ServePlateController*> units;
    for (const KitchenUnit& unit : plate.units) {
        units.push_back(&AddPlate(plate, kitchen.AddPiece(group, unit.name, unit.at), PictureLevel(plate)));
    }
    if (!plate.align.empty()) group.Add<AlignPlatePosition>(plate.machineId, units, plate.align);
    // A station may show its own plates by another rule when it starts; skewer plates follow their ingredient.
    if (plate.plateClass != PlateClass::Yakitori) group.Add<PlateLevelController>(plate.machineId, units, data.isEvent);
    const KitchenStation* owner = data.FindStation(plate.owner);
    // Plates go out of sight with a locked station that is itself hidden. They stay when the
    // station shows itself locked, or when no station owns them.
    if (owner && !owner->showLocked) group.SetActive(IsMachineUnlocked(owner->machineId, data.isEvent));
}

ServePlateController& KitchenBuilder::AddPlate(const KitchenPlate& plate, Node& node, int level) {
    const std::string drawing = PictureAt(plate.picture, level);
    node.Make<Sprite>({}, drawing);
    // A child of the plate, made before the controller because each controller class takes it when
    // it is built.
    Node& foodPlace = node.AddChild({}, plate.foodAt).Scaled(plate.foodScale);

    ServePlateController* controller = nullptr;
    switch (plate.plateClass) {
        case PlateClass::Plate: controller = &node.Add<ServePlateController>(foodPlace); break;
        case PlateClass::Orange: controller = &node.Add<OrangePlate>(foodPlace); break;
        case PlateClass::Pizza: controller = &node.Add<PizzaPlate>(foodPlace); break;
        case PlateClass::Yakitori: {
            auto& platter = node.Add<YakitoriServePlateController>(foodPlace);
            // Relies on the plate having an owner, which CheckPlate demands of Yakitori plates.
            platter.foodId = data.FindStation(plate.owner)->ingredientId;
            platter.idMachine = plate.machineId;
            platter.isEvent = data.isEvent;
            // One child for each slot, in the order of the description, at the same scale as the
            // food place.
            for (const Vec2& at : plate.slots)
                platter.spawnPosition.push_back(&node.AddChild({}, at).Scaled(plate.foodScale));
            controller = &platter;
            break;
        }
    }
    // Besides the picture, the bounds take in a square of the smallest tap size around the food,
    // so a tap on food that stands out beyond the plate still counts.
    const Rect drawn = PictureBounds().Add(drawing).Add(Rect::Around(plate.foodAt, kSmallestTapArea)).Get();
    AddTapArea(node, plate, drawn).onDown = [controller] { controller->OnSelect(); };
    return *controller;
}

// A source has one node and no group: it goes straight under the piece's name, at the first unit's
// point. CheckSource refuses a source with a list of points, as the others would be lost here.
template <class Source>
void KitchenBuilder::AddSource(const KitchenPiece& piece, int ingredientId) {
    Node& node = kitchen.AddPiece(sources, piece.name, piece.units.front().at);
    Source& source = node.Add<Source>(ingredientId, piece.picture, data.isEvent);
    // The capture binds the component that the reference stands for and not the local name, so the
    // handler still works after this function has returned.
    AddTapArea(node, piece, source.Bounds()).onDown = [&source] { source.AddIngredient(); };
}

void KitchenBuilder::AddSources() {
    for (const KitchenHolder& holder : data.holders) {
        AddSource<IngredientHolder>(holder, holder.ingredientId);
        // These are names of units, whose machines AddStation has made by now.
        kitchen.Piece<IngredientHolder>(holder.name)->machines = kitchen.Pieces<Machine>(holder.feeds);
    }
    for (const KitchenTopping& topping : data.toppings) {
        if (topping.isAsparagus) {
            AddSource<AsparagusIngredientPlate>(topping, topping.ingredientId);
        } else {
            AddSource<ToppingIngredient>(topping, topping.ingredientId);
        }
    }
    // Toppings may need one another, even one further down the list, so they are linked only when
    // all of them have been made.
    for (const KitchenTopping& topping : data.toppings) {
        ToppingIngredient& source = *kitchen.Piece<ToppingIngredient>(topping.name);
        source.plates = kitchen.Pieces<ServePlateController>(topping.plates);
        source.priorityIngredient = kitchen.Pieces<ToppingIngredient>(topping.needs);
        source.ingredientHolder = kitchen.Piece<IngredientHolder>(topping.holder);
    }
}

}  // namespace zestora
