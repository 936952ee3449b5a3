/*
 * Puts together the level's part of a restaurant scene and returns the GameController that runs
 * it. The factories come first, because the unlocked dishes they report shape the level that the
 * controller is built from. The dining room and the HUD follow, since they need the controller:
 * they read its goals and hand it the shutter and the top bar. The customers and the shutter go on
 * the layer behind the counter, the rest of the level on the front one.
 */
#include "level/LevelScene.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/LevelDataController.h"
#include "foundation/data/DataController.h"
#include "foundation/shell/AudioController.h"
#include "foundation/shell/notices/SaveNotice.h"
#include "level/boosters/BuyBoostController.h"
#include "level/boosters/IceCreamItem.h"
#include "level/boosters/PuddingItemController.h"
#include "level/customers/CustomerFactory.h"
#include "level/food/FoodFactory.h"
#include "level/food/TrashBinController.h"
#include "level/hud/ComboBarController.h"
#include "level/hud/GoalsTarget.h"
#include "level/hud/PropFactory.h"
#include "level/hud/ToppanelController.h"
#include "level/loop/EndGameItemPanel.h"
#include "level/loop/GameController.h"
#include "level/loop/Shutter.h"
#include "level/orders/ProductFactory.h"
#include "level/orders/Waves.h"
#include "store/StoreScene.h"

namespace zestora {
namespace {

// Across the customers, beneath their orders and above the tallest station of any kitchen. A kitchen stands in the
// middle of the view, whatever its shape.
constexpr Vec2 kSaveNoticeAtMiddle{0, 11};

void BuildDiningRoom(const LevelDescription& description, Node& room, GameController& game) {
    // Has to exist before the loop below, which seats the tutorial's customers through it.
    auto& customers = room.Make<CustomerFactory>("Customers", description);
    for (const PlacedCustomer& placed : description.customers) customers.PlaceCustomer(placed);
    // A tutorial plays before the level starts, so its shutter is up already.
    game.door = &room.AddChild("Shutter", {0, description.doors[0].y})
                     .Add<Shutter>(description.shutterColor, description.isTut);
}

void BuildHud(const LevelDescription& description, Node& parent, GameController& game) {
    Node& canvas = parent.AddChild("Canvas").OnLayer(Layer::Hud).FillView();
    game.topPanel = &canvas.Make<ToppanelController>("TopBar", game.Goals());
    // Assigned for each level, false included, so a tutorial's setting cannot carry over into the
    // next level.
    ComboBarController::Instance().isTut = description.isComboTut;

    canvas.AddChild("Pudding")
        .Anchored(Anchor::BottomLeft, {84, 84})
        .SetActive(PuddingItemController::IsOffered())
        .Add<PuddingItemController>();
    // A locked ice cream still gets its node and component; the node is merely inactive.
    Node& iceCream = canvas.AddChild("IceCream").Anchored(Anchor::BottomLeft, {214, 74});
    iceCream.SetActive(DataController::Instance().IsItemUnlocked(ItemType::IceCream));
    iceCream.Add<IceCreamItem>().isTut = description.isIceCreamTut;

    canvas.Make<PropFactory>("Props");
    if (!description.isTut) canvas.Make<GoalsTarget>("GoalCard", game.Goals(), game.Level().id);
}

}  // namespace

GameController& BuildLevel(const LevelDescription& description, LevelLayers layers) {
    // The time scale is global, so a slowed or stopped clock from the scene before would otherwise
    // go on here.
    Time::SetScale(1);
    AudioController::Instance().PlayMusic(description.music);
    AddStoreToScene(Scenes::ActiveRoot());

    // A reference into LevelDataController, not a copy. With no current level set, value() throws
    // std::bad_optional_access.
    LevelData& level = LevelDataController::Instance().currentLevel.value();
    Node& root = layers.front.AddChild("Level");
    root.Make<FoodFactory>("Foods", description.foods, description.isEvent);
    const auto& products = root.Make<ProductFactory>("Products", description.foods, description.isEvent, level.id);
    // Replaces the stored current level too, so later readers of currentLevel see the same level
    // as the controller. It has to come after the products, which know the unlocked dishes, and
    // before the controller is added.
    level = PlayableLevel(level, products.UnlockedDishes());

    auto& game = root.Add<GameController>(level);
    // These members are set after Add, so GameController's constructor cannot rely on them.
    game.isTut = description.isTut;
    game.isEvent = description.isEvent;
    game.itemPanel = &root.Add<EndGameItemPanel>();
    root.Add<BuyBoostController>();
    root.AddChild("TrashBin", description.trashBin).Add<TrashBinController>();
    root.Add<SaveNotice::Spot>(Anchor::Centre, kSaveNoticeAtMiddle);
    // Runs after the controller is added, as it sets the controller's door.
    BuildDiningRoom(description, layers.customers, game);
    BuildHud(description, root, game);
    return game;
}

}  // namespace zestora
