/*
 * Maps picture names to areas of baked atlas pages. The part of a name before the first '/' is its
 * atlas, whose index Find reads on the first request. The atlas names are remembered, so that
 * ChooseScale can read the same indexes again from another bake.
 */
#include "engine/gfx/Atlases.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zestora {
namespace {

// A small window gets a bake of its own, which halves the memory and the loading time of its scenes.
float ScaleFor(float density) {
    constexpr float kSmall = 0.667f;
    constexpr float kSmallUpTo = 0.72f;
    constexpr float kDoubleAbove = 1.25f;
    // Density 0.7 takes the small bake, 1 the normal one and 1.5 the double one.
    if (density <= kSmallUpTo) return kSmall;
    return density > kDoubleAbove ? 2 : 1;
}

std::filesystem::path ArtFolder(float scale) {
    // The g format drops trailing zeros, so the folders are named "0.667", "1" and "2".
    return Engine::Current().Options().bakedDir / "art" / fmt::format("{:g}", scale);
}

Vec2 Pair(const Json& numbers, std::size_t x = 0, std::size_t y = 1) {
    return {numbers.at(x).get<float>(), numbers.at(y).get<float>()};
}

Picture ReadPicture(const Json& entry, const Json& page) {
    const Vec2 pageSize{page.at("width").get<float>(), page.at("height").get<float>()};
    const Vec2 topLeft = Pair(entry.at("rect")) / pageSize;
    const Vec2 bottomRight = topLeft + Pair(entry.at("rect"), 2, 3) / pageSize;
    const Vec2 size = Pair(entry.at("size"));
    const Vec2 pivot = Pair(entry.at("pivot")) * size;

    // Page rows count downwards, so the bottom edge has the larger v: rect 0, 0, 50, 100 on a 200
    // by 200 page gives (0, 0.5) and (0.25, 0).
    Picture picture{.bounds = {-pivot, size - pivot},
                    .uvBottomLeft = {topLeft.x, bottomRight.y},
                    .uvTopRight = {bottomRight.x, topLeft.y}};
    if (const auto slice = entry.find("slice"); slice != entry.end()) {
        // Reorders the four numbers: 1, 2, 3, 4 become the pairs (1, 4) and (3, 2).
        picture.slice = {Pair(*slice, 0, 3), Pair(*slice, 2, 1)};
    }
    if (const auto solid = entry.find("solid"); solid != entry.end()) {
        // Two corners as fractions of the size, unlike "rect", which ends in a width and height.
        picture.solid = Rect{Pair(*solid) * size - pivot, Pair(*solid, 2, 3) * size - pivot};
    }
    return picture;
}

}  // namespace

const Picture* Atlases::Find(std::string_view name) {
    if (const auto known = pictures.find(name); known != pictures.end()) return &known->second;
    const auto [atlas, isNew] = atlases.emplace(name.substr(0, name.find('/')));
    // An atlas already tried does not have this picture. This also ends the recursion below after
    // one retry, even when the index could not be read.
    if (!isNew) return nullptr;
    Read(*atlas);
    return Find(name);
}

void Atlases::ReportMissing(std::string_view name) {
    if (reported.emplace(name).second) Log::Error("Picture {} does not exist", name);
}

void Atlases::ChooseScale(float density) {
    const float wanted = ScaleFor(density);
    if (std::exchange(wantedScale, wanted) == wanted) return;
    std::error_code error;
    // A scale that was not baked falls back to 1.
    const float baked = std::filesystem::exists(ArtFolder(wanted), error) ? wanted : 1;
    if (std::exchange(scale, baked) == baked) return;
    for (const std::string& atlas : atlases) Read(atlas);
}

void Atlases::Read(const std::string& atlas) {
    const std::filesystem::path file = ArtFolder(scale) / (atlas + ".json");
    const auto text = Resources::ReadFile(file);
    if (!text) return;
    try {
        const Json index = Json::parse(*text);
        std::vector<std::shared_ptr<Texture>> textures;
        for (const Json& page : index.at("pages")) {
            Texture& texture = *textures.emplace_back(std::make_shared<Texture>());
            texture.source = Texture::Source::File;
            texture.file = file.parent_path() / page.at("file").get<std::string>();
        }
        for (const auto& [id, entry] : index.at("pictures").items()) {
            const auto page = entry.at("page").get<std::size_t>();
            // The checked at() throws on a page number out of range, before the unchecked
            // textures[page] is reached.
            Picture picture = ReadPicture(entry, index.at("pages").at(page));
            picture.texture = textures[page];
            // Assigning to an existing entry keeps its address, so pointers given out by Find show
            // the new bake after a change of scale.
            pictures[atlas + '/' + id] = std::move(picture);
        }
    } catch (const Json::exception& error) {
        Log::Error("Atlas {} is broken: {}", file.string(), error.what());
    }
}

}  // namespace zestora
