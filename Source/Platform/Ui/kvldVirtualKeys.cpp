#include "Platform/Ui/kvldVirtualKeys.h"

#include <Qt>

#include <array>
#include <utility>

namespace kvld {

int QtKeyOfVirtualKey(std::uint8_t VirtualKey)
{
    if ((VirtualKey >= '0' && VirtualKey <= '9') || (VirtualKey >= 'A' && VirtualKey <= 'Z'))
        return VirtualKey;  // Qt's keys of letters and digits are their codes
    if (VirtualKey >= 0x70 && VirtualKey <= 0x87)
        return Qt::Key_F1 + (VirtualKey - 0x70);
    static constexpr std::array<std::pair<std::uint8_t, int>, 17> kNamed{{
        {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},     {0x0D, Qt::Key_Return},  {0x10, Qt::Key_Shift},
        {0x11, Qt::Key_Control},   {0x12, Qt::Key_Alt},     {0x1B, Qt::Key_Escape},  {0x20, Qt::Key_Space},
        {0x21, Qt::Key_PageUp},    {0x22, Qt::Key_PageDown}, {0x23, Qt::Key_End},    {0x24, Qt::Key_Home},
        {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},      {0x27, Qt::Key_Right},   {0x28, Qt::Key_Down},
        {0x2E, Qt::Key_Delete},
    }};
    for (const auto& [code, key] : kNamed)
        if (code == VirtualKey)
            return key;
    return 0;
}

bool IsShortcutKey(int QtKey, std::uint16_t ShortCut)
{
    const int key = QtKeyOfVirtualKey(static_cast<std::uint8_t>(ShortCut & 0xFF));
    return key != 0 && key == QtKey;
}

} // namespace kvld
