#pragma once
// A compiled regular expression (PCRE2, UTF-8 texts) for the small patterns the
// statistics check names and codes with.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kvld {

class TRegexMatch {
public:
    // Raises an assertion failure when the pattern does not compile.
    explicit TRegexMatch(std::string_view Pattern);
    ~TRegexMatch();
    TRegexMatch(const TRegexMatch&) = delete;
    TRegexMatch& operator=(const TRegexMatch&) = delete;

    // The first match in Text; empty when there is none.
    std::string FirstMatch(std::string_view Text) const;
    bool Matches(std::string_view Text) const;

private:
    // The bounds of the first match in bytes; false when there is none.
    bool Find(std::string_view Text, std::size_t& Begin, std::size_t& End) const;

    struct TCode;
    std::unique_ptr<TCode> FCode;
};

} // namespace kvld
