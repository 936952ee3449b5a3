// Plain records as JSON text, without the compile time of the JSON library. A record lists its fields once, for
// reading and writing alike:
//
//     struct Pack {
//         int price = 10;
//         std::vector<ItemType> items;
//         void Fields(RecordIo& io) { io("price", price); io("items", items); }
//         void Validate() const { Require(price >= 0, "price is negative"); }  // optional
//     };
//
// A field may be a bool, int, int64, float, double, enum, string, another record, or a vector, optional or
// string-keyed map of those. Keys are written in the order listed. A key that the text lacks (or holds as null)
// keeps its default, unknown keys are ignored, and a value of the wrong kind is a RecordError that names the key.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zestora {

struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// For a record's Validate(): throws a RecordError with the reason unless the condition holds.
void Require(bool condition, std::string_view reason);

// A cursor in a JSON document that is being read or written.
class RecordIo {
public:
    virtual ~RecordIo() = default;

    template <class T>
    void operator()(std::string_view key, T& value) {
        if (!EnterField(key)) return;
        Transfer(value);
        Leave();
    }

    // A field whose key is written only while it holds something.
    template <class T>
    void UnlessEmpty(std::string_view key, T& value) {
        if (IsReading() || !value.empty()) (*this)(key, value);
    }

    template <class T>
    void Transfer(T& value) {
        if constexpr (requires { value.Fields(*this); }) {
            Object();
            value.Fields(*this);
            if constexpr (requires { value.Validate(); }) Check([&value] { value.Validate(); });
        } else if constexpr (std::is_enum_v<T>) {
            int number = static_cast<int>(value);
            Value(number);
            if (IsReading()) value = static_cast<T>(number);
        } else if constexpr (requires { typename T::mapped_type; }) {
            Object();
            for (std::string& key : Keys()) value.try_emplace(std::move(key));
            for (auto& [key, entry] : value) (*this)(key, entry);
        } else {
            Value(value);
        }
    }

    template <class T>
    void Transfer(std::vector<T>& values) {
        const std::size_t size = Array(values.size());
        if (IsReading()) values = std::vector<T>(size);
        for (std::size_t index = 0; index < size; ++index) {
            EnterElement(index);
            Transfer(values[index]);
            Leave();
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (IsReading()) value.emplace();
        value ? Transfer(*value) : Absent();
    }

protected:
    virtual bool IsReading() const = 0;
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual void Object() = 0;
    virtual std::size_t Array(std::size_t sizeToWrite) = 0;
    virtual void Absent() {}
    virtual std::vector<std::string> Keys() = 0;
    virtual void Check(const std::function<void()>& validate) = 0;
    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(std::int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(double& value) = 0;
    virtual void Value(std::string& value) = 0;
};

using RecordTransfer = std::function<void(RecordIo&)>;
void ReadRecord(std::string_view text, const RecordTransfer& transfer);
std::string WriteRecord(const RecordTransfer& transfer);
void LogRecordError(std::string_view source, const RecordError& error);

// Reads the text over `record` (by default a new one). Throws RecordError.
template <class T>
T FromJson(std::string_view text, T record = {}) {
    ReadRecord(text, [&record](RecordIo& io) { io.Transfer(record); });
    return record;
}

// As FromJson, but a bad text is logged with the name of its `source` and gives nothing.
template <class T>
std::optional<T> ParseRecord(std::string_view text, std::string_view source) {
    try {
        return FromJson<T>(text);
    } catch (const RecordError& error) {
        LogRecordError(source, error);
        return std::nullopt;
    }
}

// Compact JSON.
template <class T>
std::string ToJson(const T& record) {
    // Fields() serves reading too and so cannot be const; the writer changes nothing.
    return WriteRecord([&record](RecordIo& io) { io.Transfer(const_cast<T&>(record)); });
}

}  // namespace zestora
