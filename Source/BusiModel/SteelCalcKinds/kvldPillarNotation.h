#pragma once
// What the pillar notation analysers read of a pillar: its steel parameters,
// its type, its section's layout and where it is drawn, the split of its long-bar and
// hoop notations, and the bars they add to a steel list.
#include "BusiModel/Steel/unCaSteelComponentIntf.h"

#include <string>
#include <string_view>
#include <vector>

class TCaBaseCompSteel;
class TCaBaseSingleSteelList;
class TCaCompSteelParamList;
class TObject;

namespace kvld {

struct TClassInfo;

// The section's steel parameters of a component; nullptr without them.
TCaCompSteelParamList* PillarSteelParams(TObject* Component);
// The expression of a steel parameter; empty without it.
std::string PillarSteelParam(TObject* Component, std::string_view Code);
// "柱类型"; "边柱" when the section has no such parameter.
std::string PillarType(TObject* Component);
// The drawn component's insertion point; (0, 0) without one.
void PillarInsertPoint(TObject* Component, double& X, double& Y);
// The section's layout kind (0 notation, 1 drawn); -1 without a section.
int PillarLayoutKind(TObject* Component);
// The bars come from the drawn section layout: layout kind 1, or a
// "截面形式" parameter other than "矩形".
bool IsDrawnPillarSection(TObject* Component);
// The long bars placed in the section layout of the component's sheet
// component, in layout order; none without one.
std::vector<TDrawnSectionBar> DrawnLongBars(TObject* Component);
// The hoops drawn in that section layout, in layout order; none without one.
std::vector<TDrawnSectionHoop> DrawnHoops(TObject* Component);
// The component stands on the lowest storey above the foundation (the floor
// below it is the lowest); false without a component.
bool IsOnLowestStorey(TObject* Component);

// A hoop notation "A10@100/200" cut up: a one-letter grade when the second
// character is a digit, else two; without "/" both spacings are the one given.
struct TPillarHoopNotation {
    std::string Grade;
    std::string Diameter;
    std::string Dense;
    std::string Normal;
};
TPillarHoopNotation SplitPillarHoop(std::string_view Text);

// A new bar of the class added to the list, which owns it; nullptr when the
// class makes no bar or the list is none.
TCaBaseCompSteel* AddPillarBar(TCaBaseSingleSteelList* List, const TClassInfo& BarClass);

} // namespace kvld
