#pragma once
// The definition steel item that a beam definition's bar notation fills: count,
// grade and diameter of the notation, and the length over the beam.
#include <string_view>

class TCaBaseSteel;
class TCaBaseSteelList;
class TObject;

namespace kvld {

// The cover of a definition's bars.
inline constexpr std::string_view kDefinitionCover = "[构件!保护层厚度]";

struct TGirderDefinitionBars {
    std::string_view Count;
    std::string_view Grade;
    std::string_view Diameter;
};

// The item of that code in the definition steel list Items (added when
// missing, with OrgCode as its original code, Code when empty) with the bars,
// EmptyPicture when it has no picture, and the cover parameter "保护层";
// nullptr when Items is no definition steel list.
TCaBaseSteel* AddGirderDefinitionBars(TObject* Items, std::string_view Code, const TGirderDefinitionBars& Bars,
                                      std::string_view EmptyPicture, std::string_view OrgCode = {});

// The item of that code in the definition steel list Items (added when
// missing) takes the bars, picture "2002" when it has none, the length formula
// and the cover parameter "保护层"; with DiameterParam also the parameter "d".
// False when Items is no definition steel list.
bool FillGirderDefinitionItem(TObject* Items, std::string_view Code, const TGirderDefinitionBars& Bars,
                              std::string_view Formula, bool DiameterParam);

// The tie item "拉筋" of a definition that has side bars ("侧面构造筋", else
// "侧面受扭筋", else "侧面纵筋") and hoops ("箍筋", else "外侧箍筋"): the
// grade and diameter, twice the hoop item's spacings, its count and length
// over the beam, picture "2002" when it has none and the cover parameter;
// nullptr (nothing added) without side bars or hoops.
TCaBaseSteel* FillDefinitionTie(TCaBaseSteelList& Items, std::string_view Grade, std::string_view Diameter);

// The length formula of a bar over the beam with hooks at both ends, as the
// support-bar and erection-bar items carry it.
inline constexpr std::string_view kBeamLengthFormula = "[构件!梁长]*1000+30*[d]-2*[bhc]";

} // namespace kvld
