/*
 * Finds the game's files from the location of the running executable: /usr/bin/zestora looks in
 * /usr/share/zestora first and falls back to the program's own folder.
 */
#include "app/App.h"

namespace zestora {

AppOptions App::DefaultOptions() {
    namespace fs = std::filesystem;
    // With an error code these calls report failure as an empty path or false, where they would
    // otherwise throw.
    std::error_code ignored;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path installed = programDir.parent_path() / "share" / "zestora";

    AppOptions options;
    if (fs::is_directory(installed / "assets", ignored)) {
        options.engine.assetDirs = {installed / "assets"};
        options.engine.bakedDir = installed / "baked";
    } else {
        // The build links the source assets into its own folder.
        options.engine.assetDirs = {programDir / "assets"};
        options.engine.bakedDir = programDir / "baked";
    }
    return options;
}

}  // namespace zestora
