/*
 * Compiles a pattern once with PCRE2 and runs every search through Find, which both public
 * questions share; match data is made anew for each search.
 */
#include "BusiModel/Statistics/kvldRegexMatch.h"

#include "Platform/Core/kvldErrors.h"

// Must precede the include: pcre2.h picks its byte-wide functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace kvld {

struct TRegexMatch::TCode {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> FCode{nullptr, &pcre2_code_free};
};

TRegexMatch::TRegexMatch(std::string_view Pattern) : FCode(std::make_unique<TCode>())
{
    int error = 0;
    PCRE2_SIZE offset = 0;
    FCode->FCode.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Pattern.data()), Pattern.size(), PCRE2_UTF,
                                     &error, &offset, nullptr));
    Assert(FCode->FCode != nullptr, "正则表达式无法编译");
}

TRegexMatch::~TRegexMatch() = default;

bool TRegexMatch::Find(std::string_view Text, std::size_t& Begin, std::size_t& End) const
{
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(FCode->FCode.get(), nullptr), &pcre2_match_data_free);
    // Negative means no match or an error, such as text that is not valid UTF-8.
    if (!match || pcre2_match(FCode->FCode.get(), reinterpret_cast<PCRE2_SPTR>(Text.data()), Text.size(), 0, 0,
                              match.get(), nullptr) < 0)
        return false;
    const PCRE2_SIZE* range = pcre2_get_ovector_pointer(match.get());
    Begin = range[0];
    End = range[1];
    return true;
}

std::string TRegexMatch::FirstMatch(std::string_view Text) const
{
    std::size_t begin = 0;
    std::size_t end = 0;
    // For [0-9]+ in ab12 the bounds are 2 and 4, giving 12; a match of no length also gives empty
    // text, though Matches says true.
    return Find(Text, begin, end) ? std::string(Text.substr(begin, end - begin)) : std::string();
}

bool TRegexMatch::Matches(std::string_view Text) const
{
    std::size_t begin = 0;
    std::size_t end = 0;
    return Find(Text, begin, end);
}

} // namespace kvld
