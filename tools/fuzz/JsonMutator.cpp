// Most changed bytes only break the syntax. So an input that is JSON mostly has one of its values changed instead.
#include <cstring>
#include <random>

#include "engine/core/Json.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* bytes, std::size_t size, std::size_t room);

namespace zestora {
namespace {

constexpr unsigned kOneInHowManyIsBytewise = 4;
// The document itself is at depth 0. Values at depth 16 are still collected but their members are
// not, which bounds the recursion.
constexpr int kDeepestChanged = 16;
constexpr const char* kAwkwardValues =
    R"([null, true, 1, "", "..", "_", "1_", "-1_-1", "2147483647", [], {}, [[]], [{}]])";
constexpr const char* kAwkwardNumbers =
    "[0, 1, 4, -1, 0.5, 1000000000, 2147483647, -2147483648, 9223372036854775807, -9223372036854775808, 3e38, 1e308]";

// Lists a value before its members, containers included, so the list is never empty. The pointers
// lead into the document, and a change at one place may free others, so only one change is made
// per list.
void Collect(Json& value, std::vector<Json*>& places, int depth = 0) {
    places.push_back(&value);
    if (!value.is_structured() || depth == kDeepestChanged) return;
    for (Json& member : value) Collect(member, places, depth + 1);
}

// Three times in four the kind is kept. Booleans, nulls, objects and empty arrays have no branch
// of their own and take an awkward value either way.
void Change(Json& value, std::mt19937& random) {
    static const Json awkward = Json::parse(kAwkwardValues);
    static const Json numbers = Json::parse(kAwkwardNumbers);
    const bool keepsItsKind = random() % 4 != 0;
    if (keepsItsKind && value.is_number()) {
        value = numbers[random() % numbers.size()];
    } else if (keepsItsKind && value.is_string()) {
        std::string text = value;
        const std::size_t size = text.size();
        // The mutation works in place and may lengthen the text: 5 letters get a buffer of 11, and
        // an empty text still gets room for one. The returned length then cuts the buffer.
        text.resize(2 * size + 1);
        text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
        value = text;
    } else if (keepsItsKind && value.is_array() && !value.empty()) {
        const std::size_t index = random() % value.size();
        // With index 0, [1, 2] becomes [2] or [1, 2, 1].
        random() % 2 == 0 ? value.erase(index) : value.push_back(Json(value[index]));
    } else {
        value = awkward[random() % awkward.size()];
    }
}

}  // namespace
}  // namespace zestora

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* bytes, std::size_t size, std::size_t room, unsigned seed) {
    using namespace zestora;
    std::mt19937 random(seed);
    if (random() % kOneInHowManyIsBytewise == 0) return LLVMFuzzerMutate(bytes, size, room);
    Json document = Json::parse(bytes, bytes + size, nullptr, false);
    if (document.is_discarded()) return LLVMFuzzerMutate(bytes, size, room);

    std::vector<Json*> places;
    Collect(document, places);
    Change(*places[random() % places.size()], random);
    // A changed string may no longer be UTF-8, on which dump throws by default.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    // Only the parsed copy has changed so far, so the bytes still hold the whole input for this
    // fallback.
    if (text.size() > room) return LLVMFuzzerMutate(bytes, size, room);
    std::memcpy(bytes, text.data(), text.size());
    return text.size();
}
