// Secrets by key. They go to the system's keyring and never to a file of the game; where there is no keyring they
// last for the run. No call waits for the keyring.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "platform/account/Keyring.h"

namespace zestora {

class CredentialStore : public Component, public Singleton<CredentialStore> {
public:
    using Done = std::function<void(const std::string& secret)>;

    explicit CredentialStore(bool mayUseKeyring) : usesKeyring(mayUseKeyring) {}

    void Write(const std::string& key, const std::string& secret);
    void Erase(const std::string& key) { Write(key, {}); }
    // Calls back on the main thread, at once when the answer is known; the secret is empty when there is none.
    void Read(const std::string& key, Done done);

private:
    using Answer = std::shared_future<std::string>;

    static Keyring::Slot SlotOf(const std::string& key);
    Answer InTurn(std::function<std::string()> call);
    Task Deliver(std::string key, Answer answer, Done done);

    bool usesKeyring;
    std::map<std::string, std::string> known;
    Answer lastCall;
};

}  // namespace zestora
