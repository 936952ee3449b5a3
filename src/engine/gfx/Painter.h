// Collects a frame's shapes, back to front, into few draw calls. A shape joins an earlier batch of its material
// whenever nothing painted since lies under it, and is clipped here, so clipping costs no draw call either.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace zestora {

struct Texture;

// What a batch of shapes has in common, and a draw call cannot change.
struct Material {
    enum class Shader : std::uint8_t { Solid, Picture, GreyPicture, Glyph };

    Shader shader = Shader::Solid;
    const Texture* texture = nullptr;

    bool operator==(const Material&) const = default;
};

// Premultiplied red, green, blue and alpha.
using PackedColor = std::array<std::uint8_t, 4>;
PackedColor Pack(Color color, bool additive = false);

struct Vertex {
    Vec2 position{};  // in view space
    Vec2 uv{};
    PackedColor color{};
    // Glyphs only: coverage = distance * x + y.
    Vec2 edge{};
};

class Painter {
public:
    struct Batch {
        Material material;
        std::vector<Vertex> quads;  // four corners each
        bool isTranslucent = false;
    };

    void Begin(Vec2 viewSize, float screenPixelsPerDesignPixel);

    // From now on nothing is painted outside `area`.
    void SetClip(const std::optional<Rect>& area) { clip = area ? view.Intersection(*area) : view; }

    // Paints shapes of four corners each, which may overlap. A triangle repeats its last corner.
    void Paint(const Material& material, std::span<const Vertex> quads);

    const Rect& View() const { return view; }
    // Screen pixels per design pixel.
    float Density() const { return density; }
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

private:
    static constexpr int kColumns = 128;
    static constexpr int kRows = 72;
    // Of a grid over the view.
    using Row = std::bitset<kColumns>;
    using Cells = std::array<Row, kRows>;

    Batch& BatchFor(const Material& material, const Rect& bounds);
    void AddClipped(Batch& batch, std::span<const Vertex> quad) const;

    Rect view;
    Rect clip;
    float density = 1;
    std::vector<Batch> batches;  // the first `batchCount`; the rest keep their memory for later frames
    std::size_t batchCount = 0;
    std::vector<Cells> painted;  // by batch
};

}  // namespace zestora
