#include "platform/storage/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace zestora {
namespace {

class RecordReader final : public RecordIo {
public:
    explicit RecordReader(const Json& root) : path{{&root, {}, 0}} {}

private:
    struct Step {
        const Json* node;
        std::string_view key;  // empty for an array element
        std::size_t index;
    };

    const Json& Here() const { return *path.back().node; }

    [[noreturn]] void Fail(std::string_view reason) const {
        std::string where;
        for (std::size_t depth = 1; depth < path.size(); ++depth) {
            const Step& step = path[depth];
            where += step.key.empty() ? fmt::format("[{}]", step.index)
                                      : fmt::format("{}{}", depth > 1 ? "." : "", step.key);
        }
        throw RecordError(where.empty() ? std::string(reason) : fmt::format("{}: {}", where, reason));
    }

    void Expect(bool condition, const char* kind) const {
        if (!condition) Fail(fmt::format("expected {}", kind));
    }

    template <class Integer>
    Integer WholeNumber() const {
        Expect(Here().is_number(), "a number");
        const auto number = Here().get<long double>();
        Expect(number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max(),
               "a smaller number");
        return static_cast<Integer>(number);
    }

    bool IsReading() const override { return true; }

    bool EnterField(std::string_view key) override {
        const auto field = Here().find(key);
        if (field == Here().end() || field->is_null()) return false;
        path.push_back({&*field, key, 0});
        return true;
    }

    void EnterElement(std::size_t index) override { path.push_back({&Here()[index], {}, index}); }
    void Leave() override { path.pop_back(); }
    void Object() override { Expect(Here().is_object(), "an object"); }

    std::size_t Array(std::size_t) override {
        Expect(Here().is_array(), "an array");
        return Here().size();
    }

    std::vector<std::string> Keys() override {
        std::vector<std::string> keys;
        for (auto field = Here().begin(); field != Here().end(); ++field) keys.push_back(field.key());
        return keys;
    }

    void Check(const std::function<void()>& validate) override {
        try {
            validate();
        } catch (const RecordError& error) {
            Fail(error.what());
        }
    }

    void Value(bool& value) override {
        Expect(Here().is_boolean(), "true or false");
        value = Here().get<bool>();
    }

    void Value(int& value) override { value = WholeNumber<int>(); }
    void Value(std::int64_t& value) override { value = WholeNumber<std::int64_t>(); }

    void Value(float& value) override {
        double number = 0;
        Value(number);
        Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
        value = static_cast<float>(number);
    }

    void Value(double& value) override {
        Expect(Here().is_number(), "a number");
        value = Here().get<double>();
    }

    void Value(std::string& value) override {
        Expect(Here().is_string(), "a text");
        value = Here().get<std::string>();
    }

    std::vector<Step> path;
};

// Writes as it walks: the save is written after almost every tap, and building a document tree first would cost
// several times as much.
class RecordWriter final : public RecordIo {
public:
    std::string Finish() {
        Leave();
        return std::move(text);
    }

private:
    struct Level {
        char closer = 0;  // of the object or array that was opened here
        bool hasMembers = false;
    };

    void Open(char opener, char closer) {
        text += opener;
        levels.back().closer = closer;
    }

    void BeginMember() {
        if (std::exchange(levels.back().hasMembers, true)) text += ',';
        levels.emplace_back();
    }

    void Quote(std::string_view value) {
        const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::all_of(value.begin(), value.end(), isPlain)) {
            text.append(1, '"').append(value).append(1, '"');
        } else {
            text += WriteJson(Json(value));
        }
    }

    bool IsReading() const override { return false; }

    bool EnterField(std::string_view key) override {
        BeginMember();
        Quote(key);
        text += ':';
        return true;
    }

    void EnterElement(std::size_t) override { BeginMember(); }

    void Leave() override {
        if (levels.back().closer != 0) text += levels.back().closer;
        levels.pop_back();
    }

    void Object() override { Open('{', '}'); }

    std::size_t Array(std::size_t size) override {
        Open('[', ']');
        return size;
    }

    void Absent() override { text += "null"; }
    std::vector<std::string> Keys() override { return {}; }
    void Check(const std::function<void()>&) override {}
    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int& value) override { text += fmt::format_int(value).c_str(); }
    void Value(std::int64_t& value) override { text += fmt::format_int(value).c_str(); }
    void Value(std::string& value) override { Quote(value); }

    // A float is written with a double's digits, so that it comes back bit for bit.
    void Value(float& value) override {
        double number = value;
        Value(number);
    }

    // JSON has no word for infinity, and one such number must not make the whole record unreadable.
    void Value(double& value) override { text += fmt::format("{}", std::isfinite(value) ? value : 0.0); }

    std::string text;
    std::vector<Level> levels{1};
};

}  // namespace

void Require(bool condition, std::string_view reason) {
    if (!condition) throw RecordError(std::string(reason));
}

void ReadRecord(std::string_view text, const RecordTransfer& transfer) {
    const std::optional<Json> document = ParseJson(text);
    Require(document.has_value(), "not valid JSON");
    RecordReader reader(*document);
    transfer(reader);
}

std::string WriteRecord(const RecordTransfer& transfer) {
    RecordWriter writer;
    transfer(writer);
    return writer.Finish();
}

void LogRecordError(std::string_view source, const RecordError& error) { Log::Error("{}: {}", source, error.what()); }

}  // namespace zestora
