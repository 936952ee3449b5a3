#include "platform/storage/SaveFile.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/Preferences.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveContainer.h"

namespace zestora {

namespace fs = std::filesystem;

SaveFile::SaveFile(std::string fileName, Format fileFormat) : name(std::move(fileName)), format(fileFormat) {}

void SaveFile::LoadText(const std::function<void(std::string_view)>& parse) {
    const fs::path path = DataPath(name);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    access = Access::Writable;
    if (status.type() == fs::file_type::not_found) return;

    const auto bytes = fs::is_regular_file(status) ? Resources::ReadFile(path) : std::nullopt;
    if (!bytes) {
        Log::Error("{} cannot be opened. It is left as it is, and nothing will be saved to it", path.string());
        access = Access::Protected;
        return;
    }
    try {
        parse(format == Format::Container ? UnpackSaveContainer(*bytes) : *bytes);
    } catch (const RecordError& damage) {
        fs::rename(path, path.string() + ".bad", error);
        if (error) access = Access::Protected;
        Log::Error("{}: {}. {}", path.string(), damage.what(),
                   error ? "It cannot be moved aside, and nothing will be saved to it" : "It was moved aside");
    }
}

bool SaveFile::SaveText(std::string_view text) {
    if (access == Access::NotLoaded) Log::Debug("{} is not written before it has been loaded", name);
    if (access != Access::Writable) return false;
    const bool written =
        WriteFileAtomically(DataPath(name), format == Format::Container ? PackSaveContainer(text) : std::string(text));
    if (auto* preferences = Preferences::TryInstance()) preferences->Save();
    return written;
}

}  // namespace zestora
