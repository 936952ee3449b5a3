// Pixels in main memory: red, green, blue and alpha bytes, top row first. Reads PNG and JPEG, writes PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestora {

struct Image {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width, int height);

    // A broken picture is logged under `name` and gives nothing.
    static std::optional<Image> Decode(std::string_view bytes, std::string_view name);
    static std::optional<Image> Load(const std::filesystem::path& file);

    std::string EncodePng() const;
    bool SavePng(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    }

    bool IsOpaque() const;
    // Multiplies colour by alpha, so that filtering leaves no dark fringe.
    void Premultiply();
};

}  // namespace zestora
