/*
 * Checks how records turn into JSON and back, and how a text is packed into the binary container
 * of a save. Two small records stand for real ones: the outer one lists its fields once, and that
 * one list serves both writing and reading. The record tests go from an exact round trip to
 * lenient reading, where absent keys keep their defaults, and then to strict errors that carry the
 * path to the bad value. The container tests compare whole byte strings, then cut a valid stream
 * at each length. Both halves report bad input as a RecordError.
 */
#include "platform/storage/Record.h"

#include <gmock/gmock.h>

#include <limits>
#include <map>

#include "platform/storage/SaveContainer.h"

namespace zestora {
namespace {

using namespace std::string_literals;

struct Slice {
    int size = 7;
    void Fields(RecordIo& io) { io("size", size); }
    // The default of 7 passes, so only a size that was read can fail. The error gets the path of
    // the slice put before it, as in "slices[0]: too thin".
    void Validate() const { Require(size > 0, "too thin"); }
};

struct Cake {
    std::string name = "plain";
    bool iced = false;
    float price = 0;
    std::int64_t ticks = 0;
    // Two slices by default let the tests tell replacing from appending: reading "[]" must leave
    // none, and "[{}]" exactly one.
    std::vector<Slice> slices{{1}, {2}};
    std::optional<Slice> spare;
    std::map<std::string, double> notes;

    void Fields(RecordIo& io) {
        io("name", name);
        io("iced", iced);
        io("price", price);
        io("ticks", ticks);
        io("slices", slices);
        io("spare", spare);
        io("notes", notes);
    }
};

TEST(Record, WritesCompactJsonInFieldOrderAndReadsItBackExactly) {
    EXPECT_EQ(
        ToJson(Cake()),
        R"({"name":"plain","iced":false,"price":0,"ticks":0,"slices":[{"size":1},{"size":2}],"spare":null,"notes":{}})");

    // The name needs escapes for quotes, backslash and line break, and holds a two-byte UTF-8
    // letter. The ticks lie above 2^53 and are odd, so a detour through a double would change
    // them.
    const Cake cake{"a \"b\"\\\n\xC3\xA9", true, 5.99f, 639354528001234567, {}, Slice{3}, {{"k\"", 857210400.123456}}};
    const Cake copy = FromJson<Cake>(ToJson(cake));
    EXPECT_EQ(copy.name, cake.name);
    EXPECT_EQ(copy.price, cake.price);
    EXPECT_EQ(copy.ticks, cake.ticks);
    EXPECT_EQ(copy.notes, cake.notes);
    EXPECT_TRUE(copy.slices.empty());
    EXPECT_EQ(copy.spare->size, 3);
}

TEST(Record, WhatJsonCannotHoldDoesNotMakeTheRecordUnreadable) {
    // The byte FF never occurs in valid UTF-8, and JSON has no infinity. What becomes of those two
    // fields is left open; the rest must stay readable.
    const Cake cake{.name = "\xFF", .price = std::numeric_limits<float>::infinity(), .ticks = 5};
    EXPECT_EQ(FromJson<Cake>(ToJson(cake)).ticks, 5);
}

TEST(Record, MissingKeysKeepTheirDefaults) {
    // A null counts as a missing key, and the unknown key "other" is skipped.
    const Cake cake = FromJson<Cake>(R"({"name":null,"other":1,"slices":[{}]})");
    EXPECT_EQ(cake.name, "plain");
    ASSERT_EQ(cake.slices.size(), 1u);
    EXPECT_EQ(cake.slices[0].size, 7);
    EXPECT_FALSE(cake.spare);
}

TEST(Record, ErrorsNameTheKeyAndTheReason) {
    // 1e300 is beyond a float's range. 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and
    // pass as a valid size.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"name":5})", "name: expected a text"},
        {R"({"price":1e300})", "price: expected a smaller number"},
        {R"({"slices":{}})", "slices: expected an array"},
        {R"({"slices":[{},{"size":"2"}]})", "slices[1].size: expected a number"},
        {R"({"spare":{"size":4294967297}})", "spare.size: expected a smaller number"},
        {R"({"slices":[{"size":0}]})", "slices[0]: too thin"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { FromJson<Cake>(entry.first); }, testing::ThrowsMessage<RecordError>(entry.second));
    }
}

TEST(SaveContainer, HasThePublishedLayoutByteForByte) {
    // The s suffix keeps the zero bytes; without it the string would end at its first byte.
    const std::string head = "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0"s;
    // The length takes seven bits a byte, lowest first, with the top bit set while more follow.
    // 300 is 2 * 128 + 44, so it gives 44 + 128 = AC and then 02. 127 is the last length to fit
    // one byte, and 16384 the first to need three.
    const std::pair<std::size_t, std::string> lengths[] = {
        {0, "\x00"s}, {127, "\x7F"}, {128, "\x80\x01"}, {300, "\xAC\x02"}, {16384, "\x80\x80\x01"}};
    for (const auto& [size, prefix] : lengths) {
        const std::string text(size, 'x');
        const std::string bytes = head + prefix + text + "\x0B";
        EXPECT_EQ(PackSaveContainer(text), bytes);
        EXPECT_EQ(UnpackSaveContainer(bytes + "the tail of an older, longer save"), text);
    }
}

TEST(SaveContainer, RefusesAStreamCutOffAnywhere) {
    const std::string bytes = PackSaveContainer(std::string(200, 'x'));
    // The longest cut lacks just the closing 0B, so the whole text being there is not enough.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(UnpackSaveContainer(bytes.substr(0, size)), RecordError) << size;
    }
}

}  // namespace
}  // namespace zestora
