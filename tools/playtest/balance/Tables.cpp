/*
 * Finds, reads and writes the JSON tables of a restaurant, with those of event chapters in a
 * folder of their own. Paths are relative to the assets, and the same path functions serve both
 * the search for chapters and the reading. Writing passes the compact JSON through two text steps,
 * one that shortens numbers and one that breaks lines, before the file is replaced.
 */
#include "playtest/balance/Tables.h"

#include <fmt/core.h>

#include <regex>

#include "engine/core/Resources.h"
#include "foundation/config/LevelRules.h"
#include "platform/storage/Files.h"

namespace zestora {
namespace {

constexpr int kLastChapter = 99;

std::string FolderOf(int chapter) { return IsEventChapter(chapter) ? "config/Events" : "config"; }

// Records write a float with a double's digits: 3.3 as 3.299999952316284.
std::string ShortenFloats(std::string json) {
    // Numbers with up to six decimals do not match and stay as they are.
    const std::regex longNumber(R"(\d+\.\d{7,})");
    for (std::smatch match; std::regex_search(json, match, longNumber);) {
        json.replace(match.position(), match.length(), fmt::format("{:g}", std::stod(match.str())));
    }
    return json;
}

// No text in these tables holds an escaped quote.
std::string Spread(const std::string& json, int depth) {
    std::string out;
    std::vector<bool> isSpread;  // of each open list and object
    // Indents by two spaces for each list or object that is open at the moment, so callers must
    // push or pop isSpread first.
    const auto newLine = [&] { out += '\n' + std::string(2 * isSpread.size(), ' '); };
    bool inText = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') inText = !inText;
        if (inText) {
            out += c;
        } else if (c == '{' || c == '[') {
            out += c;
            // The depth is compared before this one is pushed. A list is spread only if an object
            // follows its bracket directly, which takes JSON without spaces. With a depth of 2, an
            // object that holds a list of objects is broken up at both levels, and each inner
            // object keeps to one line.
            isSpread.push_back(std::ssize(isSpread) < depth && (c == '{' || json[i + 1] == '{'));
            if (isSpread.back()) newLine();
        } else if (c == '}' || c == ']') {
            const bool wasSpread = isSpread.back();
            isSpread.pop_back();
            if (wasSpread) newLine();
            out += c;
        } else {
            out += c;
            if (c == ',' && isSpread.back()) {
                newLine();
            } else if (c == ',' || c == ':') {
                out += ' ';
            }
        }
    }
    return out + '\n';
}

}  // namespace

std::string ConfigPath(int chapter) {
    return fmt::format("{}/RestaurantsData/res_config_{}.json", FolderOf(chapter), chapter);
}

std::string LevelsPath(int chapter) { return fmt::format("{}/LevelsData/level_{}.json", FolderOf(chapter), chapter); }

std::vector<int> PackagedChapters() {
    std::vector<int> chapters;
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        // The config file alone decides; gaps between chapters are skipped, and the result is in
        // rising order.
        if (Resources::Locate(ConfigPath(chapter))) chapters.push_back(chapter);
    }
    return chapters;
}

std::string ReadPackagedText(const std::string& path) {
    const auto text = Resources::Read(path);
    if (!text) throw std::runtime_error("there is no assets/" + path);
    return *text;
}

void WriteTable(const std::filesystem::path& file, const std::string& json, int depth) {
    // A failed write is reported as false, and is turned into an exception here so that it cannot
    // go unnoticed.
    if (!WriteFileAtomically(file, Spread(ShortenFloats(json), depth)))
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zestora
