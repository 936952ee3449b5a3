/*
 * Helpers that build the shared furniture of the restaurant pages under a parent node given by the
 * caller, and hand back the parts that the caller has to fill or change later.
 */
#include "menu/detail/DetailLook.h"

#include "engine/anim/Tween.h"
#include "engine/ui/ScrollView.h"
#include "foundation/kit/Kit.h"

namespace zestora::DetailLook {

ScrollView& AddCabinet(Node& page, const std::string& look) {
    Node& cabinet = page.AddChild("Cabinet", {-362, -14});
    Kit::Image(cabinet, "detail/wall_" + look);
    // Added after the wall but before the cabinet and awning, so that those two cover the edges of
    // the scrolled content.
    auto& shelves = cabinet.AddChild("Shelves").Sized(kShelfWindow).Add<ScrollView>();
    Kit::Image(cabinet, "detail/cabinet");
    Kit::Image(cabinet, "detail/awning_" + look, {0, 344});
    return shelves;
}

void AddShelf(Node& parent, float y) { Kit::Image(parent, "detail/shelf", {0, y}); }

Node& AddPlaque(Node& parent, Vec2 at, float width) {
    return Kit::Box(parent, "detail/plaque", at, {width, 44}).GetNode();
}

std::vector<Sprite*> AddStars(Node& parent, Vec2 at, int count, int lit, float side) {
    std::vector<Sprite*> stars;
    for (int i = 0; i < count; ++i) {
        // Centres the row on `at`: three stars get -1, 0 and 1, two get -0.5 and 0.5. The factor
        // 0.92 makes neighbours overlap slightly.
        const float fromMiddle = static_cast<float>(2 * i + 1 - count) / 2;
        stars.push_back(&Kit::Icon(parent, {}, at + Vec2(fromMiddle * side * 0.92f, 0), side));
        LightStar(*stars.back(), i < lit);
    }
    return stars;
}

void LightStar(Sprite& star, bool lit) { star.Set(lit ? "icons/star" : "detail/star_socket"); }

void Pop(Node& button) {
    // Ends at scale 1, so that repeated pops leave the size unchanged.
    Animate(button, "Pop")
        .Real()
        .ScaleTo(1.2f, 0.1f, Ease::QuintOut)
        .ScaleTo(0.95f, 0.1f, Ease::QuintInOut)
        .ScaleTo(1, 0.1f, Ease::QuintIn);
}

}  // namespace zestora::DetailLook
