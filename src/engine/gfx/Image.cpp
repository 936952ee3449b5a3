#include "engine/gfx/Image.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zestora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Downloaded bytes come through here, so they only ever reach the two decoders that the game needs.
Surface ReadSurface(std::string_view bytes) {
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (stream && IMG_isPNG(stream.get())) return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
    if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
    SDL_SetError("not a whole PNG or JPEG file");
    return {nullptr, SDL_FreeSurface};
}

Surface Borrow(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                               Image::kChannels * 8, image.width * Image::kChannels, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

std::optional<Image> Image::Decode(std::string_view bytes, std::string_view name) {
    const Surface surface = ReadSurface(bytes);
    if (!surface) {
        Log::Error("Picture {} cannot be read: {}", name, SDL_GetError());
        return std::nullopt;
    }
    Image image(surface->w, surface->h);
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.get(), nullptr, Borrow(image).get(), nullptr);
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& file) {
    return Decode(Resources::ReadFile(file).value_or(""), file.string());
}

std::string Image::EncodePng() const {
    const Surface surface = Borrow(*this);
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    if (!bytes.empty() && std::ofstream(file, std::ios::binary) << bytes << std::flush) return true;
    Log::Error("Picture {} cannot be written", file.string());
    return false;
}

bool Image::IsOpaque() const {
    const std::uint8_t* const end = pixels.data() + pixels.size();
    for (const std::uint8_t* pixel = pixels.data(); pixel != end; pixel += kChannels) {
        if (pixel[3] != UINT8_MAX) return false;
    }
    return true;
}

void Image::Premultiply() {
    std::uint8_t* const end = pixels.data() + pixels.size();
    for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == UINT8_MAX) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + UINT8_MAX / 2) / UINT8_MAX);
        }
    }
}

}  // namespace zestora
