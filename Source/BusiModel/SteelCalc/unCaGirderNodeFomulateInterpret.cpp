/*
 * Finds the length formula and the picture number of a beam bar at a node from the node setting
 * chosen for it. Init stores which part of the bar is asked for, and Interpret then sorts the node
 * text into end, roof or middle nodes and loads the setting. The branch for that kind builds the
 * name of a line from the bar's role, its anchorage form or the section size, and looks it up in
 * the setting's text. The line found gives the formula and the picture. FPartName, FSetting,
 * FSettingName and FNodeDispName carry the state between these steps, so Init has to run before
 * Interpret and FindSetting before a branch.
 */
#include "BusiModel/SteelCalc/unCaGirderNodeFomulateInterpret.h"

#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteelStatus.h"
#include "BusiModel/Steel/unCaSteelNodeFormulaRuleList.h"
#include "BusiModel/SteelCalc/kvldNodeFormulaLines.h"

#include <algorithm>
#include <array>
#include <initializer_list>

KVLD_DEFINE_CLASS(TCaGirderNodeFomulateInterpret, TCaBaseNodeFomulateInterpret,
                  &kvld::NewOnHeap<TCaGirderNodeFomulateInterpret>, {})

namespace {

constexpr std::string_view kTopBars = "上部纵筋";
constexpr std::string_view kBottomBars = "下部纵筋";

// The keys in the tables below are written without the ending 单筋节点. A node added here also needs
// its key in one of them, or Interpret hands the node text back as the formula. The array size
// must follow the list, since a size too large would register empty names.
constexpr std::array<std::string_view, 23> kNodeNames = {
    "楼层框架梁单筋节点",
    "屋面框架梁单筋节点",
    "楼层框架梁端节点以柱为支座单筋节点",
    "楼层框架梁端节点以垂直墙为支座单筋节点",
    "楼层框架梁端节点以梁为支座单筋节点",
    "屋面框架梁端节点以柱为支座单筋节点",
    "屋面框架梁端节点以垂直墙为支座单筋节点",
    "屋面框架梁端节点以梁为支座单筋节点",
    "梁侧面受扭纵筋锚固节点单筋节点",
    "楼层框架梁上部/下部/侧面受扭钢筋锚入平行墙支座节点单筋节点",
    "屋面框架梁上部/下部/侧面受扭钢筋锚入平行墙支座节点单筋节点",
    "直形非框架梁端节点单筋节点",
    "非框架梁上部/侧面受扭钢筋锚入平行墙支座节点单筋节点",
    "非框架梁侧面受扭纵筋锚固节点单筋节点",
    "楼层梁中间节点底标高不同时单筋节点",
    "楼层梁中间节点顶标高不同时单筋节点",
    "屋面梁中间节点底标高不同时单筋节点",
    "屋面梁中间节点顶标高不同时单筋节点",
    "悬挑端钢筋图号选择单筋节点",
    "非框架梁悬挑端钢筋图号选择单筋节点",
    "悬挑梁节点单筋节点",
    "直形非框架梁中间节点底标高不同时单筋节点",
    "直形非框架梁中间节点顶标高不同时单筋节点",
};

// For these nodes the line is mostly looked up by 纵筋, without regard to top or bottom bars.
constexpr std::array<std::string_view, 11> kEndNodes = {
    "楼层框架梁端节点以柱为支座",
    "楼层框架梁端节点以垂直墙为支座",
    "楼层框架梁端节点以梁为支座",
    "楼层框架梁上部/下部/侧面受扭钢筋锚入平行墙支座节点",
    "屋面框架梁上部/下部/侧面受扭钢筋锚入平行墙支座节点",
    "非框架梁上部/侧面受扭钢筋锚入平行墙支座节点",
    "梁侧面受扭纵筋锚固节点",
    "非框架梁侧面受扭纵筋锚固节点",
    "悬挑端钢筋图号选择",
    "非框架梁悬挑端钢筋图号选择",
    "悬挑梁节点",
};

// Nodes whose settings have separate lines for top and bottom bars. The end node of the straight
// non-frame beam is among them for that reason, though it is no roof node by name.
constexpr std::array<std::string_view, 4> kRoofNodes = {
    "屋面框架梁端节点以柱为支座",
    "屋面框架梁端节点以垂直墙为支座",
    "屋面框架梁端节点以梁为支座",
    "直形非框架梁端节点",
};

constexpr std::array<std::string_view, 6> kMiddleNodes = {
    "楼层梁中间节点顶标高不同时", "屋面梁中间节点顶标高不同时", "直形非框架梁中间节点顶标高不同时",
    "楼层梁中间节点底标高不同时", "屋面梁中间节点底标高不同时", "直形非框架梁中间节点底标高不同时",
};

constexpr std::string_view kNonFrameBottomStep = "直形非框架梁中间节点底标高不同时";

template <std::size_t N> bool IsOneOf(std::string_view Text, const std::array<std::string_view, N>& Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// Needed beside the template because a list in braces can't be deduced as a std::array.
bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// "上部纵筋" for top and support bars, "下部纵筋" for bottom bars, else empty.
std::string_view RoleOf(const TCaBaseCompSteel& Steel)
{
    const std::string code = Steel.GetCode();
    // Support bars count as top bars by their class, whatever their code. Bars with neither role,
    // such as side bars, get an empty answer, and the callers have to allow for it.
    if (code == "面筋" || dynamic_cast<const TCaGirderCompBearingSteel*>(&Steel))
        return kTopBars;
    if (code == "底筋")
        return kBottomBars;
    return {};
}

// The "-直" or "-弯" line of the role by the anchorage form.
std::string AnchoredPart(std::string_view Role, std::string_view Form)
{
    // 纵筋 with 直锚 gives 纵筋-直. Any other form, an empty one included, counts as bent.
    return std::string(Role) + (Form == "直锚" ? "-直" : "-弯");
}

// The top bar line of a node that tells half of the bars from more than half.
std::string_view BlendedTopPart(const TCaBaseCompSteel& Steel)
{
    const auto* girder = dynamic_cast<const TCaBaseGirderCompSteel*>(&Steel);
    if (!girder)
        return "上部纵筋-半";
    // An odd row group number means more than half: group 3 gives 上部纵筋-超半 and group 2 gives
    // 上部纵筋-半. For a first-row bar with a support kind other than 0 at either end, the bar's own
    // flag replaces this, and a bar that is no top bar then counts as half.
    bool overHalf = girder->GetRowGroupNo() % 2 != 0;
    if (girder->IsFirstRow() && (girder->GetStartSpanSupportKind() != 0 || girder->GetEndSpanSupportKind() != 0)) {
        const auto* top = dynamic_cast<const TCaGirderCompTopSteel*>(&Steel);
        overHalf = top && top->GetOverHalf();
    }
    return overHalf ? "上部纵筋-超半" : "上部纵筋-半";
}

// The case word of a middle support for a top or support bar by the variant.
std::string TopMiddleCase(std::string_view Variant, std::string_view Size, std::string_view Form)
{
    // These variants differ by section size alone, so the size word becomes part of the line's
    // name and must be spelled as in the setting.
    if (IsOneOf(Variant, {"中间4-4节点", "中间2-1节点", "中间2-4节点", "直形非框架梁中间节点1-1",
                          "直形非框架梁中间节点1-4", "中间4-3节点", "中间2-3节点", "直形非框架梁中间节点1-3"}))
        return "面筋-" + std::string(Size);
    // Anchorage matters on the large side only: 截面小 gives 面筋-截面小, while any other size with 直锚
    // gives 面筋-截面大-直.
    if (IsOneOf(Variant, {"中间4-1节点", "中间4-2节点", "中间2-2节点", "直形非框架梁中间节点1-2"}))
        return Size == "截面小" ? "面筋-截面小" : AnchoredPart("面筋-截面大", Form);
    return "面筋";
}

// The counterpart for bottom bars, with its own variants: 中间1-1节点 with a large section and a bent
// bar gives 底筋-截面大-弯. A variant in neither list has a single line for all cases, named 底筋.
std::string BottomMiddleCase(std::string_view Variant, std::string_view Size, std::string_view Form)
{
    if (IsOneOf(Variant, {"中间5-1节点", "中间5-2节点", "中间1-1节点", "中间1-2节点"}))
        return Size == "截面小" ? "底筋-截面小" : AnchoredPart("底筋-截面大", Form);
    if (IsOneOf(Variant, {"中间1-4节点", "中间5-4节点", "直形非框架梁中间节点1-4"}))
        return "底筋-" + std::string(Size);
    return "底筋";
}

} // namespace

void TCaGirderNodeFomulateInterpret::Init(TCaBaseCompSteel* Steel, TArguments Args)
{
    TCaBaseNodeFomulateInterpret::Init(Steel, Args);
    FPartName = kvld::PartWordOf(Args);
}

void TCaGirderNodeFomulateInterpret::Interpret(TArguments, std::string& Formula)
{
    const std::string key = GetNodeText();
    TCaBaseCompSteel* steel = GetSteel();
    // A null bar or a key outside the three tables ends with the node text itself as the formula.
    // For a known key the formula is cleared below, so a missing setting shows as an empty formula
    // and not as the node's name.
    Formula = key;
    const bool end = IsOneOf(key, kEndNodes);
    const bool roof = IsOneOf(key, kRoofNodes);
    const bool middle = IsOneOf(key, kMiddleNodes);
    if (!steel || !(end || roof || middle))
        return;
    Formula.clear();
    if (!FindSetting(*steel, key))
        return;
    if (end)
        InterpretEndNode(*steel, key, Formula);
    else if (roof)
        InterpretRoofNode(*steel, Formula);
    else
        InterpretMiddleNode(*steel, key, Formula);
}

bool TCaGirderNodeFomulateInterpret::FindSetting(TCaBaseCompSteel& Steel, std::string_view Key)
{
    std::string answer;
    GetSteelNodeFormulaRuleList().GetBeamNodeFormula(Steel, Key, answer);
    // Cleared so that the name from an earlier call can't stand for this node when the answer
    // names no setting.
    FSettingName.clear();
    return kvld::NamedNodeSetting(answer, FSettingName, FSetting);
}

void TCaGirderNodeFomulateInterpret::InterpretEndNode(TCaBaseCompSteel& Steel, std::string_view Key,
                                                      std::string& Formula)
{
    FNodeDispName = kvld::DispNameOf(FSetting);
    const std::string text = kvld::NodeFormulaOf(FSetting);
    std::string line;
    // This one variant has lines by role; the other end nodes tell straight from bent if their
    // setting depends on anchorage, and otherwise use one line for every bar.
    if (Key == "楼层框架梁端节点以梁为支座" && FNodeDispName == "节点4")
        line = kvld::FirstLineContaining(text, RoleOf(Steel));
    else if (!kvld::IsAnchorOf(FSetting))
        line = kvld::FirstLineContaining(text, "纵筋");
    else
        line = kvld::FirstLineContaining(text, AnchoredPart("纵筋", AnchorageForm(Steel)));
    TakeLine(Steel, line, Formula);

    // Key and display name are compared as a pair, because a name such as 节点5 calls for the added
    // anchor under these nodes only.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kAnchoredVariants = {{
        {"楼层框架梁端节点以柱为支座", "节点5"},
        {"楼层框架梁端节点以垂直墙为支座", "节点5"},
        {"楼层框架梁端节点以梁为支座", "节点5"},
        {"非框架梁侧面受扭纵筋锚固节点", "侧面受扭钢筋节点5"},
        {"梁侧面受扭纵筋锚固节点", "侧面受扭钢筋节点5"},
    }};
    if (std::find(kAnchoredVariants.begin(), kAnchoredVariants.end(), std::pair(Key, std::string_view(FNodeDispName)))
        != kAnchoredVariants.end())
        kvld::AddAnchor(Steel);
    // Has to follow TakeLine, which may already have given the bar a picture number.
    kvld::FallBackToNodePicture(Steel, FSettingName);
}

