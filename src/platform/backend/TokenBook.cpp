/*
 * Issues tokens and recognises them by their digests, kept in one JSON file per user. Nothing is
 * cached, so tokens outlast a restart and each check reads the file. Issue reads, changes and
 * rewrites that file without a lock of its own, so calls for the same user must not overlap.
 */
#include "platform/backend/TokenBook.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Resources.h"
#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace zestora {
namespace {

constexpr std::size_t kUserIdLength = 28;
constexpr std::size_t kTokensPerUser = 32;

using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string Digest(std::string_view text) {
    Bytes digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return Hex(digest);
}

// OwnerOf checks this before it makes a file name of text taken from a token; hex digits cannot
// form a path.
bool IsUserId(std::string_view text) {
    return text.size() == kUserIdLength && std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

std::string UserIdOfName(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Keeps 28 of the digest's 64 hex digits, the length that IsUserId demands.
    return Digest(name).substr(0, kUserIdLength);
}

std::optional<std::string> TokenBook::Issue(const std::string& userId) const {
    Bytes secret{};
    if (RAND_bytes(secret.data(), secret.size()) != 1) return std::nullopt;
    const std::string token = userId + '.' + Hex(secret);
    std::vector<std::string> digests = DigestsOf(userId);
    // The newest digest goes first, so the resize drops the oldest: a user's 33rd token ends the
    // first one.
    digests.insert(digests.begin(), Digest(token));
    digests.resize(std::min(digests.size(), kTokensPerUser));
    if (!WriteFileAtomically(FileOf(userId), ToJson(digests))) return std::nullopt;
    return token;
}

std::optional<std::string> TokenBook::OwnerOf(const std::string& token) const {
    // Without a dot the whole text is taken as the user id. An issued token for a 28-digit id has
    // 93 characters: the id, the dot and 64 hex digits.
    const std::string userId = token.substr(0, token.find('.'));
    if (!IsUserId(userId) || std::ranges::count(DigestsOf(userId), Digest(token)) == 0) return std::nullopt;
    return userId;
}

std::filesystem::path TokenBook::FileOf(const std::string& userId) const { return folder / (userId + ".json"); }

std::vector<std::string> TokenBook::DigestsOf(const std::string& userId) const {
    using Digests = std::vector<std::string>;
    const std::filesystem::path file = FileOf(userId);
    // A missing file and one that does not parse both give an empty list, so no token of that user
    // is recognised.
    return ParseRecord<Digests>(Resources::ReadFile(file).value_or("[]"), file.string()).value_or(Digests());
}

}  // namespace zestora
