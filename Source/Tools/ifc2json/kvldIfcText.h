#pragma once
// Texts of the IFC model as the exchange file carries them. The reader hands
// every text over decoded; names go out as UTF-8, while text values keep the
// "\X2\" runs in which a STEP file writes characters beyond ASCII, since the
// workbench splits annotated values at those runs.
#include <string>

namespace kvld {

std::string IfcUtf8(const std::wstring& Text);
// ASCII as it is; every run of other characters as "\X2\" + four upper-case
// hexadecimal digits per UTF-16 unit + "\X0\".
std::string IfcStepEncoded(const std::wstring& Text);

} // namespace kvld
