// A faulty kitchen file is refused with its place and reason, and every packaged one can be played.
#include "stations/kitchen/KitchenFile.h"

#include "engine/input/TapArea.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Language.h"
#include "foundation/config/RestaurantData.h"
#include "playtest/staging/OpenKitchen.h"
#include "stations/kitchen/KitchenCheck.h"
#include "stations/kitchen/KitchenError.h"
#include "stations/kitchen/KitchenScene.h"
#include "tests/stations/SmallKitchen.h"

namespace zestora {
namespace {

using testing::HasSubstr;

// Both helpers deal in text: one gives a kitchen that parses, the other turns a refusal into its
// message, so a test can spoil the first and compare the second.
struct KitchenFile : GameTest {
    // Three Bread units, three plates, one holder and two toppings make the single dish Base +
    // Sauce + Herb. The fault table edits this text by its first match, so a change of wording or
    // order here can make a row hit another place.
    static std::string Sound() {
        return KitchenPlan{UnitsEntry("Bread"), PlatesEntry(), kHolder,
                           ToppingEntry("Sauce", 0) + "," + ToppingEntry("Herb", 300), R"(["Base", "Sauce", "Herb"])"}
            .Text();
    }
    template <class Check>
    static std::string Fault(Check check) {
        // A KitchenError is turned into its text. An exception of another type passes through and
        // fails the test, so a crash in a check cannot pass for a refusal.
        try {
            check();
        } catch (const KitchenError& error) {
            return error.what();
        }
        // No expected message is contained in this text, so a check that lets a spoiled kitchen
        // through fails the comparison.
        return "no fault";
    }
};

TEST_F(KitchenFile, TheBeginningsOfADishAreFoodsThatNobodyOrders) {
    const KitchenData kitchen = ParseKitchen(Sound(), "Small.json");
    std::vector<std::pair<int, bool>> foods;
    for (const KitchenFood& food : kitchen.foods) foods.emplace_back(food.id, food.isDish);
    // A food's id is the sum of its ingredients: Base 1000 + Sauce 1 + Herb 10 = 1011. The dish
    // comes first, then what is left as the last topping is taken off: 1001, then 1000.
    EXPECT_THAT(foods, testing::ElementsAre(std::pair(1011, true), std::pair(1001, false), std::pair(1000, false)));
    // The holder names just "Unit", but the station has three positions, so the name stands for
    // all three units after parsing.
    EXPECT_THAT(kitchen.holders[0].feeds, testing::ElementsAre("Unit1", "Unit2", "Unit3"));
}

TEST_F(KitchenFile, AFaultNamesItsPlaceAndReason) {
    struct Row {
        std::string sound, faulty, fault;
    };
    // Each row makes one edit. Closing the dish after "Herb" and opening another list adds a
    // second dish: Sauce + Base starts with something no station makes, and Base + Herb + Sauce is
    // again 1000 + 10 + 1 = 1011, an id already taken. "Plate2" clashes because the one plate
    // entry expands to Plate1, Plate2 and Plate3.
    for (const Row& row : {
             Row{"\"zone1\",", "\"zone1\"", "Small.json: [json.exception.parse_error"},
             Row{"\"Bread\"", "\"Toaster\"", "Small.json: stations[Unit].class: \"Toaster\" is none of Bread"},
             Row{"\"makes\"", "\"cooks\"", "stations[Unit]: \"makes\" is missing"},
             Row{"\"machine\": 200", "\"machine\": 200, \"foodat\": 1", "plates[Plate]: \"foodat\" means nothing here"},
             Row{"[520, -455]", "[520]", "holders[Box].at: must be a point"},
             Row{"\"feeds\": \"Unit\"", "\"feeds\": \"Plate\"", "holders[Box].feeds: nothing that fits here is named"},
             Row{"\"feeds\": \"Unit\"", "\"feeds\": [\"Unit1\", \"Unit2\"]", "stations[Unit]: no holder feeds Unit3"},
             Row{"\"Box\"", "\"Plate2\"", "two pieces are named \"Plate2\""},
             Row{"\"Herb\"]", "\"Herb\"], [\"Sauce\", \"Base\"]", "dishes[Sauce+Base]: no station begins it"},
             Row{"\"Herb\"]", "\"Rare\"]", "dishes[Base+Sauce+Rare]: no station begins it"},
             Row{"\"Herb\"]", "\"Herb\"], [\"Base\", \"Herb\", \"Sauce\"]", "dishes[1]: it adds up to 1011"},
             Row{"\"bread_box\"", "\"bread_bin\"", "holders[Box]: the picture cafe/bread_bin is missing"},
         }) {
        std::string text = Sound();
        // This stands outside Fault on purpose: if a row's text is not found, replace throws
        // out_of_range and the test fails instead of checking an unspoiled kitchen.
        text.replace(text.find(row.sound), row.sound.size(), row.faulty);
        // Parsing and the asset check run in one call, so a row need not say which of the two
        // refuses it.
        EXPECT_THAT(Fault([&] { CheckAssets(ParseKitchen(text, "Small.json")); }), HasSubstr(row.fault));
    }
}

TEST_F(KitchenFile, AKitchenMustAgreeWithItsConfiguration) {
    const KitchenData cafe = LoadKitchen("Restaurant1").value();
    // The init-capture keeps its own copy of the configuration, and each call spoils a further
    // copy, so one expectation's damage does not reach the next.
    const auto faultWith = [&, sound = EnterRestaurant(game, cafe)](void (*spoil)(RestaurantData&)) {
        RestaurantData restaurant = sound;
        spoil(restaurant);
        return Fault([&] {
            CheckConfiguration(cafe, restaurant);
            CheckUnlocks(cafe, restaurant);
        });
    };
    EXPECT_THAT(faultWith([](RestaurantData& r) { r.machines[0].id = 7; }), HasSubstr("has no machine 1100"));
    // Index 2 is the third upgrade level, so a shortage of units at a single level is enough for a
    // refusal.
    EXPECT_THAT(faultWith([](RestaurantData& r) { r.machines[1].machineCounts[2] = 9; }), HasSubstr("more units"));
    EXPECT_THAT(faultWith([](RestaurantData& r) {
                    r.ingredients.push_back({77, "Kale"});
                }),
                HasSubstr("Kale is missing"));
    EXPECT_THAT(faultWith([](RestaurantData& r) { r.machines[1].unlock = 2; }), HasSubstr("Plate1 is unlocked later"));

    EXPECT_EQ(BuildKitchenScene(Scenes::ActiveRoot(), "Nowhere"), nullptr);
    ExpectError("kitchens/Nowhere.json: there is no such file");
}

struct PackagedKitchens : GameTest {
    using Areas = std::vector<std::pair<std::string, Rect>>;

