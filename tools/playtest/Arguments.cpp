/*
 * Checks option values as they are taken out of the parsed arguments, and names the option in the
 * error, so that a subcommand can use the result without a test of its own.
 */
#include "playtest/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "foundation/config/TextParts.h"

namespace zestora {

int PositiveNumber(const Subcommand::Arguments& arguments, const std::string& option) {
    // Text that is no number becomes 0 and fails the same test as "0" or "-3".
    const int number = ParseInt(arguments.at(option)).value_or(0);
    if (number <= 0) throw std::runtime_error(option + " takes a number from 1 up");
    return number;
}

std::string OneOf(const Subcommand::Arguments& arguments, const std::string& option,
                  const std::vector<std::string>& words) {
    const std::string& word = arguments.at(option);
    if (std::ranges::count(words, word) == 0) {
        throw std::runtime_error(fmt::format("{} takes one of: {}", option, fmt::join(words, ", ")));
    }
    return word;
}

// hardware_concurrency may return 0 when the count is unknown; the default is then "1".
Subcommand::Option JobsOption() {
    return {"--jobs", "How many processes play at once",
            std::to_string(std::max(1u, std::thread::hardware_concurrency()))};
}

}  // namespace zestora
