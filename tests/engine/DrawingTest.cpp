/*
 * Draws small scenes and checks the colour at chosen points of the view, whose origin is its
 * centre with y upwards. Bake writes an atlas page and its description, Place adds nodes, Shoot
 * renders, and Shows compares one point with a colour. Since the tile's bands and the node sizes
 * are known, each point is chosen just inside or outside an expected edge. The last tests look at
 * draw calls and batches instead of pixels.
 */
#include <random>

#include "engine/gfx/PaintPicture.h"
#include "engine/gfx/Pictures.h"
#include "engine/gfx/Spotlight.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/text/Text.h"
#include "tests/engine/StageTest.h"

namespace zestora {
namespace {

class Drawing : public StageTest {
protected:
    // Bakes "<atlas>/tile": 128 px square, nine-sliced, red with a 32 px band of `band` along its top.
    void Bake(const std::string& atlas, std::uint32_t band = kGreen, int scale = 1) {
        // The page grows with scale while the "size" in the description stays 128, so a double
        // bake has 256 pixels a side but covers the same area of the view.
        Image page(128 * scale, 128 * scale);
        for (int y = 0; y < page.height; ++y) {
            const std::uint32_t rgb = y < 32 * scale ? band : kRed;
            // Splits 0xRRGGBB into bytes, as each cast keeps only the lowest eight bits: 0x123456
            // gives 0x12, 0x34, 0x56. The last byte makes the pixel opaque.
            const std::array<std::uint8_t, 4> pixel{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb),
                                                    255};
            for (int x = 0; x < page.width; ++x) std::ranges::copy(pixel, page.At(x, y));
        }
        WriteAsset(fmt::format("art/{}/{}.png", scale, atlas), page.EncodePng());
        // Doubled braces come out as single ones in the JSON; {0} is the atlas name and {1} the
        // page width in pixels.
        WriteAsset(fmt::format("art/{}/{}.json", scale, atlas),
                   fmt::format(R"({{"pages": [{{"file": "{0}.png", "width": {1}, "height": {1}}}], "pictures": {{"tile":
                  {{"page": 0, "rect": [0, 0, {1}, {1}], "size": [128, 128], "pivot": [0.5, 0], "slice": [8, 48, 8, 8]}}}}}})",
                               atlas, page.width));
    }
};

TEST_F(Drawing, PicturesStandOnTheirPivotKeepTheirSlicesAndTakeTintGreyAndClip) {
    Bake("a");
    Place({-800, 0}).Add<Sprite>("a/tile");
    Place({-500, 0}, {200, 800}).Add<Sprite>("a/tile", Sprite::Mode::Stretch);
    Place({-200, 0}).Add<Sprite>("a/tile").GetNode().grey = true;
    Place({0, 0}).Add<Sprite>("a/tile").GetNode().alpha = 0.5f;
    Place({200, 0}, {100, 200}).Add<Sprite>(Color::Hex(kBlue));
    Place({200, 0}).Add<Sprite>("a/tile").additive = true;
    Node& window = Place({600, 0}, {200, 200});
    window.clips = true;
    window.AddChild().Sized(900, 900).Rotated(30).Add<Sprite>(Color::Hex(kBlue));
    Shoot();

    // The pivot is the middle of the bottom edge, so the tile covers y from 0 to 128. Below 0
    // nothing is drawn, and the band fills the top 32, from 96 up.
    EXPECT_TRUE(Shows({-800, -16}, kBlack));
    EXPECT_TRUE(Shows({-800, 40}, kRed));
    EXPECT_TRUE(Shows({-800, 116}, kGreen));
    // Stretched to 800 high, the tile reaches y 400 and its band must remain 32 high, down to 368.
    // Plain scaling would make the band 200 high, and the point at 330 would be green.
    EXPECT_TRUE(Shows({-500, 390}, kGreen));
    EXPECT_TRUE(Shows({-500, 330}, kRed));
    // Pure red greys to 0x4d, which is 77 of 255 or about 0.3, in all three channels.
    EXPECT_TRUE(Shows({-200, 40}, 0x4d4d4d));
    // Half opacity over black halves the red: 255 * 0.5 rounds to 128, or 0x80.
    EXPECT_TRUE(Shows({0, 40}, 0x800000));
    EXPECT_TRUE(Shows({200, 40}, kRed | kBlue));
    // The window spans x 500 to 700 and y -100 to 100. Its turned child is much larger than that,
    // so the edges found here are those of the window.
    EXPECT_TRUE(Shows({690, 90}, kBlue));
    EXPECT_TRUE(Shows({710, 0}, kBlack));
    EXPECT_TRUE(Shows({600, -110}, kBlack));
}