void TCaGirderNodeFomulateInterpret::InterpretRoofNode(TCaBaseCompSteel& Steel, std::string& Formula)
{
    if (!FSetting)
        return;
    FNodeDispName = kvld::DispNameOf(FSetting);
    const std::string text = kvld::NodeFormulaOf(FSetting);
    const std::string_view role = RoleOf(Steel);
    std::string line;
    if (role == kTopBars) {
        line = kvld::FirstLineContaining(text, kvld::IsBlendedOf(FSetting) ? BlendedTopPart(Steel) : kTopBars);
        // Anchorage outranks the half and over-half split: if a setting has both marks, this
        // lookup replaces the line found just before.
        if (kvld::IsAnchorOf(FSetting))
            line = kvld::FirstLineContaining(text, AnchoredPart(kTopBars, AnchorageForm(Steel)));
    } else if (role == kBottomBars) {
        line = kvld::FirstLineContaining(
            text, kvld::IsAnchorOf(FSetting) ? AnchoredPart(kBottomBars, AnchorageForm(Steel)) : std::string(role));
    }
    TakeLine(Steel, line, Formula);
    // Goes by the bar's class and not by its role, so a bar with the code 底筋 but of another class
    // gets no anchor here.
    if (dynamic_cast<TCaGirderCompBottomSteel*>(&Steel)
        && IsOneOf(FNodeDispName, {"顶层节点5-1", "顶层节点5-2", "顶层节点5-3"}))
        kvld::AddAnchor(Steel);
}

