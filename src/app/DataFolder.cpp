/*
 * Claims one folder for one running game with an advisory lock on a file named "lock" inside it.
 * The lock lives as long as the DataFolder object, and each failure becomes a DataFolderError
 * whose text is composed by Describe.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/storage/Files.h"

namespace zestora {
namespace {

using Reason = DataFolderError::Reason;

std::string Describe(Reason reason, const std::filesystem::path& folder, const std::string& detail) {
    if (reason == Reason::NoHome) return "HOME is not set: name a data folder with --data-dir";
    const std::string why = reason == Reason::Taken ? "another Zestora is running on it" : detail;
    return fmt::format("cannot use the data folder {}: {}", folder.string(), why);
}

}  // namespace

DataFolderError::DataFolderError(Reason why, const std::filesystem::path& where, const std::string& systemText)
    : std::runtime_error(Describe(why, where, systemText)), reason(why), folder(where), detail(systemText) {}

DataFolder::DataFolder(const std::filesystem::path& folder) {
    const auto unusable = [&](const std::string& detail) { return DataFolderError(Reason::Unusable, folder, detail); };
    // Made as every folder of the save is, so that the first save makes it last.
    if (const int error = MakeFolders(folder); error != 0) throw unusable(std::strerror(error));
    // Execute permission on a folder is what lets files inside it be opened by name.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) throw unusable(std::strerror(errno));
    // O_CLOEXEC keeps the descriptor, and with it the lock, from passing to a program that the
    // game starts and that may outlive it.
    lock = open((folder / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock < 0) throw unusable(std::strerror(errno));
    // Two games would each write their own idea of the save over the other's.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(lock);
        throw DataFolderError(Reason::Taken, folder);
    }
}

// Closing releases the lock, as does the end of the process, so the file left behind blocks
// nobody.
DataFolder::~DataFolder() { close(lock); }

// A relative XDG_DATA_HOME is ignored: with "data" there and HOME=/home/cook the result is
// /home/cook/.local/share/zestora.
std::filesystem::path DataFolder::Standard() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "zestora";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw DataFolderError(Reason::NoHome, {});
    return std::filesystem::path(home) / ".local/share/zestora";
}

}  // namespace zestora
