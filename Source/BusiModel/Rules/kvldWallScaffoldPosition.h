#pragma once
// A wall's quota scaffolding belongs to its position ("墙位置"): an inner wall
// is scaffolded by "定额脚手架", an outer wall by "定额外脚手架" and, on its
// inner face, "定额里脚手架". The other position's quantity is none of the
// wall's: no cut adds to it and the summaries do not list it.
#include <string_view>

namespace kvld {

// Whether the quantity is scaffolding of the other position than the wall's;
// false for any other quantity or position.
inline bool IsOtherPositionsScaffold(std::string_view Code, std::string_view Position)
{
    if (Position == "内墙")
        return Code == "定额外脚手架" || Code == "定额里脚手架";
    if (Position == "外墙")
        return Code == "定额脚手架";
    return false;
}

} // namespace kvld
