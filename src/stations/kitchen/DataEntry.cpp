/*
 * Parses a JSON text into one tree and hands out light handles to its values. All handles of a
 * file share the tree, which therefore lives as long as the last of them and keeps their raw
 * pointers valid. Reads by key go through Optional, which notes the member as read;
 * RefuseUnreadKeys later holds an object's members against those notes, so it must come after the
 * reads. A failed check ends in Fail, which throws with the file and the path.
 */
#include "stations/kitchen/DataEntry.h"

#include <set>

#include "engine/core/Json.h"
#include "stations/kitchen/KitchenError.h"

namespace zestora {

struct DataEntry::Document {
    std::string file;
    Json root;
    // Addresses of members inside `root`, which must not be changed once the parse is done, or
    // they would no longer match.
    std::set<const Json*> read;
};

DataEntry::DataEntry(std::shared_ptr<Document> source, const Json& json, std::string place)
    : document(std::move(source)), value(&json), path(std::move(place)) {}

DataEntry DataEntry::Parse(std::string_view text, std::string file) {
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    try {
        document->root = Json::parse(text);
    } catch (const Json::exception& error) {
        // The path is empty because a text that does not parse has no values to point at.
        throw KitchenError(document->file, "", error.what());
    }
    return {document, document->root, ""};
}

void DataEntry::Fail(const std::string& reason) const { throw KitchenError(document->file, path, reason); }

void DataEntry::Expect(bool isRight, const char* kind) const {
    if (!isRight) Fail(std::string("must be ") + kind);
}

std::optional<DataEntry> DataEntry::Optional(const std::string& key) const {
    // Asking a key of something that is not an object is an error, not a missing key.
    Expect(value->is_object(), "an object");
    const auto found = value->find(key);
    if (found == value->end()) return std::nullopt;
    // Noted by address and not by key, so the same key in two objects counts separately. This
    // happens before the value's kind is looked at.
    document->read.insert(&*found);
    // Key "at" under "stations[Pan]" becomes "stations[Pan].at"; at the top of the file it is just
    // "at".
    return DataEntry(document, *found, path.empty() ? key : path + "." + key);
}

DataEntry DataEntry::operator[](const std::string& key) const {
    const auto entry = Optional(key);
    // Fail throws, so the line below never meets an empty optional.
    if (!entry) Fail("\"" + key + "\" is missing");
    return *entry;
}

std::vector<DataEntry> DataEntry::Elements() const {
    Expect(IsList(), "a list");
    std::vector<DataEntry> elements;
    for (const Json& element : *value) {
        const bool isNamed = element.is_object() && element.contains("name") && element["name"].is_string();
        // An element without a text under "name" is called by its index, counted from 0: the third
        // one is "[2]".
        const std::string label = isNamed ? element["name"].get<std::string>() : std::to_string(elements.size());
        elements.push_back({document, element, path + "[" + label + "]"});
    }
    return elements;
}

std::vector<DataEntry> DataEntry::List(const std::string& key) const {
    const auto list = Optional(key);
    return list ? list->Elements() : std::vector<DataEntry>{};
}

void DataEntry::RefuseUnreadKeys() const {
    for (const auto& [key, member] : value->items()) {
        // Looks at this object's own members only; an object nested in it needs a call of its own.
        if (!document->read.contains(&member)) Fail("\"" + key + "\" means nothing here");
    }
}

bool DataEntry::IsList() const { return value->is_array(); }

// Judges by the first element. A mixed list such as [[1, 2], 3] passes here, and fails when Points
// reads the 3 as a point.
bool DataEntry::IsListOfLists() const { return IsList() && !value->empty() && value->front().is_array(); }

int DataEntry::Int() const {
    // 2.0 is refused here, though Number takes it.
    Expect(value->is_number_integer(), "a whole number");
    return value->get<int>();
}

float DataEntry::Number() const {
    Expect(value->is_number(), "a number");
    return value->get<float>();
}

bool DataEntry::Bool() const {
    Expect(value->is_boolean(), "true or false");
    return value->get<bool>();
}

std::string DataEntry::Text() const {
    Expect(value->is_string(), "a text");
    return value->get<std::string>();
}

Vec2 DataEntry::Point() const {
    Expect(IsList() && value->size() == 2, "a point [x, y]");
    const auto coordinates = Elements();
    return {coordinates[0].Number(), coordinates[1].Number()};
}

Color DataEntry::Colour() const {
    const auto colour = Color::Parse(Text());
    Expect(colour.has_value(), "a colour like \"#7a4020\"");
    return *colour;
}

int DataEntry::Int(const std::string& key, int fallback) const {
    // The fallback stands in for a missing key only; a value of the wrong kind still throws, and
    // so does null.
    const auto entry = Optional(key);
    return entry ? entry->Int() : fallback;
}

float DataEntry::Number(const std::string& key, float fallback) const {
    const auto entry = Optional(key);
    return entry ? entry->Number() : fallback;
}

bool DataEntry::Bool(const std::string& key, bool fallback) const {
    const auto entry = Optional(key);
    return entry ? entry->Bool() : fallback;
}

std::string DataEntry::Text(const std::string& key, std::string fallback) const {
    const auto entry = Optional(key);
    return entry ? entry->Text() : fallback;
}

std::optional<Vec2> DataEntry::Point(const std::string& key) const {
    const auto entry = Optional(key);
    if (!entry) return std::nullopt;
    return entry->Point();
}

std::vector<Vec2> DataEntry::Points(const std::string& key) const {
    const auto entry = Optional(key);
    if (!entry) return {};
    // [3, 4] is one point and [[3, 4], [5, 6]] is two. An empty list lands here as well and is
    // refused, since it is no point.
    if (!entry->IsListOfLists()) return {entry->Point()};
    std::vector<Vec2> points;
    for (const DataEntry& point : entry->Elements()) points.push_back(point.Point());
    return points;
}

std::vector<DataEntry> DataEntry::OneOrMany(const std::string& key) const {
    const auto entry = Optional(key);
    if (!entry) return {};
    return entry->IsList() ? entry->Elements() : std::vector{*entry};
}

}  // namespace zestora
