/*
 * Looks up, stores and clears secrets through libsecret functions that are found by name at run
 * time, so the program can start without the library. Lookup and Store both go through Bind and
 * give up with an empty or false result when a function is missing. They share one schema, whose
 * attributes, owner and key, pick out the entry.
 */
#include "platform/account/Keyring.h"

#include <dlfcn.h>
#include <libsecret/secret.h>

namespace zestora::Keyring {
namespace {

constexpr const char* kOwner = "owner";
constexpr const char* kKey = "key";
constexpr const char* kLabel = "Zestora sign-in";

const SecretSchema kSchema{"com.pellix.zestora",
                           SECRET_SCHEMA_NONE,
                           {{kOwner, SECRET_SCHEMA_ATTRIBUTE_STRING}, {kKey, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// Null when the library is not installed.
template <class Function>
Function* Bind(const char* name) {
    // Loaded at the first call for each function type and never closed, because the bound
    // functions live in the library.
    static void* const library = dlopen("libsecret-1.so.0", RTLD_LAZY);
    return library ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

#define ZESTORA_LIBSECRET(function) Bind<decltype(function)>(#function)

}  // namespace

std::string Lookup(const Slot& slot) {
    const auto lookup = ZESTORA_LIBSECRET(secret_password_lookup_sync);
    const auto release = ZESTORA_LIBSECRET(secret_password_free);
    if (!lookup || !release) return {};
    // The attributes go as a variadic list of names and values that the last null ends; the names
    // must be those in kSchema.
    char* found = lookup(&kSchema, nullptr, nullptr, kOwner, slot.owner.c_str(), kKey, slot.key.c_str(), nullptr);
    std::string secret = found ? found : "";
    release(found);
    return secret;
}

bool Store(const Slot& slot, const std::string& secret) {
    const auto store = ZESTORA_LIBSECRET(secret_password_store_sync);
    const auto clear = ZESTORA_LIBSECRET(secret_password_clear_sync);
    if (!store || !clear) return false;
    const char* owner = slot.owner.c_str();
    const char* key = slot.key.c_str();
    if (secret.empty()) return clear(&kSchema, nullptr, nullptr, kOwner, owner, kKey, key, nullptr);
    return store(&kSchema, SECRET_COLLECTION_DEFAULT, kLabel, secret.c_str(), nullptr, nullptr, kOwner, owner, kKey,
                 key, nullptr);
}

}  // namespace zestora::Keyring