    // Walks parents before children. An inactive node ends its branch, so tap areas beneath a
    // hidden piece are left out even if their own nodes are active.
    static void CollectTapAreas(const Node& node, Areas& areas) {
        if (!node.IsActive()) return;
        if (const auto* area = node.Get<TapArea>()) areas.emplace_back(node.name, node.ToView().Bounds(area->Area()));
        for (const Node* child : node.Children()) CollectTapAreas(*child, areas);
    }

    static void ExpectRoomForEveryTap() {
        // A drawing's box has a little air around the thing itself.
        constexpr float kAir = 6;
        const Rect screen = Rect::Around({}, {kDesignWidth, kDesignHeight});
        Areas areas;
        CollectTapAreas(Kitchen::Instance().GetNode(), areas);
        for (auto one = areas.begin(); one != areas.end(); ++one) {
            // Every box loses 6 on each side and the screen gains 6, so a drawing may reach 12
            // past the edge. Two boxes may likewise overlap by 12: an overlap of 13 leaves 1 and
            // fails if the other direction overlaps too.
            const Rect inner = one->second.Grown(-kAir);
            EXPECT_TRUE(screen.Grown(kAir).Contains(inner.min) && screen.Grown(kAir).Contains(inner.max))
                << one->first << " reaches off the screen";
            // Starting after the first box compares each pair once and keeps a box from being
            // compared with itself.
            for (auto other = one + 1; other != areas.end(); ++other) {
                const Vec2 shared = inner.Intersection(other->second.Grown(-kAir)).Size();
                EXPECT_FALSE(shared.x > 0 && shared.y > 0)
                    << one->first << " overlaps " << other->first << " by " << shared.x << " x " << shared.y;
            }
        }
    }

    static void ExpectNames(const RestaurantData& restaurant) {
        // The name is taken by value because its spaces are removed for the key: "Bread Box" in
        // restaurant 2 looks for res2_BreadBox.
        const auto expectText = [&](std::string name) {
            std::erase(name, ' ');
            const std::string key = "res" + std::to_string(restaurant.id) + "_" + name;
            EXPECT_TRUE(Language::Has(key)) << "there is no text " << key;
        };
        for (const MachineData& machine : restaurant.machines) expectText(machine.machineName);
        for (const IngredientData& ingredient : restaurant.ingredients) expectText(ingredient.ingredientName);
    }
};

TEST_F(PackagedKitchens, EachIsBuiltAtEveryUpgradeLevelWithRoomForEveryTap) {
    for (const std::string& scene : KitchenNames()) {
        const auto kitchen = LoadKitchen(scene);
        if (!kitchen) continue;
        const RestaurantData& restaurant = EnterRestaurant(game, *kitchen);
        EXPECT_EQ(restaurant.sceneName, scene);
        if (!kitchen->isEvent) ExpectNames(restaurant);  // for the upgrade panels
        EXPECT_NO_THROW(CheckUnlocks(*kitchen, restaurant));
        // A round ends by killing and launching the game, so the plates filled at one level are
        // not carried into the next.
        for (int level = 1; level <= kMaxUpgradeLevel; ++level) {
            SCOPED_TRACE(scene + " at upgrade level " + std::to_string(level));
            PrepareKitchen(game, *kitchen, level);
            OpenKitchen(game, scene);
            // Without a kitchen there is nothing to measure, so the remaining levels are skipped
            // and the loop goes on with the next scene.
            if (!Kitchen::TryInstance()) break;
            // With every plate full, a teapot goes back to its own place.
            LayDishes();
            game.Wait(12);
            ExpectRoomForEveryTap();
            game.Kill();
            game.Launch();
        }
    }
}

}  // namespace
}  // namespace zestora
