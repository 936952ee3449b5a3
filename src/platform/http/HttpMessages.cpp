#include "platform/http/HttpMessages.h"

#include <fmt/core.h>

namespace zestora {

HttpResponse HttpResponse::NoAnswer(std::string reason) {
    return {.status = HttpStatus::kNoAnswer, .transportError = std::move(reason)};
}

bool HttpResponse::Succeeded() const { return status / 100 == HttpStatus::kOk / 100; }

std::string HttpResponse::ErrorText() const {
    return status == HttpStatus::kNoAnswer ? transportError : fmt::format("HTTP error {}", status);
}

}  // namespace zestora
