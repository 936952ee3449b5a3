/*
 * Passes calls on to the disk below and, beside it, models the files under one folder twice: as a
 * running system sees them and as they would survive a power cut. A call first asks the cue, then
 * learns how its path stood, then runs for real, and changes the model only on success. Names
 * point at numbered inodes that hold both current and synced bytes, so names and bytes come to
 * last separately. While recording, each change adds a moment of three pictures, and Restore can
 * put such a picture back on the real disk.
 */
#include "tests/support/TestDisk.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/Resources.h"

namespace zestora {
namespace {

namespace fs = std::filesystem;

const char* Verb(TestDisk::Call call) {
    switch (call) {
        case TestDisk::Call::Read: return "read";
        case TestDisk::Call::Write: return "write";
        case TestDisk::Call::Sync: return "sync";
        case TestDisk::Call::Rename: return "rename onto";
        case TestDisk::Call::Remove: return "remove";
        case TestDisk::Call::MakeFolders: return "make folders";
    }
    return "";
}

// A bare name such as "a" sits right in the watched folder, which is taken to be there. For "a/b"
// the files must already hold "a" as a folder, so callers fill them in order, parents first.
bool IsFolderIn(const TestDisk::Files& files, const fs::path& name) {
    if (!name.has_parent_path()) return true;
    const auto parent = files.find(name.parent_path());
    return parent != files.end() && parent->second && parent->second->isFolder;
}

}  // namespace

// The disk in use is remembered before this one takes over and is put back at the end, so nested
// test disks have to go in reverse order.
TestDisk::TestDisk(fs::path underFolder) : folder(std::move(underFolder)), below(Disk::Current()) { Disk::Use(this); }

TestDisk::~TestDisk() { Disk::Use(&below); }

TestDisk::Cue TestDisk::FailOnce(Call call, fs::path file, int error) {
    // The flag lives inside the returned cue, so each copy of it counts for itself. Paths are
    // compared as they are written, without normalizing.
    return [call, file = std::move(file), error, isDone = false](Call made, const fs::path& on) mutable {
        if (isDone || made != call || on != file) return 0;
        isDone = true;
        return error;
    };
}

std::vector<TestDisk::Moment> TestDisk::TakeMoments() {
    isRecording = false;
    return std::exchange(moments, {});
}

std::optional<fs::path> TestDisk::NameOf(const fs::path& path) const {
    // Works on the text of the paths, so the file need not exist. Under /tmp/d, the path
    // /tmp/d/a/../b gives "b", /tmp/d itself gives the empty name, and /tmp/e gives "../e", which
    // lies outside.
    const fs::path name = path.lexically_normal().lexically_relative(folder.lexically_normal());
    if (name.empty() || *name.begin() == "..") return std::nullopt;
    return name == "." ? fs::path() : name;
}

// Has to run before a call changes the disk, because what it finds is kept as the path's first
// state and taken as lasting already. What is neither a regular file nor a folder, a symbolic link
// included, counts as not there.
void TestDisk::Meet(const fs::path& name) {
    if (name.empty() || met.contains(name)) return;
    Meet(name.parent_path());
    const fs::path path = folder / name;
    std::error_code ignored;
    const fs::file_status status = fs::symlink_status(path, ignored);
    std::optional<Entry> entry;
    if (fs::is_directory(status)) entry = Entry{.isFolder = true};
    if (fs::is_regular_file(status)) entry = Entry{.bytes = Resources::ReadFile(path).value_or("")};
    met[name] = entry;
    if (!entry) return;
    // A folder has no inode; its 0 is never looked up.
    const Node node{entry->isFolder, entry->isFolder ? 0 : NewInode(entry->bytes, entry->bytes)};
    live[name] = node;
    lasting[name] = node;
}

std::size_t TestDisk::NewInode(std::string bytes, std::string lastingBytes) {
    inodes.push_back({std::move(bytes), std::move(lastingBytes)});
    return inodes.size() - 1;
}

// A path lasts only where the folders above it last too. Parents sort before their children.
TestDisk::Files TestDisk::Picture(const Tree& tree,
                                  const std::function<const std::string&(std::size_t)>& bytesOf) const {
    Files files;
    // Goes through the met names rather than the tree, so that a path that is gone shows up as
    // nothing instead of being left out.
    for (const auto& [name, firstMet] : met) {
        const auto node = tree.find(name);
        if (node == tree.end() || !IsFolderIn(files, name)) {
            files[name] = std::nullopt;
        } else if (node->second.isFolder) {
            files[name] = Entry{.isFolder = true};
        } else {
            files[name] = Entry{.bytes = bytesOf(node->second.inode)};
        }
    }
    return files;
}

TestDisk::Made TestDisk::Make(Call call, const fs::path& file, const std::function<int()>& onMachine) {
    // A cued error returns before the disk below is touched, and without a name, so the callers
    // leave the model as it was.
    if (const int error = cue ? cue(call, file) : 0; error != 0) return {error, std::nullopt};
    const std::optional<fs::path> name = NameOf(file);
    if (name) Meet(*name);
    const int error = onMachine();
    return {error, error == 0 ? name : std::nullopt};
}

int TestDisk::Recorded(Call call, const fs::path& name, const std::vector<fs::path>& changed,
                       std::optional<std::size_t> written) {
    if (!isRecording) return 0;
    // Takes over only the entries this call changed. After "x.tmp" is written and renamed onto "x"
    // with no sync, this picture has "x" with no bytes, while the live one has it in full.
    Tree hurried = lasting;
    for (const fs::path& entry : changed) {
        if (const auto now = live.find(entry); now != live.end()) {
            hurried[entry] = now->second;
        } else {
            hurried.erase(entry);
        }
    }
    const auto bytes = [this](std::size_t inode) -> const std::string& { return inodes[inode].bytes; };
    const auto lastingBytes = [this](std::size_t inode) -> const std::string& { return inodes[inode].lasting; };
    // When no inode was written, the comparison is false for each of them and only synced bytes
    // show.
    const auto hurriedBytes = [&](std::size_t inode) -> const std::string& {
        return inode == written ? inodes[inode].bytes : inodes[inode].lasting;
    };
    const std::string after = fmt::format("{} {}", Verb(call), name.empty() ? "." : name.string());
    moments.push_back({after, Picture(lasting, lastingBytes), Picture(hurried, hurriedBytes), Picture(live, bytes)});
    return 0;
}

// A read changes nothing, and leaves no moment.
int TestDisk::Read(const fs::path& file, std::string& bytes) {
    return Make(Call::Read, file, [&] { return below.Read(file, bytes); }).error;
}

int TestDisk::Write(const fs::path& file, std::string_view bytes) {
    const Made made = Make(Call::Write, file, [&] { return below.Write(file, bytes); });
    if (!made.name) return made.error;
    const auto node = live.find(*made.name);
    std::size_t inode = 0;
    if (node != live.end() && !node->second.isFolder) {
        inode = node->second.inode;
        // A rewrite keeps the inode but drops its synced bytes, so until the next sync a power cut
        // leaves the file empty, even if its earlier content had been synced.
        inodes[inode] = {std::string(bytes), ""};
    } else {
        inode = NewInode(std::string(bytes), "");
        live[*made.name] = {false, inode};
    }
    return Recorded(Call::Write, *made.name, {*made.name}, inode);
}

int TestDisk::Sync(const fs::path& fileOrFolder) {
    const Made made = Make(Call::Sync, fileOrFolder, [&] { return below.Sync(fileOrFolder); });
    if (!made.name) return made.error;
    const fs::path& name = *made.name;
    const auto node = live.find(name);
    // Syncing a file makes its bytes last, but not its name, which waits for a sync of the folder
    // it is in.
    if (!name.empty() && node != live.end() && !node->second.isFolder) {
        Inode& inode = inodes[node->second.inode];
        inode.lasting = inode.bytes;
        return Recorded(Call::Sync, name, {});
    }
    // Syncing a folder settles its direct children alone: "a" covers "a/b", but neither "a/b/c"
    // nor "a" itself. The met names are walked because a removed child is no longer in the live
    // tree and still has to leave the lasting one.
    for (const auto& [entry, firstMet] : met) {
        if (entry.parent_path() != name) continue;
        if (const auto now = live.find(entry); now != live.end()) {
            lasting[entry] = now->second;
        } else {
            lasting.erase(entry);
        }
    }
    return Recorded(Call::Sync, name, {});
}

int TestDisk::Rename(const fs::path& from, const fs::path& to) {
    const std::optional<fs::path> source = NameOf(from);
    // Make meets only the target, and after the rename the source could no longer be seen as it
    // was.
    if (source) Meet(*source);
    const Made made = Make(Call::Rename, to, [&] { return below.Rename(from, to); });
    if (made.error != 0 || (!source && !made.name)) return made.error;
    std::optional<Node> moved;
    if (const auto node = source ? live.find(*source) : live.end(); node != live.end()) {
        // The node keeps its inode, so bytes synced under the old name stay synced under the new
        // one.
        moved = node->second;
        live.erase(node);
    }
    // The file left the watched folder, so only its old entry changes.
    if (!made.name) return Recorded(Call::Rename, *source, {*source});
    // A file that comes in from outside has no node yet. It gets an inode with the bytes read back
    // from the target, none of them taken as synced.
    live[*made.name] = moved ? *moved : Node{false, NewInode(Resources::ReadFile(to).value_or(""), "")};
    std::vector<fs::path> changed{*made.name};
    if (source) changed.push_back(*source);
    return Recorded(Call::Rename, *made.name, changed);
}

int TestDisk::Remove(const fs::path& file) {
    const Made made = Make(Call::Remove, file, [&] { return below.Remove(file); });
    if (!made.name) return made.error;
    live.erase(*made.name);
    return Recorded(Call::Remove, *made.name, {*made.name});
}

int TestDisk::MakeFolders(const fs::path& folders) {
    const Made made = Make(Call::MakeFolders, folders, [&] { return below.MakeFolders(folders); });
    if (!made.name) return made.error;
    std::vector<fs::path> changed;
    fs::path above;
    for (const fs::path& part : *made.name) {
        above /= part;
        // Folders already there are left alone and not reported: with "a" in place, making "a/b/c"
        // changes "a/b" and "a/b/c".
        if (live.try_emplace(above, Node{.isFolder = true}).second) changed.push_back(above);
    }
    return Recorded(Call::MakeFolders, *made.name, changed);
}

void TestDisk::Restore(const Files& files) {
    Files wanted;
    for (const auto& [name, firstMet] : met) {
        const auto then = files.find(name);
        // A path met only after the moment is missing from its files and goes back to how it stood
        // when first met.
        const std::optional<Entry>& entry = then != files.end() ? then->second : firstMet;
        wanted[name] = IsFolderIn(wanted, name) ? entry : std::nullopt;
    }
    std::error_code ignored;
    // Goes backwards, so that children are cleared before their folders. A path that changed
    // between file and folder goes too, since neither can be made over the other.
    for (auto entry = wanted.rbegin(); entry != wanted.rend(); ++entry) {
        const fs::path path = folder / entry->first;
        if (!entry->second || entry->second->isFolder != fs::is_directory(fs::symlink_status(path, ignored))) {
            fs::remove_all(path, ignored);
        }
    }
    live.clear();
    lasting.clear();
    inodes.clear();
    // Forward order makes each folder before what lies in it. The files are written directly, so
    // restoring asks no cue and leaves no moment.
    for (const auto& [name, entry] : wanted) {
        if (!entry) continue;
        const fs::path path = folder / name;
        Node node{.isFolder = true};
        if (entry->isFolder) {
            fs::create_directory(path, ignored);
        } else {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << entry->bytes;
            node = {false, NewInode(entry->bytes, entry->bytes)};
        }
        live[name] = node;
        lasting[name] = node;
    }
}

}  // namespace zestora
