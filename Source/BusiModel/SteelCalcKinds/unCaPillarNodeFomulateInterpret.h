#pragma once
// The node interpreter of pillar long bars: turns a node named in a bar's
// length formula (the top of a middle, edge or corner pillar, dowels into a
// foundation, pillars on walls, beams or slabs, section changes between
// floors) into the bar's formula and picture number. The project's node
// setting gives the formula text; the bar's situation (straight or bent
// anchorage, share of the outer bars, section change, lap) chooses its line.
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include <string>
#include <string_view>

class TCaBaseCompSteel;
class TCaNodeSettingParam;

namespace kvld {

// The pillar node setting that the node formula rules name for the bar and
// key; false when they name none.
bool FindPillarNodeSetting(TCaBaseCompSteel& Steel, std::string_view Key, std::string& SettingName,
                           TCaNodeSettingParam*& Setting);
// The status "截面差值" of the bar for the part, the answers against the floor
// below told apart by lap ("比下层大-绑扎"); with ForWallPillar the answers
// against the floor above become "上大下小" and "上小下大".
std::string SectionChangeCase(TCaBaseCompSteel& Steel, std::string_view Part, bool ForWallPillar);

} // namespace kvld

class TCaPillarNodeFomulateInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TCaPillarNodeFomulateInterpret, TCaBaseNodeFomulateInterpret)

public:
    TCaPillarNodeFomulateInterpret() = default;

    // The base's, then the part word ("主筋" or "插筋") from the second argument.
    void Init(TCaBaseCompSteel* Steel, TArguments Args) override;
    // The top of a middle pillar gives its line's formula (empty without
    // one); other keys the chosen case's formula, or the key itself when the
    // rules name no setting of the project.
    void Interpret(TArguments Args, std::string& Formula) override;

    // The variant of the node setting found last.
    std::string GetNodeDispName() const { return FNodeDispName; }

private:
    void InterpretMiddleTop(TCaBaseCompSteel& Steel, TCaNodeSettingParam* Setting, std::string& Formula);
    // The case of the key that chooses a line of the setting; empty for the
    // whole formula text.
    std::string CaseOf(TCaBaseCompSteel& Steel, std::string_view Key) const;
    // "直锚" when the beam over the pillar (of the floor below for dowels)
    // holds the anchorage straight, else "弯锚".
    std::string AnchorageKind(TCaBaseCompSteel& Steel) const;
    std::string OuterShare(TCaBaseCompSteel& Steel) const;
    std::string BaseExtension(TCaBaseCompSteel& Steel) const;

    std::string FPartName;
    std::string FNodeDispName;
};

// The pillar node names under this class, in the node interpreter registry.
void RegisterPillarNodeInterpretClasses();
void UnregisterPillarNodeInterpretClasses();
