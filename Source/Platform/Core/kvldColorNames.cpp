#include "Platform/Core/kvldColorNames.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <array>
#include <cstdio>
#include <utility>

namespace kvld {

namespace {

using TNamedValue = std::pair<std::int32_t, const char*>;

constexpr std::int32_t Sys(int Index) { return static_cast<std::int32_t>(0xFF000000U) | Index; }

// The named colours: the standard ones, then the system colours (negative values
// naming a desktop colour by their low byte).
constexpr std::array<TNamedValue, 52> kColors{{
    {0x000000, "clBlack"},  {0x000080, "clMaroon"}, {0x008000, "clGreen"},      {0x008080, "clOlive"},
    {0x800000, "clNavy"},   {0x800080, "clPurple"}, {0x808000, "clTeal"},       {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"}, {0x0000FF, "clRed"},    {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},   {0xFF00FF, "clFuchsia"}, {0xFFFF00, "clAqua"},      {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
    {0x1FFFFFFF, "clNone"}, {0x20000000, "clDefault"},
    {Sys(0), "clScrollBar"}, {Sys(1), "clBackground"}, {Sys(2), "clActiveCaption"},
    {Sys(3), "clInactiveCaption"}, {Sys(4), "clMenu"}, {Sys(5), "clWindow"}, {Sys(6), "clWindowFrame"},
    {Sys(7), "clMenuText"}, {Sys(8), "clWindowText"}, {Sys(9), "clCaptionText"},
    {Sys(10), "clActiveBorder"}, {Sys(11), "clInactiveBorder"}, {Sys(12), "clAppWorkSpace"},
    {Sys(13), "clHighlight"}, {Sys(14), "clHighlightText"}, {Sys(15), "clBtnFace"},
    {Sys(16), "clBtnShadow"}, {Sys(17), "clGrayText"}, {Sys(18), "clBtnText"},
    {Sys(19), "clInactiveCaptionText"}, {Sys(20), "clBtnHighlight"}, {Sys(21), "cl3DDkShadow"},
    {Sys(22), "cl3DLight"}, {Sys(23), "clInfoText"}, {Sys(24), "clInfoBk"}, {Sys(26), "clHotLight"},
    {Sys(27), "clGradientActiveCaption"}, {Sys(28), "clGradientInactiveCaption"},
    {Sys(29), "clMenuHighlight"}, {Sys(30), "clMenuBar"},
}};

constexpr std::array<TNamedValue, 22> kCursors{{
    {0, "crDefault"},     {-1, "crNone"},      {-2, "crArrow"},     {-3, "crCross"},     {-4, "crIBeam"},
    {-6, "crSizeNESW"},   {-7, "crSizeNS"},    {-8, "crSizeNWSE"},  {-9, "crSizeWE"},    {-10, "crUpArrow"},
    {-11, "crHourGlass"}, {-12, "crDrag"},     {-13, "crNoDrop"},   {-14, "crHSplit"},   {-15, "crVSplit"},
    {-16, "crMultiDrag"}, {-17, "crSQLWait"},  {-18, "crNo"},       {-19, "crAppStart"}, {-20, "crHelp"},
    {-21, "crHandPoint"}, {-22, "crSizeAll"},
}};

template <std::size_t N> const char* NameOf(const std::array<TNamedValue, N>& Table, std::int32_t Value)
{
    for (const auto& [v, name] : Table)
        if (v == Value)
            return name;
    return nullptr;
}

} // namespace

std::string ColorToString(std::int32_t Color)
{
    if (const char* name = NameOf(kColors, Color))
        return name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(Color));
    return buf;
}

bool ColorByName(std::string_view Name, std::int32_t& Color)
{
    for (const auto& [value, text] : kColors)
        if (SameText(Name, text)) {
            Color = value;
            return true;
        }
    return false;
}

std::string CursorToString(std::int32_t Cursor)
{
    if (const char* name = NameOf(kCursors, Cursor))
        return name;
    return std::to_string(Cursor);
}

} // namespace kvld
