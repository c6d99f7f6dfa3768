#pragma once
// The picture numbers that pillar and wall bars share: the picture number
// of a hoop or tie by its bend angle, and the picture number of a plain bar
// with its end hooks.
#include <string>
#include <string_view>

namespace kvld {

// The picture number of a "箍筋" or "拉筋" bent at the angle setting (its "°"
// dropped); "undefined" when the angle is no number.
std::string HookPictureNumber(std::string_view Kind, std::string_view AngleSetting);

// A plain bar's picture number with its hooks: "0004" becomes "0102", any
// other the second digit raised by 2; an empty number, or one whose second
// character is no digit, stays.
std::string HookedPicture(const std::string& Picture);

} // namespace kvld
