#include "BusiModel/SteelCalcKinds/unCaWallPillarNodeFomulateInterpret.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"
#include "BusiModel/SteelCalcKinds/unCaPillarNodeFomulateInterpret.h"

#include <array>
#include <string_view>

KVLD_DEFINE_CLASS(TCaWallPillarNodeFomulateInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaWallPillarNodeFomulateInterpret>, {})

namespace {

constexpr std::array<std::string_view, 5> kNodeNames = {
    "墙柱纵筋插筋单筋节点", "桩上墙柱插筋单筋节点", "梁上墙柱、板上墙柱底部构造单筋节点",
    "墙柱纵筋顶层锚固单筋节点", "墙柱纵筋楼层变截面锚固单筋节点",
};

} // namespace

void TCaWallPillarNodeFomulateInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FPartName = kvld::PartWordOf(Args);
}

void TCaWallPillarNodeFomulateInterpret::Interpret(TArguments, std::string& Formula)
{
    const std::string key = GetNodeText();
    Formula = key;
    TCaBaseCompSteel* steel = GetSteel();
    if (!steel)
        return;
    std::string settingName;
    TCaNodeSettingParam* setting = nullptr;
    if (!kvld::FindPillarNodeSetting(*steel, key, settingName, setting))
        return;
    const std::string text = kvld::NodeFormulaOf(setting);
    std::string picture;
    if (key == "墙柱纵筋楼层变截面锚固节点") {
        if (kvld::SplitNodeLine(kvld::FirstLineContaining(text, kvld::SectionChangeCase(*steel, FPartName, true)),
                                Formula, picture))
            steel->SetSteelPicNum(picture);
    } else if (key == "梁上墙柱、板上墙柱底部构造" || key == "墙柱纵筋插筋节点" || key == "桩上墙柱插筋节点") {
        // A lap-tied bar takes the first line with "绑扎", which a line for
        // "非绑扎" holds too: the order of the lines decides.
        if (kvld::SplitNodeLine(kvld::FirstLineContaining(text, kvld::LapWordOf(*steel)), Formula, picture))
            steel->SetSteelPicNum(picture);
    } else if (setting) {
        kvld::SplitCaseValue(text, Formula, picture);
        steel->SetSteelPicNum(picture);
    }
    kvld::FallBackToNodePicture(*steel, settingName);
}

void RegisterWallPillarNodeInterpretClasses() { kvld::RegisterNodeNames(TCaWallPillarNodeFomulateInterpret::StaticClassInfo(), kNodeNames); }

void UnregisterWallPillarNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
