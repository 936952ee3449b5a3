#include "playtest/NoticeCheck.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/Engine.h"
#include "engine/anim/Particles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Picture.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Spotlight.h"
#include "engine/gfx/Sprite.h"
#include "engine/input/Input.h"
#include "engine/input/TapTarget.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/shell/notices/FullScreenVideo.h"
#include "level/customers/SeatController.h"

namespace zestora {
namespace {

// A surface as large as the view takes the taps that nothing else does, as a panel's backdrop or the street does.
constexpr float kSurfaceShare = 0.9f;
constexpr int kColumns = 40;
constexpr int kRows = 6;
// Below this the notice is fading or dimmed.
constexpr float kOpaque = 0.99f;
// The share of the longest line's letters that every other line of the notice holds at least.
constexpr float kShortestLine = 0.5f;
// Of a design pixel, for rounding.
constexpr float kTolerance = 0.5f;

Rect View() { return Rect::Around({0, 0}, Engine::Current().ViewSize()); }

bool IsIn(const Node& node, const Node& ancestor) { return &node == &ancestor || node.IsInside(ancestor); }

bool IsInVideo(const Node& node) {
    for (const FullScreenVideo* video : FindAll<FullScreenVideo>()) {
        if (IsIn(node, video->GetNode())) return true;
    }
    return false;
}

bool DrawsNothing(const DrawList::Item& item) {
    if (item.state.tint.a <= 0) return true;
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.graphic)) return sprite->color.a <= 0;
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) return text->Shown().empty();
    return false;
}

// A picture's margins and shadow are not drawn on. A nine-slice picture keeps its margins at every size.
Rect SolidPart(const Sprite& sprite) {
    const Rect whole = sprite.Bounds();
    const Picture* picture = sprite.PictureName().empty() ? nullptr : Pictures::Get(sprite.PictureName());
    if (!picture || !picture->solid || (sprite.mode == Sprite::Mode::Stretch && picture->slice)) return whole;
    const Rect& full = picture->bounds;
    const Vec2 scale = whole.Size() / full.Size();
    return {whole.min + (picture->solid->min - full.min) * scale, whole.min + (picture->solid->max - full.min) * scale};
}

// Particles, a spotlight or a video may be drawn anywhere. The other graphics draw nothing of their own: they lay out
// or pose their node's children.
std::optional<Rect> DrawnRect(const DrawList::Item& item) {
    const Affine& transform = item.state.transform;
    if (const auto* sprite = dynamic_cast<const Sprite*>(item.graphic)) return transform.Bounds(SolidPart(*sprite));
    if (const auto* text = dynamic_cast<const Text*>(item.graphic))
        return transform.Bounds(Rect::Around({0, 0}, glm::max(text->GetNode().Size(), text->Measure())));
    if (dynamic_cast<const Particles*>(item.graphic) || dynamic_cast<const Spotlight*>(item.graphic) ||
        dynamic_cast<const VideoPlayer*>(item.graphic))
        return View();
    return std::nullopt;
}

// Boxes that overlap two by two have a place in common.
bool IsDrawnOver(const DrawList::Item& item, const Rect& place) {
    const std::optional<Rect> drawn = DrawnRect(item);
    if (!drawn || DrawsNothing(item)) return false;
    const auto& clip = item.state.clip;
    return drawn->Overlaps(place) && (!clip || (clip->Overlaps(place) && clip->Overlaps(*drawn)));
}

std::string PathOf(const Node& node) {
    return node.Parent() && node.Parent()->Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name;
}

// What the chef says, in a tutorial or over a kitchen whose rule was broken, stands in a bubble named so.
const KeptClear kSpeech{"Speech", "what the chef says"};

// Where the node lies in one that is kept clear, the words it belongs to. A trim on them, or sparkles about them, are
// not read.
const KeptClear* WordsOf(const Node& node, const std::vector<KeptClear>& keptClear) {
    for (const Node* part = &node; part && part->name != "Trim"; part = part->Parent()) {
        for (const KeptClear& words : keptClear) {
            if (part->name == words.name) return &words;
        }
    }
    return nullptr;
}

