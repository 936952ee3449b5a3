/*
 * Tells what a player could tap and read at this moment. Controls are tried by asking Input what a
 * tap at a point would hit, so one that is covered does not count; texts are taken from the draw
 * list, so they are those the engine would draw.
 */
#include "playtest/Screen.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/gfx/DrawList.h"
#include "engine/input/Input.h"
#include "engine/input/TapTarget.h"
#include "engine/scene/Find.h"
#include "engine/text/Text.h"

namespace zestora {
namespace {

Rect View() { return Rect::Around({0, 0}, Engine::Current().ViewSize()); }

// Tries the centre first, then points 35% of the size away from it: 35 and 14 for an area of 100
// by 40. A control with its middle covered can thus still be tapped at a free edge.
std::optional<Vec2> ReachablePoint(TapTarget& control) {
    const Rect area = control.Area();
    const Affine toView = control.GetNode().ToView();
    for (const float x : {0.f, -0.35f, 0.35f}) {
        for (const float y : {0.f, -0.35f, 0.35f}) {
            const Vec2 point = toView.Apply(area.Centre() + Vec2(x, y) * area.Size());
            if (View().Contains(point) && control.Contains(point) && Input::TargetAt(point) == &control) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<TapSpot> ReachableControls(const std::string& name) {
    std::vector<TapSpot> spots;
    for (TapTarget* target : FindAll<TapTarget>()) {
        // An empty name matches every control.
        if ((!name.empty() && target->GetNode().name != name) || !target->IsControl() || !target->Accepts()) continue;
        if (const auto point = ReachablePoint(*target)) {
            spots.push_back({target->GetNode().name, Engine::Current().ViewToScreen(*point)});
        }
    }
    return spots;
}

std::vector<const Text*> VisibleTexts() {
    DrawList list;
    list.Collect(Engine::Current().Root());
    std::vector<const Text*> texts;
    for (const DrawList::Item* item : list.Items()) {
        const auto* text = dynamic_cast<const Text*>(item->graphic);
        if (!text || text->Shown().empty()) continue;
        // Grown by 1, so that a text whose node has no size still has a box to compare with the
        // clip, or with the view where there is no clip.
        const Rect place = text->GetNode().ViewRect().Grown(1);
        if (place.Overlaps(item->state.clip.value_or(View()))) texts.push_back(text);
    }
    // The pointers lead to live nodes, so use them before the next frame can remove any.
    return texts;
}

}  // namespace zestora
