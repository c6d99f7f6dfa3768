#pragma once
// The system's stored key codes (the virtual key in the low byte of a shortcut
// code) against Qt's keys: letters and digits are their upper-case character,
// the function keys count from 0x70, and a few named keys keep their codes.
#include <cstdint>

namespace kvld {

// Qt's key of a virtual key code; 0 (Qt::Key_unknown is never answered) for
// a code without one.
int QtKeyOfVirtualKey(std::uint8_t VirtualKey);
// Whether the Qt key is the virtual key of the shortcut code's low byte; a
// shortcut code 0 (no key) matches nothing.
bool IsShortcutKey(int QtKey, std::uint16_t ShortCut);

} // namespace kvld
