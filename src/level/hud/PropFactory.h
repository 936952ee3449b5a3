// Makes the coins, hearts and dishes that customers give, and reuses them.
#pragma once

#include <vector>

#include "level/hud/PropControllers.h"

namespace zestora {

// Its node is at the middle of the view, in front of the top bar.
class PropFactory : public Component, public Singleton<PropFactory> {
public:
    void SpawnCoin(int value, Vec3 position);
    void SpawnHeart(Vec3 position);
    void SpawnDish(int foodId, Vec3 position);
    // Marks the place where a dish was taken.
    void Sparkle(Vec3 position);

    void DisposeCoin(CoinPropController& coin) { coinsPool.push_back(&coin); }
    void DisposeHeart(HeartPropController& heart) { heartsPool.push_back(&heart); }
    void DisposeDish(DishPropController& dish) { dishesPool.push_back(&dish); }

private:
    std::vector<CoinPropController*> coinsPool;
    std::vector<HeartPropController*> heartsPool;
    std::vector<DishPropController*> dishesPool;
};

}  // namespace zestora
