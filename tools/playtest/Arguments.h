// Reads a subcommand's options. A value of the wrong kind throws, with a message for the user.
#pragma once

#include "playtest/Subcommand.h"

namespace zestora {

int PositiveNumber(const Subcommand::Arguments& arguments, const std::string& option);
std::string OneOf(const Subcommand::Arguments& arguments, const std::string& option,
                  const std::vector<std::string>& words);

// "--jobs": one process for each core unless told otherwise.
Subcommand::Option JobsOption();

}  // namespace zestora
