// Says where a texture's pixels come from. The renderer makes its own copy when the texture is first drawn and drops
// it when it likes, so a Texture costs nothing in a game without a window. Always held by a shared_ptr.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/gfx/Image.h"

namespace zestora {

struct Texture : std::enable_shared_from_this<Texture> {
    enum class Source {
        File,       // an atlas page
        Memory,     // a downloaded picture or a video frame
        Distances,  // glyphs: `image` holds one byte a pixel, the distance to the nearest edge
    };

    Source source = Source::Memory;
    std::filesystem::path file;
    Image image;
    // Raised whenever `image` changes.
    int revision = 0;
};

}  // namespace zestora
