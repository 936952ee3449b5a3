// Tells in a desktop dialog why the data folder cannot be used, for a player who started the game from the desktop
// and never sees standard error.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/DataFolder.h"

namespace zestora {

struct DialogWords {
    std::string title;
    std::string text;
};

// In the language that the player chose, where the folder tells it, and in English otherwise. Needs no running engine.
DialogWords DataFolderDialogWords(const DataFolderError& error, const std::vector<std::filesystem::path>& assetDirs);

// Waits until the dialog is closed, and does nothing where none can be shown.
void ShowDataFolderDialog(const DataFolderError& error, const std::vector<std::filesystem::path>& assetDirs);

}  // namespace zestora
