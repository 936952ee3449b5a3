#include "level/orders/ProductFactory.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/data/RestaurantStore.h"

namespace zestora {
namespace {

const Vec2 kSlotSize{114, 84};
constexpr float kGlideSpeed = 5 * kPixelsPerUnit;

}  // namespace

void Product::Awake() {
    picture = &GetNode().AddChild("Picture");
    AddFittedFood(*picture, foodBase, isEvent, kSlotSize);
}

void Product::Pulse() { PlayFoodAppear(*picture); }

void Product::SetParent(Node& slot) {
    Node& node = GetNode();
    node.SetParent(slot, true);
    Animate(node, "glide").MoveTo({0, 0}, glm::length(node.position) / kGlideSpeed, Ease::SineIn);
}

void Product::Dispose() {
    StopTweens(GetNode());
    PlayFoodIdle(*picture);
    GetNode().SetActive(false);
    ProductFactory::Instance().DisposeProduct(*this);
}

ProductFactory::ProductFactory(const std::vector<FoodTemplate>& foods, bool isEventLevel, int levelId)
    : isEvent(isEventLevel) {
    RestaurantStore& store = RestaurantStore::For(isEvent);
    const auto isUnlocked = [&](int ingredientId) { return store.IsIngredientUnlocked(ingredientId, levelId); };
    for (const FoodTemplate& food : foods) {
        const std::size_t type = food.ingredientIds.size();
        if (!food.isDish || type < 1 || type > unlocked.size()) continue;
        productPrefabs.push_back(food);
        if (std::ranges::all_of(food.ingredientIds, isUnlocked)) unlocked[type - 1].push_back(food.foodId);
    }
}

Product* ProductFactory::SpawnProductById(int id, Node& parent) {
    if (const auto pooled = std::ranges::find(productsPool, id, &Product::FoodId); pooled != productsPool.end()) {
        Product* product = *pooled;
        productsPool.erase(pooled);
        product->GetNode().SetParent(parent);
        product->GetNode().At(0, 0).Scaled(1).SetActive(true);
        return product;
    }
    const auto prefab = std::ranges::find(productPrefabs, id, &FoodTemplate::foodId);
    return prefab == productPrefabs.end() ? nullptr : &parent.Make<Product>("Order", *prefab, isEvent);
}

void ProductFactory::DisposeProduct(Product& product) {
    product.GetNode().SetParent(GetNode());
    productsPool.push_back(&product);
}

}  // namespace zestora
