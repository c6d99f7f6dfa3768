#pragma once
// Project passwords are never kept in plain text: a project stores a salted
// SHA-256 digest, "SHA256$" + 32 hex digits of salt + "$" + 64 hex digits.
// Files written before the digest existed hold the password itself; such a
// stored text still checks against the password it is.
#include <string>
#include <string_view>

namespace kvld {

// The stored form of Password under a fresh random salt; empty for an empty
// password. Raises kvld::Exception when the system gives no randomness.
std::string MakePasswordDigest(std::string_view Password);

// True for a text of exactly the digest form.
bool IsPasswordDigest(std::string_view Stored);

// Whether Password is the one Stored stands for: the digest form is checked by
// its salt, any other text (an old plain password) by comparison. An empty
// stored text accepts only the empty password.
bool PasswordMatches(std::string_view Stored, std::string_view Password);

} // namespace kvld
