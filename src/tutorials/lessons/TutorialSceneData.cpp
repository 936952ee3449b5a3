/*
 * Turns a tutorial scene's JSON text into a TutorialSceneData and fails at the entry that does not
 * fit. One SceneReader handles one text: it loads the kitchen first, because pieces, orders and
 * laid food are looked up there. The scripts come next, and their steps decide which pieces and
 * sentences are read and whether a second customer is needed. Keys that nothing has read are
 * refused last, so every read must come before that. The code after a Fail call relies on it not
 * returning.
 */
#include "tutorials/lessons/TutorialSceneData.h"

#include <fmt/core.h>

#include <algorithm>

#include "level/customers/CustomerAnimationController.h"
#include "stations/kitchen/DataEntry.h"
#include "stations/kitchen/KitchenFile.h"
#include "stations/kitchen/SceneFiles.h"

namespace zestora {
namespace {

// The message for a wrong number of orders spells this number out, so change both together.
constexpr std::size_t kMostOrders = 3;
// Far enough to be seen walking in, and seated well before the step that shows the order.
constexpr float kSecondCustomerWalk = 600;

template <class Piece>
bool HasPiece(const std::vector<Piece>& pieces, const std::string& name) {
    return std::ranges::count(pieces, name, &Piece::name) > 0;
}

// What the piece would have to be for that move; null when it is that.
const char* Misfit(const KitchenData& kitchen, const std::string& name, LessonMove move) {
    // Stays null for a holder, a topping or an unknown name, so each case that uses it tests it
    // first.
    const KitchenStation* station = kitchen.FindStation(name);
    const auto delivers = [&](StationDelivery way) { return station && station->Info().delivery == way; };
    switch (move) {
        case LessonMove::TapHolder: return HasPiece(kitchen.holders, name) ? nullptr : "a holder";
        case LessonMove::TapTopping: return HasPiece(kitchen.toppings, name) ? nullptr : "a topping";
        case LessonMove::StartMachine:
            return station && station->Info().start == StationStart::Tap ? nullptr : "a station that a tap starts";
        case LessonMove::TakeFood:
            if (delivers(StationDelivery::TapToPlate) || delivers(StationDelivery::TapToMerge)) return nullptr;
            return "a station whose food a tap puts on a plate";
        case LessonMove::Serve:
            // A drink here is whatever comes from a station that hands its food straight to the
            // customer, with no plate between.
            return kitchen.FindPlate(name) || delivers(StationDelivery::TapToCustomer) ? nullptr : "a plate or a drink";
        // Takes in Listen, which ReadScript passes for a machine that a step only waits on: any
        // station will do.
        default: return station ? nullptr : "a station";
    }
}

class SceneReader {
public:
    explicit SceneReader(DataEntry file) : root(std::move(file)) {}

    // Call it once, as the result is moved out of `scene`.
    TutorialSceneData Read() {
        scene.kitchen = root["kitchen"].Text();
        auto loaded = LoadKitchen(scene.kitchen);
        if (!loaded) root["kitchen"].Fail("this kitchen cannot be loaded");
        kitchen = std::move(*loaded);

        for (const DataEntry& name : root.OneOrMany("controller")) ReadScript(name);
        // Only the first script is held to this. The test for none comes first, since front()
        // needs an element.
        if (scene.scripts.empty() || !scene.scripts.front().handsLevelBack) {
            root["controller"].Fail("must begin with one that starts the level");
        }
        // Must follow the scripts, because ReadCustomers asks them whether there is a second order
        // to look at.
        ReadCustomers();
        for (const DataEntry& entry : root.List("laid")) ReadLaidFood(entry);
        // These tables are read key by key, as steps ask for them. What is left over after the
        // last script belongs to no step that was kept, such as a misspelt role.
        for (const char* key : {"pieces", "say"}) {
            if (const auto table = root.Optional(key)) table->RefuseUnreadKeys();
        }
        root.RefuseUnreadKeys();
        return std::move(scene);
    }

private:
    void ReadScript(const DataEntry& name) {
        const LessonScript* known = FindLessonScript(name.Text());
        if (!known) name.Fail("there is no such controller");
        // A copy, because steps are erased from it below and the known script has to stay whole.
        LessonScript script = *known;
        // An optional step stays only if the file names a piece for it. It goes before the loop
        // below, so that neither a piece nor a sentence is read for it.
        std::erase_if(script.steps, [this](const LessonStep& step) {
            return step.isOptional && !root["pieces"].Optional(std::string(step.name));
        });
        for (const LessonStep& step : script.steps) {
            if (step.TapsPiece()) ReadPiece(std::string(step.name), step.move);
            // The machine needs a piece of its own, even when the step itself taps nothing.
            if (!step.wait.machine.empty()) ReadPiece(std::string(step.wait.machine), LessonMove::Listen);
            ReadSentence(std::string(step.name));
        }
        scene.scripts.push_back(std::move(script));
    }

    // Steps may share a role. The piece is checked against the move of each of them, so it must
    // suit them all.
    void ReadPiece(const std::string& role, LessonMove move) {
        const DataEntry entry = root["pieces"][role];
        if (const char* wanted = Misfit(kitchen, entry.Text(), move)) {
            entry.Fail(fmt::format("must name {} of the kitchen", wanted));
        }
        scene.pieces[role] = entry.Text();
    }