std::set<std::string> WordsBeneath(const std::vector<const DrawList::Item*>& items, const Rect& place,
                                   const std::vector<KeptClear>& keptClear) {
    std::set<std::string> covered;
    for (const DrawList::Item* item : items) {
        if (dynamic_cast<const Particles*>(item->graphic)) continue;
        const Node& node = item->graphic->GetNode();
        if (const KeptClear* words = WordsOf(node, keptClear); words && IsDrawnOver(*item, place))
            covered.insert(fmt::format("the notice covers {}: {}", words->what, PathOf(node)));
    }
    return covered;
}

std::set<std::string> ControlsBeneath(const Rect& place) {
    const Vec2 view = Engine::Current().ViewSize();
    std::set<std::string> covered;
    for (int column = 0; column <= kColumns; ++column) {
        for (int row = 0; row <= kRows; ++row) {
            const Vec2 share{float(column) / kColumns, float(row) / kRows};
            const TapTarget* target = Input::TargetAt(place.min + place.Size() * share);
            if (!target || !target->IsControl()) continue;
            const Vec2 size = target->GetNode().ViewRect().Size();
            if (size.x < view.x * kSurfaceShare || size.y < view.y * kSurfaceShare)
                covered.insert(target->GetNode().name);
        }
    }
    return covered;
}

// The order boards that the notice lies over, and by how much.
std::vector<std::string> OrdersBeneath(const std::vector<const DrawList::Item*>& items, const Rect& place) {
    std::vector<std::string> covered;
    for (const SeatController* seat : FindAll<SeatController>()) {
        const Node& board = seat->OrderBoard();
        if (!board.IsActive()) continue;
        float overlap = 0;
        for (const DrawList::Item* item : items) {
            if (!IsIn(item->graphic->GetNode(), board) || !IsDrawnOver(*item, place)) continue;
            const Rect shared = DrawnRect(*item)->Intersection(place);
            overlap = std::max(overlap, shared.Size().y);
        }
        if (overlap > 0)
            covered.push_back(
                fmt::format("the notice covers the order of {} by {:.0f}", PathOf(seat->GetNode()), overlap));
    }
    return covered;
}

}  // namespace

std::vector<std::string> SaveNoticeFaults(const std::string& text, std::vector<KeptClear> alsoClearOf) {
    const Node* banner = Scenes::Persistent().FindChild("SaveFailed");
    DrawList list;
    list.Collect(Engine::Current().Root());
    const auto& items = list.Items();
    std::size_t first = 0;
    while (first < items.size() && !(banner && IsIn(items[first]->graphic->GetNode(), *banner))) ++first;
    if (first == items.size()) {
        if (FindAll<FullScreenVideo>().empty()) return {"the notice is not shown"};
        return {};
    }

    std::vector<std::string> faults;
    const Rect place = banner->ViewRect();
    if (std::abs(place.Size().x - banner->size.x) > kTolerance || !View().Grown(kTolerance).Contains(place.min) ||
        !View().Grown(kTolerance).Contains(place.max))
        faults.push_back("the notice is not seen whole");
    bool saysWhy = false;
    std::set<std::string> over;
    for (std::size_t i = first; i < items.size(); ++i) {
        const Node& node = items[i]->graphic->GetNode();
        if (IsIn(node, *banner)) {
            if (items[i]->state.tint.a < kOpaque) faults.push_back("the notice is faded: " + PathOf(node));
            const auto* label = dynamic_cast<const Text*>(items[i]->graphic);
            if (!label || label->Shown() != text) continue;
            saysWhy = true;
            // Balanced lines never leave a last word alone, nor in Japanese a last letter and its stop.
            const std::vector<int> lengths = label->LineLengths();
            if (!lengths.empty() && std::ranges::min(lengths) < std::ranges::max(lengths) * kShortestLine)
                faults.push_back(fmt::format("the notice's lines are of unlike length: {}", fmt::join(lengths, ", ")));
        } else if (!IsInVideo(node) && IsDrawnOver(*items[i], place)) {
            over.insert(PathOf(node));
        }
    }
    if (!saysWhy) faults.push_back("the notice does not say \"" + text + "\"");
    for (const std::string& path : over) faults.push_back("drawn over the notice: " + path);
    for (const std::string& name : ControlsBeneath(place)) faults.push_back("the notice covers the control " + name);
    std::ranges::move(OrdersBeneath(items, place), std::back_inserter(faults));
    alsoClearOf.push_back(kSpeech);
    std::ranges::copy(WordsBeneath(items, place, alsoClearOf), std::back_inserter(faults));
    return faults;
}

}  // namespace zestora
