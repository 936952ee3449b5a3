// `balance`: writes a restaurant's levels and upgrade prices from its plan.
#include <iostream>

#include "playtest/Arguments.h"
#include "playtest/balance/Balancer.h"

namespace zestora {
namespace {

// Run has to come before Write, and it prints to standard output as it works. Faults do not hold
// back the writing; they only go into the report, next to the number of levels.
Report RunBalance(const DriverOptions& common, const Subcommand::Arguments& arguments) {
    Balancer balancer(common, PositiveNumber(arguments, "--restaurant"), PositiveNumber(arguments, "--jobs"));
    const std::vector<std::string> faults = balancer.Run(std::cout);
    balancer.Write();
    return Report().Add("levels", balancer.Levels().size()).AddFaults("faults", faults);
}

// RunBalance is reached only through this entry, so an option that it reads must be listed here as
// well.
const Register<Subcommand> kBalance{{"balance",
                                     "Writes a restaurant's levels and upgrade prices from its plan",
                                     {{"--restaurant", "Its number"}, JobsOption()},
                                     RunBalance}};

}  // namespace
}  // namespace zestora
