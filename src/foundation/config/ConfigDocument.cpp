/*
 * Tries the remote text of a document first and its packaged file second, stopping at the first
 * that parses.
 */
#include "foundation/config/ConfigDocument.h"

#include "engine/core/Resources.h"

namespace zestora {

ConfigDocument ConfigDocument::Packaged(std::string resource) { return {{}, {}, std::move(resource)}; }

void ConfigDocument::ReadFirstSound(const std::function<void(std::string_view)>& parse) const {
    // Only a RecordError counts as a faulty copy; any other exception passes on to the caller.
    const auto isSound = [&parse](std::string_view text, const std::string& source) {
        try {
            parse(text);
            return true;
        } catch (const RecordError& error) {
            LogRecordError(source, error);
            return false;
        }
    };
    if (!remoteText.empty() && isSound(remoteText, "Remote " + key)) return;
    const std::string path = "config/" + resource + ".json";
    // If this copy is missing or faulty too, the record in Read stays empty.
    if (const auto text = Resources::Read(path)) isSound(*text, path);
}

}  // namespace zestora
