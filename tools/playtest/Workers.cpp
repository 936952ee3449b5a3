/*
 * Forks a child for each task, at most `jobs` at a time, and passes the answers back through files
 * named by task index in a temporary folder. The parent starts children until the limit is
 * reached, then waits for one to end and reads its file. After the first failure it starts no
 * more, but still waits for those running before it throws, so that none outlives the folder.
 */
#include "playtest/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/Resources.h"
#include "playtest/TempDir.h"

namespace zestora {
namespace {

// Leaves the answer, or the reason why there is none, in the file. It must not unwind into the parent's objects.
[[noreturn]] void Work(const std::function<std::string(int)>& task, int index, const std::filesystem::path& file) {
    std::ofstream out(file);
    bool isDone = false;
    try {
        out << task(index);
        isDone = true;
    } catch (const std::exception& error) {
        out << error.what();
    }
    // Closed before the check below, so that a write that fails on the last flush also counts as a
    // failure.
    out.close();
    // _exit does not flush stdio, so what the task printed would be lost without this.
    std::fflush(nullptr);
    _exit(isDone && out ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

std::vector<std::string> RunWorkers(int count, int jobs, const std::function<std::string(int)>& task,
                                    const std::function<std::string(int)>& describe) {
    const TempDir folder;
    const auto fileOf = [&](int index) { return folder.Path() / std::to_string(index); };
    std::vector<std::string> answers(count);
    std::map<pid_t, int> running;
    std::string failure;
    for (int next = 0; !running.empty() || (next < count && failure.empty());) {
        if (next < count && failure.empty() && std::ssize(running) < jobs) {
            // Text still in the buffers would be copied into the child and printed twice.
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) Work(task, next, fileOf(next));
            if (child < 0) failure = std::string("cannot start a process: ") + std::strerror(errno);
            if (child > 0) running[child] = next++;
            continue;
        }
        int status = 0;
        const pid_t child = wait(&status);
        // An interrupted wait gives -1, which is no key of `running`, so the loop just goes round
        // again.
        if (child < 0 && errno != EINTR) throw std::runtime_error("the worker processes are lost");
        const auto finished = running.extract(child);
        if (finished.empty()) continue;
        const int index = finished.mapped();
        // Read for a failed task too, since its file then holds the error message.
        answers[index] = Resources::ReadFile(fileOf(index)).value_or("");
        if (status != 0 && failure.empty()) {
            failure = describe(index) + ": " + (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : answers[index]);
        }
    }
    if (!failure.empty()) throw std::runtime_error(failure);
    return answers;
}

}  // namespace zestora
