// One value of a hand-written JSON file, which knows its place in the file. Whatever is missing, of the wrong kind or
// left unread is a KitchenError that names that place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/JsonFwd.h"
#include "engine/core/Math.h"

namespace zestora {

class DataEntry {
public:
    static DataEntry Parse(std::string_view text, std::string file);

    DataEntry operator[](const std::string& key) const;
    std::optional<DataEntry> Optional(const std::string& key) const;
    // The elements of the list under that key; none when the key is missing.
    std::vector<DataEntry> List(const std::string& key) const;
    std::vector<DataEntry> Elements() const;
    // Call when an object has been read: a key that nobody asked for is most likely misspelt.
    void RefuseUnreadKeys() const;

    bool IsList() const;
    bool IsListOfLists() const;
    int Int() const;
    float Number() const;
    bool Bool() const;
    std::string Text() const;
    Vec2 Point() const;
    Color Colour() const;

    int Int(const std::string& key, int fallback) const;
    float Number(const std::string& key, float fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string Text(const std::string& key, std::string fallback) const;
    std::optional<Vec2> Point(const std::string& key) const;
    // One, or a list of them; none when the key is missing.
    std::vector<Vec2> Points(const std::string& key) const;
    std::vector<DataEntry> OneOrMany(const std::string& key) const;

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    struct Document;
    DataEntry(std::shared_ptr<Document> source, const Json& json, std::string place);
    void Expect(bool isRight, const char* kind) const;

    std::shared_ptr<Document> document;
    const Json* value;
    std::string path;
};

}  // namespace zestora