void TCaGirderNodeFomulateInterpret::InterpretMiddleNode(TCaBaseCompSteel& Steel, std::string_view Key,
                                                         std::string& Formula)
{
    FNodeDispName = kvld::DispNameOf(FSetting);
    const std::string size = kvld::SectionSizeAt(Steel, kvld::IsStartPart(FPartName));
    std::string caseWord;
    // At this node the case depends on torsion bars and size, and the bar's role isn't asked.
    // Torsion bars, a large section and 直锚 give 底筋-有抗扭筋-截面大-直. Any answer other than 有 counts as
    // having none.
    if (Key == kNonFrameBottomStep) {
        std::string torsion;
        TCaGirderCompSteelStatus::GetGirderSteelStatus(&Steel, "是否有抗扭钢筋", torsion, FPartName);
        if (torsion != "有")
            caseWord = "底筋-无抗扭筋";
        else if (size == "截面小")
            caseWord = "底筋-有抗扭筋-截面小";
        else
            caseWord = AnchoredPart("底筋-有抗扭筋-截面大", AnchorageForm(Steel));
    } else if (RoleOf(Steel) == kTopBars) {
        caseWord = TopMiddleCase(FNodeDispName, size, AnchorageForm(Steel));
    } else if (RoleOf(Steel) == kBottomBars) {
        caseWord = BottomMiddleCase(FNodeDispName, size, AnchorageForm(Steel));
    }
    std::string value;
    // A bar without a role has no case word and skips the lookup. Its formula stays empty, but the
    // picture fallback below still runs.
    if (!caseWord.empty() && kvld::FindNamedLine(kvld::NodeFormulaOf(FSetting), caseWord, false, value)) {
        std::string picture;
        kvld::SplitCaseValue(value, Formula, picture);
        Steel.SetSteelPicNum(picture);
    }
    kvld::FallBackToNodePicture(Steel, FSettingName);
}