    // A step without a key here gets no entry in the table, and so keeps its usual sentence.
    void ReadSentence(const std::string& step) {
        const auto table = root.Optional("say");
        const auto key = table ? table->Optional(step) : std::nullopt;
        if (key) scene.sentences[step] = key->Text();
    }

    void ReadCustomers() {
        const bool hasSecond = scene.Has(LessonMove::LookAtSecondOrder);
        for (const DataEntry& entry : root.List("customers")) {
            // The size is taken before the push, so it is 1 just while the second customer is
            // read. With a second order to look at, the sizes 0, 1, 2 give false, true, false:
            // only the second comes later.
            scene.customers.push_back(ReadCustomer(entry, hasSecond && scene.customers.size() == 1));
        }
        // This is a lower bound; more customers than needed are let through.
        if (scene.customers.size() < (hasSecond ? 2u : 1u)) {
            root["customers"].Fail(hasSecond ? "this controller needs two" : "there must be one");
        }
    }

    PlacedCustomer ReadCustomer(const DataEntry& entry, bool comesLater) {
        // The first customer is TutorialCustomer1. Seats count from 1 in the file and from 0 here,
        // so seat 3 is stored as 2.
        PlacedCustomer customer{.name = fmt::format("TutorialCustomer{}", scene.customers.size() + 1),
                                .seat = entry["seat"].Int() - 1,
                                .waitTimePercent = entry.Number("patience", 1),
                                .look = entry.Int("look", 0),
                                .hidden = comesLater};
        // Set after the initializer, because the fallback for a customer who does not come later
        // is the struct's own default, which is in place by then.
        customer.walk = entry.Number("walk", comesLater ? kSecondCustomerWalk : customer.walk);
        for (const DataEntry& order : entry.List("orders")) {
            const KitchenFood& food = ReadFood(order);
            // ReadFood also finds foods that are not dishes, and nobody may order those.
            if (!food.isDish) order.Fail("is no dish of the kitchen");
            customer.foodOrders.push_back(food.id);
        }
        entry.RefuseUnreadKeys();

        // A kitchen that lists no seats gets those of a default LevelDescription.
        const auto seats = std::ssize(kitchen.seats.empty() ? LevelDescription().seats : kitchen.seats);
        const int looks = CustomerAnimationController::LookCount();
        const auto require = [&](bool holds, const std::string& reason) {
            if (!holds) entry.Fail(reason);
        };
        require(customer.seat >= 0 && customer.seat < seats, fmt::format("seat must be 1 to {}", seats));
        // This customer joins the list only after returning, so the count covers the earlier ones
        // and never itself.
        require(std::ranges::count(scene.customers, customer.seat, &PlacedCustomer::seat) == 0, "the seat is taken");
        require(customer.look >= 0 && customer.look < looks, fmt::format("look must be 0 to {}", looks - 1));
        require(customer.waitTimePercent > 0 && customer.waitTimePercent <= 1, "patience must be above 0, up to 1");
        require(!customer.foodOrders.empty() && customer.foodOrders.size() <= kMostOrders, "needs one to three orders");
        return customer;
    }

    void ReadLaidFood(const DataEntry& entry) {
        const DataEntry plate = entry["plate"];
        if (!kitchen.FindPlate(plate.Text())) plate.Fail("must name a plate of the kitchen");
        // Unlike an order, laid food need not be a dish, so any food of the kitchen may lie on the
        // plate.
        scene.laid.push_back({plate.Text(), ReadFood(entry["food"]).id});
        entry.RefuseUnreadKeys();
    }

    // Finds the food made of exactly these ingredients: names become ids in the order given, and
    // the whole list must equal the food's own. A missing, extra or swapped ingredient gives
    // another food or a failure. The reference points into `kitchen` and lasts as long as that
    // does.
    const KitchenFood& ReadFood(const DataEntry& names) const {
        std::vector<int> ids;
        for (const DataEntry& name : names.Elements()) {
            const auto found = std::ranges::find(kitchen.ingredients, name.Text(), &KitchenIngredient::name);
            if (found == kitchen.ingredients.end()) name.Fail("is no ingredient of the kitchen");
            ids.push_back(found->id);
        }
        const auto food = std::ranges::find(kitchen.foods, ids, &KitchenFood::ingredientIds);
        if (food == kitchen.foods.end()) names.Fail("is no dish of the kitchen");
        return *food;
    }

    DataEntry root;
    // Empty until Read has loaded it; the piece and food lookups depend on it.
    KitchenData kitchen;
    TutorialSceneData scene;
};

}  // namespace

bool TutorialSceneData::Has(LessonMove move) const {
    return std::ranges::any_of(scripts, [move](const LessonScript& script) { return script.Has(move); });
}

std::vector<std::string> TutorialSceneNames() { return SceneNamesIn("tutorials"); }

std::optional<TutorialSceneData> LoadTutorialScene(const std::string& sceneName) {
    return LoadSceneFile("tutorials", sceneName, ParseTutorialScene);
}

TutorialSceneData ParseTutorialScene(std::string_view text, const std::string& file) {
    return SceneReader(DataEntry::Parse(text, file)).Read();
}

}  // namespace zestora
