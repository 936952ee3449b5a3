// The places around the street where features put their buttons: `slots.rewards.Make<QuestButton>("Quests")`.
// A button is about 124 px square, with room for a caption below. Hiding its node closes the gap it leaves.
#pragma once

namespace zestora {

class Node;

struct MenuSlots {
    Node& avatar;   // the top-left corner
    Node& rewards;  // down the left edge
    Node& offers;   // down the right edge, then a second column
    Node& store;    // along the bottom, from the right corner
    Node& travel;   // the bottom-left corner
    Node& truck;    // parked on the road, up to 340 x 230
    Node& banners;  // in the sky, beside the rewards

    // `hud` fills the view.
    static MenuSlots Build(Node& hud);
};

}  // namespace zestora
