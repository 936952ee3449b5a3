/*
 * Turns PNG and JPEG bytes into rows of four-byte pixels, and such pixels back into PNG. Decode
 * picks a reader by the leading bytes. Both readers check the size before the pixels are allocated
 * and report trouble by throwing, which Decode turns into a log line and an empty result. Load
 * goes the same way, and SavePng writes what EncodePng gives.
 */
#include "engine/gfx/Image.h"

#include <SDL_image.h>
#include <png.h>

#include <fstream>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace zestora {
namespace {

// With four bytes a pixel this also bounds the memory of one decoded picture: 8192 x 8192 x 4 is
// 256 MiB.
constexpr unsigned kLongestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

bool IsTooLarge(unsigned width, unsigned height) { return width > kLongestSide || height > kLongestSide; }
std::runtime_error TooLarge() { return std::runtime_error("it is too large"); }

// Straight into the image's own pixels: an atlas page is too large to hold twice.
Image ReadPng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw std::runtime_error(png.message);
    if (IsTooLarge(png.width, png.height)) {
        // The header read left libpng holding state that png_image_finish_read would release, and
        // this exit never gets there.
        png_image_free(&png);
        throw TooLarge();
    }
    // Makes libpng convert palettes, grey and 16-bit channels to the four bytes a pixel that
    // `pixels` is sized for.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw std::runtime_error(png.message);
    return image;
}

// The size from the frame header, so that a huge picture is refused before anything is decoded.
void CheckJpegSize(std::string_view bytes) {
    // Plain char may be signed, and then 0xFF would read as -1 and match no marker.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    std::size_t at = 2;
    // Nine bytes reach from the marker to the end of the frame's width, so no read below passes
    // the end.
    while (at + 9 <= bytes.size() && byte(at) == 0xFF) {
        const unsigned marker = byte(at + 1);
        if (marker == 0xFF) {  // a fill byte before the marker
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker's: a segment of length 16 puts
        // the next marker 18 bytes on. Even a length of 0 moves ahead by two, so the loop ends.
        const std::size_t length = byte(at + 2) << 8 | byte(at + 3);
        // C4, C8 and CC lie within the range of frame markers but do not start a frame.
        const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (!isFrame) {
            at += 2 + length;
            continue;
        }
        // The header stores the height before the width.
        if (IsTooLarge(byte(at + 7) << 8 | byte(at + 8), byte(at + 5) << 8 | byte(at + 6))) throw TooLarge();
        return;
    }
    throw std::runtime_error("it has no frame header");
}

Image ReadJpeg(std::string_view bytes) {
    CheckJpegSize(bytes);
    // The stream reads `bytes` in place, and SDL_TRUE has the loader close it, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface read(IMG_LoadTyped_RW(stream, SDL_TRUE, "JPG"), SDL_FreeSurface);
    if (!read) throw std::runtime_error(SDL_GetError());
    Image image(read->w, read->h);
    // A surface laid over the image's own pixels: the blit converts the format and writes straight
    // into them, and freeing the surface leaves them alone.
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, Image::kChannels * 8,
                                           image.width * Image::kChannels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Fails on a null target as well, so one check covers both calls.
    if (SDL_BlitSurface(read.get(), nullptr, target.get(), nullptr) != 0) throw std::runtime_error(SDL_GetError());
    return image;
}

}  // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

std::optional<Image> Image::Decode(std::string_view bytes, std::string_view name) {
    try {
        return bytes.starts_with("\xFF\xD8\xFF") ? ReadJpeg(bytes) : ReadPng(bytes);
    } catch (const std::exception& error) {  // a bad_alloc too: the bytes may come from outside
        Log::Error("Picture {} cannot be read: {}", name, error.what());
        return std::nullopt;
    }
}

// An unreadable file becomes empty bytes, which are no PNG, so Decode logs it under its path.
std::optional<Image> Image::Load(const std::filesystem::path& file) {
    return Decode(Resources::ReadFile(file).value_or(""), file.string());
}

std::string Image::EncodePng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA};
    // An upper bound to begin with; the write sets `size` to the bytes really used, and the resize
    // trims to that, or to nothing on failure.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, 0);
    bytes.resize(png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.data(), 0, nullptr) ? size : 0);
    return bytes;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    const std::string bytes = EncodePng();
    // Flushing inside the condition brings a failed write, as on a full disk, to light before
    // success is reported.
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

// Must run once per image, since a second pass would darken it again. Rounds to nearest: 200 at
// alpha 128 gives (25600 + 127) / 255 = 100.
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
