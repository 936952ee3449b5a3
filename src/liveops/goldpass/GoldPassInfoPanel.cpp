/*
 * Explains the pass in three cards that pop in one after another, from left to right. The button
 * closes the panel and hands `claim` to Close, so a caller can attach a follow-up step.
 */
#include "liveops/goldpass/GoldPassInfoPanel.h"

#include "foundation/kit/Kit.h"

namespace zestora {
namespace {

void AddStep(Node& body, float x, const char* picture, Phrase text, float delay) {
    Node& card = Kit::Card(body, {x, 40}, {350, 420});
    Kit::Icon(card, "kit/halo", {0, 76}, 230).color = Color::Hex(0xfff6dc);
    Kit::Bob(Kit::Icon(card, picture, {0, 76}, 200).GetNode());
    Kit::Label(card, std::move(text), {0, -120}, {310, 140}, Kit::Ink(32));
    Kit::PopIn(card, delay);
}

}  // namespace

void GoldPassInfoPanel::Build() {
    Node& body = Frame(Tr("goldpass_info_title"), {1380, 740}, Kit::Tone::Blue);
    AddStep(body, -430, "icons/star", Tr("goldpass_info_stars"), 0.05f);
    AddStep(body, 0, "icons/chest_open", Tr("goldpass_info_levels"), 0.15f);
    AddStep(body, 430, "rewards/ticket", Tr("goldpass_info_vip"), 0.25f);
    // At 215 either side, the icons sit halfway between the cards at -430, 0 and 430.
    for (const float x : {-215.f, 215.f}) Kit::Icon(body, "icons/upgrade", {x, 60}, 84).GetNode().Rotated(-90);
    // An empty `claim` gives a plain Ok.
    Kit::TextButton(body, "Ok", Kit::Tone::Green, claim ? Tr("goldpass_claim_now") : Tr("ok"), {0, -254},
                    [this] { Close(claim); });
}

}  // namespace zestora
