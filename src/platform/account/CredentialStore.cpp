#include "platform/account/CredentialStore.h"

#include <thread>

#include "platform/Device.h"
#include "platform/ServiceSettings.h"

namespace zestora {

void CredentialStore::Write(const std::string& key, const std::string& secret) {
    known[key] = secret;
    if (!usesKeyring) return;
    InTurn([slot = SlotOf(key), secret] {
        Keyring::Store(slot, secret);
        return secret;
    });
}

void CredentialStore::Read(const std::string& key, Done done) {
    if (!usesKeyring || known.contains(key)) return done(std::string(known[key]));
    Run(Deliver(key, InTurn([slot = SlotOf(key)] { return Keyring::Lookup(slot); }), std::move(done)));
}

// With the server in it, a token is never shown to another server than the one that gave it.
Keyring::Slot CredentialStore::SlotOf(const std::string& key) {
    return {Device::Instance().UniqueId() + '@' + ServiceSettings::Instance().Values().serverUrl, key};
}

// Calls run one after another. Their threads are detached, because an unanswered unlock prompt must not keep the game
// from quitting, and so they hold nothing but copies.
CredentialStore::Answer CredentialStore::InTurn(std::function<std::string()> call) {
    std::promise<std::string> promise;
    Answer before = std::exchange(lastCall, promise.get_future().share());
    std::thread([call = std::move(call), before = std::move(before), promise = std::move(promise)]() mutable {
        if (before.valid()) before.wait();
        promise.set_value(call());
    }).detach();
    return lastCall;
}

Task CredentialStore::Deliver(std::string key, Answer answer, Done done) {
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();
    // What was written meanwhile is newer.
    const std::string secret = known.try_emplace(key, answer.get()).first->second;
    done(secret);
}

}  // namespace zestora