bool TCaGirderNodeFomulateInterpret::TakeLine(TCaBaseCompSteel& Steel, std::string_view Line, std::string& Formula)
{
    std::string picture;
    if (!kvld::SplitNodeLine(Line, Formula, picture))
        return false;
    // A bare anchorage that does not fit into the support straight is bent.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kBareAnchorages = {{
        {"[单筋!laE]", "laE"}, {"[单筋!labE]", "labE"}, {"[单筋!la]", "la"}}};
    const auto bare = std::find_if(kBareAnchorages.begin(), kBareAnchorages.end(),
                                   [&](const auto& Pair) { return Pair.first == Formula; });
    // The formula must be exactly one of the three names; one with an addition keeps its picture.
    // With an anchorage of 600, a support 700 wide leaves 680 and the bar stays 0000, while one
    // 400 wide leaves 380 and turns it into 1000. Only the picture changes, not the formula.
    if (picture == "0000" && bare != kBareAnchorages.end()) {
        double anchorage = 0;
        std::string unit;
        Steel.GetVariableValue(bare->second, anchorage, unit);
        const auto* girder = dynamic_cast<const TCaBaseGirderCompSteel*>(&Steel);
        // The width is that of the support at the part being asked for. A bar that is no girder
        // bar has a width of 0 and so counts as not fitting.
        const double width = !girder                             ? 0
                             : kvld::IsStartPart(FPartName) ? girder->GetLeftSupportWidth()
                                                                 : girder->GetRightSupportWidth();
        if (width - 20 < anchorage)
            picture = "1000";
    }
    Steel.SetSteelPicNum(picture);
    return true;
}

// The form is asked for the stored part, so the two ends of one bar can differ. If the status
// gives no answer, the form stays empty and AnchoredPart takes it as bent.
std::string TCaGirderNodeFomulateInterpret::AnchorageForm(TCaBaseCompSteel& Steel) const
{
    std::string form;
    TCaGirderCompSteelStatus::GetGirderSteelStatus(&Steel, "锚固形式", form, FPartName);
    return form;
}

void RegisterGirderNodeInterpretClasses() { kvld::RegisterNodeNames(TCaGirderNodeFomulateInterpret::StaticClassInfo(), kNodeNames); }

// Works from the same table as the registration, so a changed name is covered on both sides.
void UnregisterGirderNodeInterpretClasses() { kvld::UnregisterNodeNames(kNodeNames); }