TEST_F(Drawing, FillsShowTheirShare) {
    const struct {
        Sprite::Fill fill;
        float amount;
        // The square runs from -400 to 400. A quarter from the left ends at x -200, and three
        // quarters from the bottom end at y 200. The radial fill starts at the top and turns
        // clockwise: 0.125 is 45 degrees, which takes in (200, 300) at about 34 degrees but not
        // (300, 200) at about 56.
        Vec2 inside, outside;
    } cases[] = {{Sprite::Fill::FromLeft, 0.25f, {-220, 0}, {-180, 0}},
                 {Sprite::Fill::FromBottom, 0.75f, {0, 180}, {0, 220}},
                 {Sprite::Fill::Radial, 0.125f, {200, 300}, {300, 200}},
                 {Sprite::Fill::Radial, 0.875f, {-300, 200}, {-200, 300}}};
    Sprite& sprite = Place({0, 0}, {800, 800}).Add<Sprite>(Color::Hex(kRed));
    for (const auto& each : cases) {
        sprite.fill = each.fill;
        sprite.fillAmount = each.amount;
        Shoot();
        EXPECT_TRUE(Shows(each.inside, kRed)) << each.amount;
        EXPECT_TRUE(Shows(each.outside, kBlack)) << each.amount;
    }
}

TEST_F(Drawing, ASpotlightDimsAllButItsHoles) {
    Place({0, 0}, {1920, 1080}).Add<Sprite>(Color::Hex(kRed));
    Spotlight& light = Place({0, 0}).Add<Spotlight>();
    light.color = Color::Hex(kBlack, 0.5f);
    light.holes = {{{0, 0}, {300, 300}}, {{200, -200}, {500, 100}}};
    Shoot();
    // The point (250, 50) lies in both holes, so an overlap must stay lit.
    for (const Vec2& lit : {Vec2{100, 200}, {250, 50}, {400, -100}}) EXPECT_TRUE(Shows(lit, kRed));
    // The last two points lie between the holes, inside a box drawn round both, so the holes may
    // not be merged into one. Half black over red gives 0x80.
    for (const Vec2& dim : {Vec2{-900, 500}, {100, -100}, {400, 200}}) EXPECT_TRUE(Shows(dim, 0x800000));
}

TEST_F(Drawing, ATextIsDrawnInItsTagColourInsideItsOutline) {
    Place({0, 0}).Add<Text>("<color=#00ff00>I</color>",
                            TextStyle{.size = 600, .outline = Color::Hex(kBlue), .outlineWidth = 60});
    Shoot();
    EXPECT_TRUE(Shows({0, 0}, kGreen));
    // The stem of the letter has to end before 70, and the outline of 60 around it before 130. The
    // tag colours the letter but not its outline.
    EXPECT_TRUE(Shows({70, 0}, kBlue));
    EXPECT_TRUE(Shows({130, 0}, kBlack));
}

TEST_F(Drawing, ADenseScreenSwitchesExistingSpritesToTheDoubleBake) {
    Bake("a", kGreen);
    // The two bakes differ only in band colour and scale, so the colour tells which page was
    // drawn. The sprite is added once and has to change pages by itself after the resize.
    Bake("a", kBlue, 2);
    Place({0, 0}).Add<Sprite>("a/tile");
    Shoot();
    EXPECT_TRUE(Shows({0, 116}, kGreen));
    engine.Resize({2560, 1440});
    Shoot();
    EXPECT_TRUE(Shows({0, 116}, kBlue));
}

