/*
 * Checks how text is broken into lines, sized, translated and repaired. The TextLayout tests build
 * layouts straight from Fonts and need no engine. Those on Texts put Text components into a
 * running one, whose fixture fails at the end if a logged error is left over, so an expected error
 * has to be taken out with ExpectOneErrorAbout.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/StageTest.h"

namespace zestora {
namespace {

using Texts = StageTest;

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
    const struct {
        const char* text;
        // A side of zero sets no limit. At {400, 0} the sentence wraps into two lines at full
        // size, while {400, 50} is too low for two, so the font shrinks until one line fits.
        Vec2 box;
        bool wrap;
        // Empty lines count, so "Serve\n\nten" has three, but an empty text has none.
        int lines;
        // Text overflows when even size 26 does not fit. A long word in a box 200 wide is split
        // over two lines and still reported as overflowing.
        bool shrinks, overflows;
    } cases[] = {
        {"Serve ten happy customers", {0, 0}, true, 1, false, false},
        {"Serve ten happy customers", {400, 0}, true, 2, false, false},
        {"Serve ten happy customers", {400, 50}, true, 1, true, false},
        {"Serve ten happy customers", {400, 200}, false, 1, true, false},
        {"Serve ten happy customers", {200, 40}, false, 1, true, true},
        {"Serve\n\nten", {0, 0}, false, 3, false, false},
        {"Lieblingsrestaurant", {320, 200}, true, 1, true, false},
        {"Lieblingsrestaurant", {200, 200}, true, 2, true, true},
        {"观看视频获得双倍奖励", {220, 0}, true, 2, false, false},
        {"", {1, 1}, true, 0, false, false},
    };
    Fonts fonts;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", each.text, each.box.x, each.box.y));
        const TextLayout layout(fonts, RichText(each.text), {.size = 40, .wrap = each.wrap, .minSize = 26}, each.box);
        EXPECT_EQ(layout.lineCount, each.lines);
        EXPECT_EQ(layout.fontSize < 40, each.shrinks);
        EXPECT_GE(layout.fontSize, 26);
        EXPECT_EQ(layout.overflows, each.overflows);
    }
}

// Each case leaves a short last line unless its lines are balanced.
TEST(TextLayout, BalancedLinesAreOfLikeLength) {
    const struct {
        const char* text;
        Vec2 box;
    } cases[] = {
        {"進行状況を保存できません：データフォルダーに書き込めません。", {830, 74}},
        {"Your progress cannot be saved: the data folder cannot be written.", {780, 74}},
        {"Serve ten happy customers before the clock runs out", {400, 0}},
    };
    Fonts fonts;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        const TextStyle style{.size = 28, .minSize = 26};
        const TextLayout full(fonts, RichText(each.text), style, each.box);
        const TextLayout balanced(fonts, RichText(each.text), {.size = 28, .balance = true, .minSize = 26}, each.box);
        // Balancing may only move the breaks: it must not buy even lines with a smaller font or an
        // extra line.
        EXPECT_EQ(balanced.fontSize, full.fontSize);
        EXPECT_EQ(balanced.lineCount, full.lineCount);
        EXPECT_FALSE(balanced.overflows);
        EXPECT_LE(balanced.size.x, each.box.x);
        const std::vector<int> lengths = balanced.LineLengths();
        // The shortest line must be at least two thirds of the longest: 20 and 30 pass, as 60 >=
        // 60, while 19 and 30 fail, as 57 < 60.
        EXPECT_GE(std::ranges::min(lengths) * 3, std::ranges::max(lengths) * 2) << fmt::format("{}", lengths);
        const std::vector<int> unbalanced = full.LineLengths();
        EXPECT_LT(std::ranges::min(unbalanced) * 3, std::ranges::max(unbalanced) * 2) << "a case that needs no balance";
    }
}

TEST(TextLayout, NeverStrandsPunctuationOrSplitsAKoreanWord) {
    EXPECT_TRUE(CanBreakBetween(U'。', U'観'));
    EXPECT_FALSE(CanBreakBetween(U'う', U'。'));
    EXPECT_FALSE(CanBreakBetween(U'「', U'観'));
    // Even a space gives no break when the mark after it would open the next line.
    EXPECT_FALSE(CanBreakBetween(U' ', U'!'));
    // Keeps a minus sign with its number.
    EXPECT_FALSE(CanBreakBetween(U'-', U'5'));
    EXPECT_FALSE(CanBreakBetween(U'한', U'국'));
}

TEST_F(Texts, TagsTakeNoRoomAndWhatIsNoTagIsShown) {
    const Text& tagged = Place({0, 0}).Add<Text>("Win <color=#f00>5</color> keys");
    EXPECT_EQ(tagged.Measure(), Place({0, 0}).Add<Text>("Win 5 keys").Measure());
    // A colour that cannot be read and a tag that is not closed both count as plain text and stay
    // visible.
    EXPECT_EQ(Place({0, 0}).Add<Text>("1 < 2 <color=oops> <color=#fff").Shown(), "1 < 2 <color=oops> <color=#fff");
}

TEST_F(Texts, FallsBackToTheSecondFontAndReportsWhatNeitherHas) {
    EXPECT_FALSE(Place({0, 0}).Add<Text>("Ёж Việt 料理 おいしい 요리 5\u202F%").LacksGlyphs());
    EXPECT_TRUE(Place({0, 0}).Add<Text>("\U0001F373").LacksGlyphs());
}

TEST_F(Texts, BadUtf8IsLoggedAndTheRestIsShown) {
    // Each byte that cannot be decoded becomes one question mark: the cut-off sequence E2 82 gives
    // two, and the encoded surrogate ED A0 80 gives three.
    for (const auto& [bytes, shown] :
         {std::pair{"a\xFFz", "a?z"}, {"a\xE2\x82", "a??"}, {"\xC0\xAF", "??"}, {"\xED\xA0\x80", "???"}}) {
        const Text& text = engine.Root().Make<Text>("PlayerName", bytes);
        EXPECT_EQ(text.Shown(), shown);
        display.Prepare();
        // Exactly one error may have been logged, although the text was both shown and prepared by
        // then, and it must name the node.
        ExpectOneErrorAbout("PlayerName");
    }
}

TEST_F(Texts, FollowTheLanguageAtOnceAndFallBackToEnglish) {
    WriteAsset("texts/English/menu.json", R"({"gift": "{0} gave you {1}", "play": "Play"})");
    WriteAsset("texts/German/menu.json", R"({"gift": "{1} als Geschenk von {0}"})");
    // The first argument looks like a placeholder itself. It must come out as it is, not be filled
    // with the 5 in a second pass.
    const Text& gift = Place({0, 0}).Add<Text>(Tr("gift", "{1}", 5));
    EXPECT_EQ(gift.Shown(), "{1} gave you 5");
    const float englishWidth = gift.Measure().x;

    EXPECT_TRUE(Language::Set("German"));
    // A name that is really a path is refused, and German stays in use.
    EXPECT_FALSE(Language::Set("../texts/English"));
    EXPECT_GT(gift.Measure().x, englishWidth);
    EXPECT_EQ(gift.Shown(), "5 als Geschenk von {1}");
    // A key that German lacks falls back to English without an error. One that both lack comes
    // back as the key itself and is logged, and MissingKeys lists both kinds.
    EXPECT_EQ(Language::Get("play"), "Play");
    EXPECT_EQ(Language::Get("absent"), "absent");
    ExpectOneErrorAbout("absent");
    EXPECT_THAT(Language::MissingKeys(), testing::ElementsAre("absent", "play"));
}

}  // namespace
}  // namespace zestora
