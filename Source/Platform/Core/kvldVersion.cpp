#include "Platform/Core/kvldVersion.h"

#include <algorithm>

namespace kvld {

namespace {

// Takes the next field off the text (and its "." separator).
std::string_view NextField(std::string_view& text)
{
    const auto dot = text.find('.');
    const auto field = text.substr(0, dot);
    text.remove_prefix(dot == std::string_view::npos ? text.size() : dot + 1);
    return field;
}

int Sign(int v) { return (v > 0) - (v < 0); }

int CompareField(std::string_view a, std::string_view b)
{
    auto digits = [](std::string_view f) { return f.substr(0, std::min(f.size(), f.find_first_not_of("0123456789"))); };
    auto da = digits(a);
    auto db = digits(b);
    const auto rest_a = a.substr(da.size());
    const auto rest_b = b.substr(db.size());
    da.remove_prefix(std::min(da.size(), da.find_first_not_of('0')));
    db.remove_prefix(std::min(db.size(), db.find_first_not_of('0')));
    if (da.size() != db.size())
        return da.size() < db.size() ? -1 : 1;
    if (const int c = da.compare(db))
        return Sign(c);
    return Sign(rest_a.compare(rest_b));
}

} // namespace

int CompareVersion(std::string_view a, std::string_view b)
{
    while (!a.empty() || !b.empty()) {
        if (const int c = CompareField(NextField(a), NextField(b)))
            return c;
    }
    return 0;
}

} // namespace kvld
