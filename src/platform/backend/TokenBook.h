// The stand-in's tokens of one kind. A token is a user id, a dot and a random secret. Only digests are stored, and
// only the newest few of each user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zestora {

// The same name, in any case, is the same user.
std::string UserIdOfName(std::string name);

class TokenBook {
public:
    explicit TokenBook(std::filesystem::path ownFolder) : folder(std::move(ownFolder)) {}

    // Nothing when it could not be recorded.
    std::optional<std::string> Issue(const std::string& userId) const;
    // Nothing for a token that this book did not issue.
    std::optional<std::string> OwnerOf(const std::string& token) const;

private:
    std::filesystem::path FileOf(const std::string& userId) const;
    std::vector<std::string> DigestsOf(const std::string& userId) const;

    std::filesystem::path folder;
};

}  // namespace zestora
