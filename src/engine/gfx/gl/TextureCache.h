// The driver's copies of the textures being drawn. Those no longer drawn are dropped, so memory stays flat however
// many scenes have been visited.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/gfx/gl/Gl.h"

namespace zestora {

class TextureCache {
public:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        GLuint name = 0;
        int revision = -1;
        bool isOpaque = false;
        std::size_t bytes = 0;
        std::uint64_t lastDrawn = 0;
    };

    explicit TextureCache(const Gl& gl);

    // Brings in every texture of the coming frame, making room for them first.
    void BeginFrame(const std::vector<const Texture*>& needed, float artScale);
    const Entry& Bind(const Texture& texture) const;

private:
    void LoadPages(std::vector<const Texture*> pages);
    void Upload(const Texture& texture, Image premultiplied);
    void Evict(std::size_t downToBytes, std::uint64_t idleFrames);

    const Gl& gl;
    std::size_t budget = 0;
    std::uint64_t frame = 0;
    std::unordered_map<const Texture*, Entry> entries;
};

}  // namespace zestora
