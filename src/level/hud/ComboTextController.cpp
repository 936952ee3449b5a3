/*
 * Puts a short-lived text under a parent node. Spawn makes the node, and Init gives it a label and
 * a timer that destroys it. In the win panel the text is also shifted, popped in and sent upward;
 * elsewhere it gets no movement of its own.
 */
#include "level/hud/ComboTextController.h"

#include "engine/anim/Tween.h"
#include "foundation/kit/Effects.h"
#include "foundation/kit/Parts.h"

namespace zestora {
namespace {

constexpr double kLifeSeconds = 2.66;
const Vec2 kBesideTheGold{70, 20};
const Vec2 kRise{0, 110};

}  // namespace

void ComboTextController::Spawn(Vec2 spawnPos, Node& parent, const std::string& comboValue, bool isInWinPanel) {
    Node& node = parent.AddChild("ComboText", isInWinPanel ? spawnPos + kBesideTheGold : spawnPos);
    node.Add<ComboTextController>().Init(comboValue);
    if (!isInWinPanel) return;
    Kit::PopIn(node);
    Animate(node).MoveTo(node.position + kRise, 1.6f).FadeTo(0, 0.4f);
}

void ComboTextController::Init(const std::string& comboValue) {
    Kit::Label(GetNode(), comboValue, {0, 0}, {180, 56}, Kit::Outlined(46, Align::Centre, Kit::kYellow));
    GetNode().DestroyAfter(kLifeSeconds);
}

}  // namespace zestora
