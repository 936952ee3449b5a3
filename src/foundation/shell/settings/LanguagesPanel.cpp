/*
 * Shows the languages as cards in two columns, marks the current one and stores a successful
 * choice in Preferences, where RestoreLanguage finds it again. Build fills the toggles and the
 * list that the other methods use, so it has to come before OnShow. OnShow only picks a scroll
 * target; Update then moves the list there over several frames.
 */
#include "foundation/shell/settings/LanguagesPanel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "engine/core/Time.h"
#include "foundation/kit/Kit.h"
#include "platform/Preferences.h"

namespace zestora {

namespace {

// The name is passed to Language::Set and stored, so changing one makes an earlier stored choice
// unknown. The card shows ownName instead.
struct LanguageRow {
    const char* name;
    const char* ownName;
    const char* flag;
};

constexpr std::array<LanguageRow, 12> kLanguages{{
    {"English", "English", "flags/english"},
    {"French", "Français", "flags/french"},
    {"Indonesia", "Indonesia", "flags/indonesian"},
    {"Deutsch", "Deutsch", "flags/german"},
    {"Spanish", "Español", "flags/spanish"},
    {"Italian", "Italiano", "flags/italian"},
    {"Chinese", "中文", "flags/chinese"},
    {"Korean", "한국어", "flags/korean"},
    {"Japanese", "日本語", "flags/japanese"},
    {"Russian", "Русский", "flags/russian"},
    {"Portuguese", "Português", "flags/portuguese"},
    {"VietNam", "Tiếng Việt", "flags/vietnamese"},
}};

constexpr const char* kLanguageKey = "language";
constexpr int kFirstScrolledIndex = 7;
// Twelve cards in two columns make six rows: 6 * 112 + 5 * 14 = 742. The view shows 574 of that,
// which leaves 168 to scroll. A new row changes this number.
constexpr float kScrolledHeight = 168;
constexpr float kCloseEnough = 20;
constexpr float kSlowestScroll = 600;

}  // namespace

void LanguagesPanel::RestoreLanguage() {
    const std::string stored = Preferences::Instance().GetString(kLanguageKey);
    // A stored name that is not in the table is ignored, and the language stays as it is.
    if (std::ranges::count(kLanguages, stored, &LanguageRow::name) > 0) Language::Set(stored);
}

void LanguagesPanel::OnShow() {
    MarkCurrent();
    const auto index = std::ranges::find(toggles, Language::Current(), &Choice::language) - toggles.begin();
    targetScrollValue = index < kFirstScrolledIndex ? 0 : kScrolledHeight;
    isScrolled = true;
    Open();
}

void LanguagesPanel::Update() {
    if (!isScrolled) return;
    const float distance = targetScrollValue - list->Offset();
    isScrolled = std::abs(distance) > kCloseEnough;
    // The distance caps the step, so a long frame cannot overshoot. From 168 away the speed is
    // max(600, 336) = 600 a second, or 10 in a frame of 1/60 second.
    const float step =
        std::min(std::abs(distance), std::max(kSlowestScroll, 2 * std::abs(distance)) * Time::RealDelta());
    if (isScrolled) list->SetOffset(list->Offset() + std::copysign(step, distance));
}

void LanguagesPanel::Choose(const std::string& language) {
    if (Language::Set(language)) Preferences::Instance().SetString(kLanguageKey, language);
    // Marks what Language reports, not the argument, so a refused change leaves the tick in its
    // place.
    MarkCurrent();
}

void LanguagesPanel::MarkCurrent() {
    for (const Choice& choice : toggles) {
        const bool isCurrent = choice.language == Language::Current();
        choice.card->Set(isCurrent ? "kit/card_green" : "kit/card_plain");
        choice.tick->SetActive(isCurrent);
    }
}

void LanguagesPanel::Build() {
    const Vec2 cell{480, 112};
    Node& body = Frame(Tr("language_title"), {1120, 730}, Kit::Tone::Blue);
    list = &Kit::ScrollList(body, "Languages", {0, -16}, {1000, 574}, 14, 2);
    for (const LanguageRow& row : kLanguages) {
        // The row may be captured by reference because kLanguages is static and outlives the
        // buttons.
        Node& face = Kit::BlankButton(list->Content(), row.name, {}, cell, [this, &row] { Choose(row.name); }).Face();
        Sprite& card = Kit::Box(face, {}, {}, cell);
        Kit::Image(face, row.flag, {-164, 3});
        Kit::Label(face, row.ownName, {32, 3}, {256, 80}, Kit::Ink(38, Align::Left));
        toggles.push_back({row.name, &card, &Kit::Icon(face, "icons/tick", {190, 4}, 64).GetNode()});
    }
}

}  // namespace zestora
