#include "Forms/Summaries/kvldSortTitle.h"

namespace kvld {

std::string StripSortMark(std::string_view Title, std::string_view& Mark)
{
    Mark = {};
    for (std::string_view mark : {kSortAscending, kSortDescending})
        if (Title.ends_with(mark)) {
            Mark = mark;
            return std::string(Title.substr(0, Title.size() - mark.size()));
        }
    return std::string(Title);
}

std::string StripSortMark(std::string_view Title)
{
    std::string_view mark;
    return StripSortMark(Title, mark);
}

bool NextSortDirection(std::string& Title, int Kind)
{
    std::string_view mark;
    const std::string plain = StripSortMark(Title, mark);
    const bool descending = mark == kSortDescending ? Kind == 2 : Kind != 1;
    Title = plain + std::string(descending ? kSortDescending : kSortAscending);
    return descending;
}

} // namespace kvld
