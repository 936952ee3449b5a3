// Reads and writes the packaged tables of a restaurant.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/Record.h"

namespace zestora {

std::string ConfigPath(int chapter);
std::string LevelsPath(int chapter);

// These need a running engine, and throw when a file is missing or faulty.
std::vector<int> PackagedChapters();
std::string ReadPackagedText(const std::string& path);

template <class T>
T ReadPackaged(const std::string& path) {
    try {
        return FromJson<T>(ReadPackagedText(path));
    } catch (const RecordError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

// Writes the JSON with one line for each entry of its `depth` outermost lists and objects, but for lists of numbers.
void WriteTable(const std::filesystem::path& file, const std::string& json, int depth);

}  // namespace zestora
