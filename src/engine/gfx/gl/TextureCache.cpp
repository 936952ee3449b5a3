#include "engine/gfx/gl/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <future>

namespace zestora {
namespace {

// Atlas margins keep this many levels free of their neighbours' colours.
constexpr int kSmallestMipLevel = 3;
// One level is sampled, for speed; the bias picks the larger of the two nearest, for sharpness.
constexpr float kMipBias = -0.45f;
constexpr std::size_t kBudgetBytes = 80 << 20;
constexpr int kLargeBlockBytes = 1 << 20;
constexpr std::uint64_t kLongIdleFrames = 600;

Image Premultiplied(Image image) {
    image.Premultiply();
    return image;
}

// A page that cannot be read is logged, and its pictures are invisible.
Image ReadPage(const Texture* page) { return Premultiplied(Image::Load(page->file).value_or(Image(1, 1))); }

// The next mipmap level, in place. A software driver that makes them itself keeps the page long after it is dropped.
void Halve(Image& image) {
    const int width = std::max(1, image.width / 2);
    const int height = std::max(1, image.height / 2);
    const int across = image.width > 1 ? Image::kChannels : 0;
    const int down = image.height > 1 ? image.width * Image::kChannels : 0;
    std::uint8_t* mean = image.pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* at = image.At(0, 2 * y);
        for (int x = 0; x < width; ++x, at += across) {
            for (int channel = 0; channel < Image::kChannels; ++channel, ++at) {
                *mean++ = static_cast<std::uint8_t>((at[0] + at[across] + at[down] + at[down + across] + 2) / 4);
            }
        }
    }
    image.width = width;
    image.height = height;
}

std::uintmax_t FileSize(const Texture* page) {
    std::error_code missing;
    return std::filesystem::file_size(page->file, missing);
}

}  // namespace

TextureCache::TextureCache(const Gl& gl) : gl(gl) {
    // Otherwise the allocator gets used to page-sized blocks and stops giving them back to the system.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void TextureCache::BeginFrame(const std::vector<const Texture*>& needed, float artScale) {
    ++frame;
    budget = static_cast<std::size_t>(kBudgetBytes * artScale * artScale);
    std::erase_if(entries, [this](const auto& entry) {
        if (!entry.second.texture.expired()) return false;
        gl.DeleteTextures(1, &entry.second.name);
        return true;
    });

    std::vector<const Texture*> pages;
    for (const Texture* texture : needed) {
        Entry& entry = entries[texture];
        entry.lastDrawn = frame;
        if (entry.revision == texture->revision) continue;
        entry.texture = texture->weak_from_this();
        entry.revision = texture->revision;
        switch (texture->source) {
            case Texture::Source::File: pages.push_back(texture); break;
            case Texture::Source::Memory: Upload(*texture, Premultiplied(texture->image)); break;
            case Texture::Source::Distances: Upload(*texture, texture->image); break;
        }
    }
    if (!pages.empty()) LoadPages(std::move(pages));
    Evict(budget / 2, kLongIdleFrames);
}

const TextureCache::Entry& TextureCache::Bind(const Texture& texture) const {
    const Entry& entry = entries.at(&texture);
    gl.BindTexture(GL_TEXTURE_2D, entry.name);
    return entry;
}

void TextureCache::LoadPages(std::vector<const Texture*> pages) {
    // Several new pages at once mean a new scene, and the old scene's pages are not coming back soon.
    Evict(pages.size() > 1 ? 0 : budget, 1);
    // The driver holds on to deleted textures until it has finished a later frame.
    gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.Finish();
    // A page is held twice while it is handed over, so the largest go first, while there is most room.
    std::ranges::sort(pages, std::greater{}, FileSize);
    std::vector<std::future<Image>> images;
    for (const Texture* page : pages) images.push_back(std::async(std::launch::async, ReadPage, page));
    for (std::size_t i = 0; i < pages.size(); ++i) Upload(*pages[i], images[i].get());
}

void TextureCache::Upload(const Texture& texture, Image premultiplied) {
    Entry& entry = entries.at(&texture);
    if (entry.name == 0) gl.GenTextures(1, &entry.name);
    gl.BindTexture(GL_TEXTURE_2D, entry.name);

    const bool isGlyphs = texture.source == Texture::Source::Distances;
    // Only a first revision gets mipmaps: making them for every frame of a video would cost more than decoding it.
    const bool hasMipmaps = !isGlyphs && texture.revision == 0;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? kSmallestMipLevel : 0);
    gl.TexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, hasMipmaps ? kMipBias : 0);
    entry.isOpaque = !isGlyphs && premultiplied.IsOpaque();
    entry.bytes = premultiplied.pixels.size() * (hasMipmaps ? 4 : 3) / 3;

    const GLint format = isGlyphs ? GL_LUMINANCE : GL_RGBA;
    for (int level = 0;; ++level) {
        gl.TexImage2D(GL_TEXTURE_2D, level, format, premultiplied.width, premultiplied.height, 0, format,
                      GL_UNSIGNED_BYTE, premultiplied.pixels.data());
        if (!hasMipmaps || level == kSmallestMipLevel || premultiplied.width * premultiplied.height == 1) break;
        Halve(premultiplied);
    }
}

// Drops the textures that were drawn longest ago.
void TextureCache::Evict(std::size_t downToBytes, std::uint64_t idleFrames) {
    for (;;) {
        std::size_t total = 0;
        auto oldest = entries.begin();
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            total += entry->second.bytes;
            if (entry->second.lastDrawn < oldest->second.lastDrawn) oldest = entry;
        }
        if (total <= downToBytes || frame - oldest->second.lastDrawn < idleFrames) return;
        gl.DeleteTextures(1, &oldest->second.name);
        entries.erase(oldest);
    }
}

}  // namespace zestora