TEST_F(Drawing, BrokenPicturesAreLoggedOnceByNameAndDrawNothing) {
    Bake("a");
    const std::string png = Image(8, 8).EncodePng();
    EXPECT_TRUE(Pictures::Decode(png, "whole"));
    for (const std::string& bytes : {std::string(), std::string("\xFF\xD8\xFF cut short"), png.substr(0, 40)}) {
        EXPECT_FALSE(Pictures::Decode(bytes, "download"));
        ExpectOneErrorAbout("download");
    }
    // A downloaded picture whose header claims 60000 x 60000 pixels is refused before it is decoded.
    const std::string huge("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\xEA\x60\xEA\x60\x03", 18);
    EXPECT_FALSE(Pictures::Decode(huge + std::string(20, '\0'), "download"));
    ExpectOneErrorAbout("too large");

    // The picture refers to page 0 while the list of pages is empty.
    WriteAsset("art/1/b.json", R"({"pages": [], "pictures": {"tile": {"page": 0}}})");
    EXPECT_FALSE(Pictures::Exists("b/tile"));
    ExpectOneErrorAbout("b.json");

    // Two sprites ask for the same missing picture, and only one error may come of it.
    for (int i = 0; i < 2; ++i) Place({0, 0}).Add<Sprite>("a/absent");
    ExpectOneErrorAbout("a/absent");

    // Spoils the page but leaves its description intact, so the sprite still finds its entry and
    // the fault shows when the page is needed. Nothing may be drawn before this point, or the good
    // page could already be loaded.
    WriteAsset("art/1/a.png", "no picture");
    Place({0, 0}).Add<Sprite>("a/tile");
    for (int i = 0; i < 2; ++i) Shoot();
    ExpectOneErrorAbout("a.png");
    EXPECT_TRUE(Shows({0, 40}, kBlack));
}

TEST_F(Drawing, ACrowdOfInterleavedSpritesAndTextsTakesFewDrawCalls) {
    const std::array<std::string, 4> atlases{"a", "b", "c", "d"};
    for (const std::string& atlas : atlases) Bake(atlas);
    // The fixed seed gives the same layout on each run, so the limit on draw calls is tested
    // against one known crowd.
    std::minstd_rand random(1);
    for (int i = 0; i < 340; ++i) {
        const float x = random() % 1920, y = random() % 1080;
        Node& node = Place({x - 960, y - 540});
        // Two of every 17 nodes are texts, which makes 40 texts among 300 sprites.
        if (i % 17 < 2) {
            node.Add<Text>("1250", TextStyle{.outlineWidth = 5});
        } else {
            node.Add<Sprite>(atlases[random() % atlases.size()] + "/tile");
        }
    }
    EXPECT_LE(display.Prepare().drawCalls, 40);
}

TEST(Batching, NeverChangesTheOrderOfShapesThatOverlap) {
    const std::vector<Texture> textures(3);
    std::minstd_rand random(2);
    std::vector<Rect> areas;
    Painter painter;
    painter.Begin({1920, 1080}, 1);
    for (int i = 0; i < 200; ++i) {
        const float x = random() % 1600, y = random() % 800, side = 10 + random() % 200;
        areas.push_back(Rect::Around({x - 800, y - 400}, Vec2(side)));
        // Both texture corners get the shape's index, so that each corner of a quad carries it and
        // the shape can be recognised after batching.
        const Vec2 number(static_cast<float>(i));
        painter.Paint({Material::Shader::Picture, &textures[random() % 3]}, MakeQuad(areas.back(), number, number, {}));
    }

    std::vector<std::size_t> drawn;
    for (const Painter::Batch& batch : painter.Batches()) {
        for (std::size_t corner = 0; corner < batch.quads.size(); corner += 4) {
            const auto shape = static_cast<std::size_t>(batch.quads[corner].uv.x);
            // Batching may reorder shapes, but one painted later must not be drawn beneath an
            // earlier one that it overlaps. If shape 7 comes out before shape 5, their areas have
            // to be apart.
            for (const std::size_t under : drawn) EXPECT_FALSE(under > shape && areas[under].Overlaps(areas[shape]));
            drawn.push_back(shape);
        }
    }
    // Catches shapes that batching lost or repeated.
    EXPECT_EQ(drawn.size(), areas.size());
}

}  // namespace
}  // namespace zestora
