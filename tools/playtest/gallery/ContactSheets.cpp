/*
 * Scales the gallery's pictures down and lays them out in a grid, nine to a sheet, each sheet a
 * PNG of its own. WriteContactSheets cuts the list into pages and WriteSheet draws one page. The
 * first failure ends the work, and sheets already written stay in the folder.
 */
#include "playtest/gallery/ContactSheets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <span>

namespace zestora {
namespace {

constexpr int kColumns = 3;
constexpr int kPerSheet = 9;
constexpr int kCellWidth = 640;
constexpr int kGap = 6;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

bool WriteSheet(std::span<const std::filesystem::path> pictures, const std::filesystem::path& file) {
    Surface sheet = Own(nullptr);
    const int count = static_cast<int>(pictures.size());
    for (int i = 0; i < count; ++i) {
        // Converted to the sheet's own 32-bit format, because SDL's soft stretch needs both
        // surfaces to share one.
        const Surface loaded = Own(IMG_Load(pictures[i].c_str()));
        const Surface picture =
            Own(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0) : nullptr);
        if (!picture) return false;
        // Keeps the proportions: 1920x1080 becomes 640x360.
        const int height = kCellWidth * picture->h / picture->w;
        // The first picture's height sizes the whole sheet, so the pictures of a page must share
        // one shape. Four of them need two rows.
        if (!sheet) {
            const int rows = (count + kColumns - 1) / kColumns;
            sheet = Own(SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kCellWidth + kGap), rows * (height + kGap), 32,
                                                       SDL_PIXELFORMAT_RGB888));
        }
        // Picture 4, at a height of 360, goes to column 1 of row 1, at x 646 and y 366.
        const SDL_Rect cell{i % kColumns * (kCellWidth + kGap), i / kColumns * (height + kGap), kCellWidth, height};
        if (!sheet || SDL_SoftStretchLinear(picture.get(), nullptr, sheet.get(), &cell) != 0) return false;
    }
    return IMG_SavePNG(sheet.get(), file.c_str()) == 0;
}

}  // namespace

bool WriteContactSheets(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& folder) {
    for (std::size_t first = 0; first < pictures.size(); first += kPerSheet) {
        // Twenty pictures make pages of 9, 9 and 2, and the last is sheet-3.png.
        const auto page = std::span(pictures).subspan(first, std::min<std::size_t>(kPerSheet, pictures.size() - first));
        if (!WriteSheet(page, folder / fmt::format("sheet-{}.png", first / kPerSheet + 1))) return false;
    }
    return true;
}

}  // namespace zestora
