/*
 * Builds the pictures of ordered dishes and reuses them. The factory keeps the dish templates and
 * lists the unlocked ones by type, and SpawnProductById takes a matching Product from the pool
 * before it makes a new one. A Product glides into its slot through SetParent, and Dispose resets
 * it and returns it to the pool.
 */
#include "level/orders/ProductFactory.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"
#include "level/food/FoodAnimatorController.h"

namespace zestora {
namespace {

const Vec2 kSizeInFlight{130, 100};
constexpr float kMaxEnlargement = 1.5f;  // more would blur a small picture
constexpr float kRefitSeconds = 0.15f;
constexpr float kGlideSpeed = 5 * kPixelsPerUnit;

}  // namespace

void Product::Awake() {
    fitted = &GetNode().AddChild("Fitted");
    animator = &fitted->Make<FoodAnimatorController>("Picture");
    Node& dish = animator->GetNode().AddChild("Dish");
    const Rect bounds = AddFoodLayers(dish, foodBase, isEvent);
    // Shifts the layers so that their middle lies on the node's origin, and scaling then happens
    // around the centre.
    dish.At(-bounds.Centre());
    dishSize = glm::max(bounds.Size(), dishSize);
    FitTo(kSizeInFlight);
}

// The tighter side decides, so the picture keeps its proportions. A dish of 100 by 100 in a box of
// 130 by 100 gets a scale of 1.
float Product::ScaleFor(Vec2 box) const { return std::min({box.x / dishSize.x, box.y / dishSize.y, kMaxEnlargement}); }

// Stops a running fit as well, which would otherwise go on changing the scale just set.
void Product::FitTo(Vec2 box) { StopTweens(fitted->Scaled(ScaleFor(box))); }

void Product::Pulse() { animator->PlayFoodAppear(); }

void Product::SetParent(Node& slot, Vec2 box) {
    Node& node = GetNode();
    node.SetParent(slot, true);
    // The slot's origin is the goal, so the length of the position is the distance to cover.
    // Dividing it by the speed makes a longer way take longer.
    Animate(node, "glide").MoveTo({0, 0}, glm::length(node.position) / kGlideSpeed, Ease::SineIn);
    Animate(*fitted, "fit").ScaleTo(ScaleFor(box), kRefitSeconds);
}

void Product::Dispose() {
    // Movement has to end before pooling, or an old glide could shift the dish after its next
    // spawn.
    StopTweens(GetNode());
    FitTo(kSizeInFlight);
    GetNode().SetActive(false);
    ProductFactory::Instance().DisposeProduct(*this);
}

ProductFactory::ProductFactory(const std::vector<FoodTemplate>& foods, bool isEventLevel, int currentLevelId)
    : isEvent(isEventLevel), levelId(currentLevelId) {
    std::ranges::copy_if(foods, std::back_inserter(productPrefabs), &FoodTemplate::isDish);
    // Worked out once here, so an ingredient that is unlocked later does not change these lists.
    for (int type = 1; type <= kDishTypes; ++type) unlocked[type - 1] = GetProductByType(type);
}

std::vector<int> ProductFactory::GetProductByType(int type) const {
    std::vector<int> ids;
    for (const FoodTemplate& dish : productPrefabs) {
        // The type of a dish is the number of its ingredients.
        if (std::ssize(dish.ingredientIds) == type && IsProductUnlock(dish)) ids.push_back(dish.foodId);
    }
    return ids;
}

bool ProductFactory::IsProductUnlock(const FoodTemplate& dish) const {
    RestaurantStore& store = RestaurantStore::For(isEvent);
    return std::ranges::all_of(dish.ingredientIds, [&](int id) { return store.IsIngredientUnlocked(id, levelId); });
}

Product* ProductFactory::SpawnProductById(int id, Node& parent) {
    if (const auto pooled = std::ranges::find(productsPool, id, &Product::FoodId); pooled != productsPool.end()) {
        Product* product = *pooled;
        productsPool.erase(pooled);
        product->GetNode().SetParent(parent);
        // A pooled dish still has its last position and is inactive, so both are reset. An id that
        // is neither pooled nor a known dish gives a null pointer below.
        product->GetNode().At(0, 0).Scaled(1).SetActive(true);
        return product;
    }
    const auto prefab = std::ranges::find(productPrefabs, id, &FoodTemplate::foodId);
    return prefab == productPrefabs.end() ? nullptr : &parent.Make<Product>("Order", *prefab, isEvent);
}

void ProductFactory::DisposeProduct(Product& product) {
    product.GetNode().SetParent(GetNode());
    // A product must be returned once per spawn. If it were in the pool twice, two orders would
    // get the same object.
    productsPool.push_back(&product);
}

}  // namespace zestora
