/*
 * Packs one string into a binary frame and takes it out again. PackSaveContainer appends the
 * fields to a string, and UnpackSaveContainer walks a ByteReader over the same fields in the same
 * order, so a change to one must be made in the other. A short or unexpected input ends in a
 * RecordError. The text handed back is a view into the caller's bytes, which must outlive it.
 */
#include "platform/storage/SaveContainer.h"

#include <cstdint>

#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr std::uint8_t kStreamHeader = 0x00;
constexpr std::uint8_t kObjectString = 0x06;
constexpr std::uint8_t kMessageEnd = 0x0B;
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kNoHeaders = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;

constexpr int kLengthGroupBits = 7;
constexpr int kMaxLengthGroups = 5;
constexpr std::uint8_t kLengthGroupMask = 0x7F;
constexpr std::uint8_t kMoreGroups = 0x80;

void PutByte(std::string& bytes, std::uint64_t value) { bytes.push_back(static_cast<char>(value & 0xFF)); }

void PutInt32(std::string& bytes, std::int32_t value) {
    // Low byte first, whatever the machine's own order. The unsigned cast makes kNoHeaders, -1,
    // come out as four 0xFF bytes.
    for (int shift = 0; shift < 32; shift += 8) PutByte(bytes, static_cast<std::uint32_t>(value) >> shift);
}

void PutLength(std::string& bytes, std::size_t length) {
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 gives 0xAC,
    // 0x02. PutByte cuts off the bits above the low eight.
    for (; length > kLengthGroupMask; length >>= kLengthGroupBits) PutByte(bytes, length | kMoreGroups);
    PutByte(bytes, length);
}

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest(bytes) {}

    std::string_view Take(std::uint64_t count) {
        // Checked before anything is taken, so a length read from a damaged file cannot reach past
        // the end.
        Require(count <= rest.size(), "the save container is cut off");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1).front()); }

    std::int32_t Int32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= std::uint32_t{Byte()} << shift;
        return static_cast<std::int32_t>(value);
    }

    std::uint64_t Length() {
        std::uint64_t length = 0;
        // Five groups carry up to 35 bits, hence the 64-bit sum. A fifth byte that still announces
        // another is refused.
        for (int group = 0; group < kMaxLengthGroups; ++group) {
            const std::uint64_t byte = Byte();
            length |= (byte & kLengthGroupMask) << (group * kLengthGroupBits);
            if ((byte & kMoreGroups) == 0) return length;
        }
        throw RecordError("the save container's length is malformed");
    }

private:
    std::string_view rest;
};

}  // namespace

std::string PackSaveContainer(std::string_view text) {
    std::string bytes;
    PutByte(bytes, kStreamHeader);
    for (const std::int32_t field : {kRootId, kNoHeaders, kMajorVersion, kMinorVersion}) PutInt32(bytes, field);
    PutByte(bytes, kObjectString);
    PutInt32(bytes, kRootId);
    PutLength(bytes, text.size());
    bytes += text;
    PutByte(bytes, kMessageEnd);
    return bytes;
}

std::string_view UnpackSaveContainer(std::string_view bytes) {
    ByteReader reader(bytes);
    Require(reader.Byte() == kStreamHeader, "not a save container");
    const std::int32_t rootId = reader.Int32();
    reader.Int32();  // The header id is the writer's choice and means nothing to a reader.
    // The && fixes the order of the two reads: major first, then minor.
    Require(reader.Int32() == kMajorVersion && reader.Int32() == kMinorVersion, "unknown save container version");
    Require(reader.Byte() == kObjectString && reader.Int32() == rootId, "the save container's root is not a string");
    const std::string_view text = reader.Take(reader.Length());
    Require(reader.Byte() == kMessageEnd, "the save container has no end mark");
    return text;
}

}  // namespace zestora
