// Runs tasks side by side, each in a process of its own, since a process holds only one game.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/Record.h"

namespace zestora {

// The answers of tasks 0 to `count` - 1, of which `jobs` run at a time. No game may be running in this process.
// A task that throws or crashes makes this throw, with `describe` to say which it was.
std::vector<std::string> RunWorkers(int count, int jobs, const std::function<std::string(int)>& task,
                                    const std::function<std::string(int)>& describe);

// The same for tasks that answer with a record.
template <class Task>
auto InParallel(int count, int jobs, const Task& task, const std::function<std::string(int)>& describe) {
    using Answer = decltype(task(0));
    std::vector<Answer> answers;
    for (const std::string& text : RunWorkers(
             count, jobs, [&](int index) { return ToJson(task(index)); }, describe)) {
        answers.push_back(FromJson<Answer>(text));
    }
    return answers;
}

}  // namespace zestora
