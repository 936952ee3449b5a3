// A server's answer as a record.
#pragma once

#include "engine/core/Log.h"
#include "platform/http/HttpMessages.h"
#include "platform/storage/Record.h"

namespace zestora {

// Nothing for a failed request or a malformed body. Either is the server's fault and not the game's, so it is logged
// (as "<what> failed: ...") without being an error. The body is never logged: it may hold a token.
template <class T>
std::optional<T> ReadAnswer(const HttpResponse& response, std::string_view what) {
    if (!response.Succeeded()) {
        Log::Info("{} failed: {}", what, response.ErrorText());
        return std::nullopt;
    }
    try {
        return FromJson<T>(response.body);
    } catch (const RecordError& error) {
        Log::Warn("{} failed: malformed answer: {}", what, error.what());
        return std::nullopt;
    }
}

}  // namespace zestora
