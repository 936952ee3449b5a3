#include "app/DataFolderDialog.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/text/Language.h"
#include "engine/window/ErrorDialog.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

// The part of "preferences.json" where the settings panel keeps the language.
struct StoredStrings {
    std::string language;
    void Fields(RecordIo& io) { io("language", language); }
};

struct StoredPreferences {
    StoredStrings strings;
    void Fields(RecordIo& io) { io("strings", strings); }
};

// Only read: the folder may be another running game's.
std::string ChosenLanguage(const std::filesystem::path& folder) {
    if (folder.empty()) return {};
    const auto text = Resources::ReadFile(folder / "preferences.json");
    if (!text) return {};
    try {
        return FromJson<StoredPreferences>(*text).strings.language;
    } catch (const RecordError&) {
        return {};
    }
}

Phrase Reason(const DataFolderError& error) {
    using enum DataFolderError::Reason;
    if (error.reason == NoHome) return Tr("startup_no_home");
    if (error.reason == Taken) return Tr("startup_folder_taken", error.folder.string());
    return Tr("startup_folder_unusable", error.folder.string(), error.detail);
}

}  // namespace

DialogWords DataFolderDialogWords(const DataFolderError& error, const std::vector<std::filesystem::path>& assetDirs) {
    // The game's own engine does not exist yet; this one only reads the language tables.
    Engine textsOnly({.assetDirs = assetDirs});
    const std::string language = ChosenLanguage(error.folder);
    if (std::ranges::count(Resources::ListFolders("texts"), language) > 0) Language::Set(language);
    return {Tr("startup_title").Str(), Reason(error).Str()};
}

void ShowDataFolderDialog(const DataFolderError& error, const std::vector<std::filesystem::path>& assetDirs) {
    const DialogWords words = DataFolderDialogWords(error, assetDirs);
    ShowErrorDialog(words.title, words.text);
}

}  // namespace zestora
