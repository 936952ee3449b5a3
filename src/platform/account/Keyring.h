// The system's credential store, through libsecret, which is loaded on first use. Each call may wait for as long as
// the user takes to unlock the keyring: keep them off the main thread.
#pragma once

#include <string>

namespace zestora::Keyring {

struct Slot {
    std::string owner;  // tells installations apart
    std::string key;
};

// Empty when there is no such secret, or no credential store.
std::string Lookup(const Slot& slot);
// An empty secret removes the entry. False when there is no credential store or it refused.
bool Store(const Slot& slot, const std::string& secret);

}  // namespace zestora::Keyring
