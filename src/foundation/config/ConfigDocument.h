// A configuration document in its two copies. The remote one wins when it is there and sound; otherwise the
// packaged one is read, so that nothing a server sends can leave the game without its tables.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/Record.h"

namespace zestora {

struct ConfigDocument {
    std::string key;         // in the remote configuration
    std::string remoteText;  // empty when there is no remote value
    std::string resource;    // assets/config/<resource>.json

    // A document that has no remote copy.
    static ConfigDocument Packaged(std::string resource);

    // Nothing when neither copy exists or can be read; a faulty copy is logged. `check` may demand more of the
    // record than its own Validate() does, by calling Require().
    template <class T>
    std::optional<T> Read(const std::function<void(const T&)>& check = {}) const {
        std::optional<T> record;
        ReadFirstSound([&](std::string_view text) {
            T candidate = FromJson<T>(text);
            if (check) check(candidate);
            record = std::move(candidate);
        });
        return record;
    }

private:
    void ReadFirstSound(const std::function<void(std::string_view)>& parse) const;
};

}  // namespace zestora
