#pragma once
// The hook texts and picture numbers that pillar and wall bars share: the
// hook length of a hoop or tie by its bend angle, the picture number of a
// hoop or tie by that angle, and the picture number of a plain bar with its
// end hooks.
#include <string>
#include <string_view>

namespace kvld {

// A seismic bar bent at "135°" whose diameter is below 7.5 mm takes
// "(75+1.9*" + DiameterVariable + ")"; any other bar the rules' hook text
// (family 6) for the angle and the seismic flag.
std::string HookLengthText(std::string_view Angle, bool Seismic, std::string_view Diameter,
                           std::string_view DiameterVariable);

// The picture number of a "箍筋" or "拉筋" bent at the angle setting (its "°"
// dropped); "undefined" when the angle is no number.
std::string HookPictureNumber(std::string_view Kind, std::string_view AngleSetting);

// A plain bar's picture number with its hooks: "0004" becomes "0102", any
// other the second digit raised by 2; an empty number, or one whose second
// character is no digit, stays.
std::string HookedPicture(const std::string& Picture);

} // namespace kvld
