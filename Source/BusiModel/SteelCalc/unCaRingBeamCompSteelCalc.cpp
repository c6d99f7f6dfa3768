/*
 * Calculates the steel of ring beams by writing a length formula for each bar as text and choosing
 * the number of its bar picture. CalcSteel sends the current bar to a method by its kind, or by
 * its code for radial hoops. For long bars the ends are located first, then each end adds a signed
 * piece to the net length, and grade A bars may get hook lengths on top. Length and weight are
 * worked out last, from the finished formula. The anchorage text and the node settings are held in
 * members, which must be filled before the end pieces are asked for.
 */
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelCalc.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/unCaBaseRingBeamCompSteel.h"
#include "BusiModel/Steel/unCaBaseSingleSteelList.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"
#include "BusiModel/Steel/unCaRingBeamCompSteelData.h"
#include "BusiModel/SteelCalc/unCaRingBeamCompSteelOper.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaRingBeamCompSteelCalc, TCaBaseGirderSteelCalc, &kvld::NewOnHeap<TCaRingBeamCompSteelCalc>, {})

namespace {

// Each piece begins with its sign because it is appended directly to the net length; an end that
// adds nothing can then be an empty string and the formula stays well formed.
constexpr std::string_view kBendPiece = "-[单筋!保护层厚度]+[单筋!设定弯折]";
constexpr std::string_view kCoverPiece = "-[单筋!保护层厚度]";
// The allowance for hooks at both ends; the 6.25 below is half of it, for a bar with a hook at one
// end.
constexpr std::string_view kPlainHooks = "+12.5*[单筋!d]";
constexpr std::string_view kPlainHalfHooks = "+6.25*[单筋!d]";

bool IsLongBarKind(std::string_view Kind) { return Kind == "面筋" || Kind == "底筋"; }

} // namespace

TCaBaseRingBeamCompSteel* TCaRingBeamCompSteelCalc::CurRingBar() const
{
    return dynamic_cast<TCaBaseRingBeamCompSteel*>(GetCurSteel());
}

TCaBaseRingBeamCompSteel* TCaRingBeamCompSteelCalc::FindReferenceBar(std::initializer_list<std::string_view> Kinds) const
{
    TCaBaseCompSteel* current = GetCurSteel();
    TCaBaseSingleSteelList* list = current ? current->GetOwnerList() : nullptr;
    if (!list)
        return nullptr;
    // The first match in list order wins, and the current bar itself can be the one found. The
    // result is null without a current bar, an owner list or a match.
    for (int i = 0; i < list->GetCount(); ++i) {
        auto* bar = dynamic_cast<TCaBaseRingBeamCompSteel*>(list->Items(i));
        if (bar && std::find(Kinds.begin(), Kinds.end(), bar->GetCompSteelType()) != Kinds.end())
            return bar;
    }
    return nullptr;
}

void TCaRingBeamCompSteelCalc::CalcSteel()
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    const std::string kind = bar->GetCompSteelType();
    if (kind == "侧面纵筋")
        CalcSideBars();
    else if (kind != "面筋" && kind != "底筋" && bar->GetCode() == "L形放射箍筋")
        CalcRadialHoops();
    else
        CalcLongOrHoopSteel(kind);
}

bool TCaRingBeamCompSteelCalc::CalcLongOrHoopSteel(std::string_view Kind)
{
    if (Kind == "面筋")
        CalcTopSteel();
    else if (Kind == "底筋")
        CalcBottomSteel();
    else if (Kind == "箍筋")
        CalcHoopSteel();
    else
        return false;
    return true;
}

void TCaRingBeamCompSteelCalc::CalcTopSteel()
{
    // The ends come first because the formula below depends on the end types and neighbour
    // sub-classes stored in the bar.
    LocateBarEnds();
    if (TCaBaseCompSteel* bar = GetCurSteel(); bar && IsLongBarKind(bar->GetCompSteelType()))
        BuildLongBarFormula();
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    if (!bar)
        return;
    if (bar->IsStartAnchoring())
        AddEndConnectionBar();
    if (bar->IsEndAnchoring())
        AddEndConnectionBar();
    // The flag is a member, so while it stays set further top bars add no second set of corner
    // diagonals. Connection bars, in contrast, are added for every anchoring end.
    if (!FCornerDiagonalsMade) {
        AddCornerDiagonalBars(true);
        AddCornerDiagonalBars(false);
        FCornerDiagonalsMade = true;
    }
}

// ---- Long-bar formulas ------------------------------------------------------------------------------

std::string TCaRingBeamCompSteelCalc::AnchorPiece(TCaBaseCompSteel* Bar)
{
    auto* component = dynamic_cast<TCaComponent*>(Bar ? Bar->GetComponent() : nullptr);
    // Only the grade "非抗震" gives la; any other grade, and also a missing bar or component, gives
    // lae.
    return component && component->GetSeismicGrade() == "非抗震" ? "+[单筋!la]" : "+[单筋!lae]";
}

void TCaRingBeamCompSteelCalc::BuildLongBarFormula()
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    if (!bar || !bar->GetComponent())
        return;
    FAnchor = AnchorPiece(bar);
    const std::string kind = bar->GetCompSteelType();
    if (kvld::SameText(kind, "面筋") || kvld::SameText(kind, "底筋")) {
        // GetEndPartFormula takes these settings from the members, so they have to be loaded
        // before the two calls below.
        FMiddleThrough = GetCalcSetting("L型相交时圈梁中部钢筋是否连续通过");
        FCornerNode = kvld::NodeSettingChoice("圈梁拐角节点");
        FTNode = kvld::NodeSettingChoice("圈梁丁字节点");
        FInfillEnd = GetCalcSetting("填充墙圈梁端部连接构造");
    }
    const std::string start = GetEndPartFormula(bar->GetStartEndType(), bar->GetStartNeighbourSubClass());
    const std::string end = GetEndPartFormula(bar->GetEndEndType(), bar->GetEndNeighbourSubClass());
    // With an lae anchorage at the start and a free end, this gives
    // [单筋!净长]+[单筋!lae]-[单筋!保护层厚度]+[单筋!设定弯折].
    bar->SetSteelFormula("[单筋!净长]" + start + end);
    // May append hook lengths to the formula just set, so it has to stand between SetSteelFormula
    // and CalcLengthAndWeight.
    SetLongBarPicture(start, end);
    CalcLengthAndWeight(bar);
}

std::string TCaRingBeamCompSteelCalc::GetEndPartFormula(int EndKind, std::string_view SupportSubClass)
{
    const TCaBaseRingBeamCompSteel* bar = CurRingBar();
    const int position = bar ? bar->GetBarPosition() : 0;
    switch (EndKind) {
    case TCaBaseRingBeamCompSteel::kLCornerEnd:
        // At corner node 1 the bar position decides: 1 is anchored, 2 stops short by the cover,
        // and 3 adds nothing when the middle bars run through, else it is anchored. Any other
        // corner node bends all three positions alike. A position outside 1 to 3, or no bar at
        // all, adds nothing.
        if (position < 1 || position > 3)
            return {};
        if (FCornerNode != "圈梁拐角节点1")
            return std::string(kBendPiece);
        if (position == 1)
            return FAnchor;
        if (position == 2)
            return std::string(kCoverPiece);
        return FMiddleThrough == "是" ? std::string() : FAnchor;
    case TCaBaseRingBeamCompSteel::kTJunctionEnd:
        return FTNode == "圈梁丁字节点1" ? FAnchor : std::string(kBendPiece);
    case TCaBaseRingBeamCompSteel::kSupportEnd:
        // A structural column as support anchors the bar; at other supports only the embedded-part
        // setting adds a length, and otherwise the bar ends with its net length.
        if (SupportSubClass == "构造柱")
            return FAnchor;
        return FInfillEnd == "预留埋件" ? std::string("+[单筋!预留设定弯折]") : std::string();
    case TCaBaseRingBeamCompSteel::kFreeEnd: return std::string(kBendPiece);
    default: return {};
    }
}

std::string TCaRingBeamCompSteelCalc::GetSideBarEndPart(std::string_view SupportSubClass)
{
    // An end without a known neighbour is anchored just like one at a ring beam or structural
    // column.
    if (SupportSubClass.empty() || SupportSubClass == "圈梁" || SupportSubClass == "构造柱")
        return "+[单筋!锚固]";
    return FInfillEnd == "预留埋件" ? std::string("+[单筋!设定弯折]") : std::string();
}

void TCaRingBeamCompSteelCalc::CalcSideBars()
{
    TCaBaseRingBeamCompSteel* bar = CurRingBar();
    if (!bar)
        return;
    // Side bars lie between the top bars' ends; without top bars they keep
    // their own (zero) ends.
    bar->CopyEndsFrom(FindReferenceBar({"面筋"}));
    if (!kvld::SameText(bar->GetCompSteelType(), "侧面纵筋"))
        return;
    // Side bars do not pass through BuildLongBarFormula, so the setting that GetSideBarEndPart
    // needs is loaded here.
    FInfillEnd = GetCalcSetting("填充墙圈梁端部连接构造");
    const std::string start = GetSideBarEndPart(bar->GetStartNeighbourSubClass());
    const std::string end = GetSideBarEndPart(bar->GetEndNeighbourSubClass());
    bar->SetSteelFormula("[单筋!净长]" + start + end);
    SetLongBarPicture(start, end);
    CalcLengthAndWeight(bar);
    CreateTieBars();
    if (bar->IsStartAnchoring())
        AddEndConnectionBar();
    if (bar->IsEndAnchoring())
        AddEndConnectionBar();
}

bool TCaRingBeamCompSteelCalc::IsAnchoredPiece(std::string_view Piece)
{
    // The decision rests on words inside the formula piece, so rewording a piece can change the
    // picture. A bend piece counts through "弯折", while a piece that only takes off the cover, or
    // an empty one, counts as a straight end.
    return Piece.find("lae") != std::string_view::npos || Piece.find("锚固") != std::string_view::npos ||
           Piece.find("弯折") != std::string_view::npos;
}

std::string TCaRingBeamCompSteelCalc::PlainBarPicture(std::string_view PicNum)
{
    // These two numbers do not follow the general rule below and are mapped one by one.
    if (PicNum == "0004")
        return "0102";
    if (PicNum == "1006")
        return "1212";
    if (PicNum.size() < 2 || PicNum[1] < '0' || PicNum[1] > '9')
        return std::string(PicNum);
    std::string raised(PicNum.substr(0, 1));
    // The second digit rises by two and the others stay: 0001 becomes 0201, 1001 becomes 1201 and
    // 2002 becomes 2202.
    raised += std::to_string(PicNum[1] - '0' + 2);
    raised += PicNum.substr(std::min<std::size_t>(2, PicNum.size()), 2);
    return raised;
}

std::string TCaRingBeamCompSteelCalc::LongBarPicture(std::string_view StartPiece, std::string_view EndPiece)
{
    const bool start = IsAnchoredPiece(StartPiece);
    const bool end = IsAnchoredPiece(EndPiece);
    return start && end ? "2002" : start ? "1001" : end ? "1006" : "0001";
}

void TCaRingBeamCompSteelCalc::SetLongBarPicture(std::string_view StartPiece, std::string_view EndPiece)
{
    TCaBaseCompSteel* bar = GetCurSteel();
    if (!bar)
        return;
    std::string picture = LongBarPicture(StartPiece, EndPiece);
    if (kvld::SameText(bar->GetSteelLevel(), "A")) {
        const auto append = [bar](std::string_view Hooks) { bar->SetSteelFormula(bar->GetSteelFormula() + std::string(Hooks)); };
        auto* ring = dynamic_cast<TCaBaseRingBeamCompSteel*>(bar);
        // Side bars and long bars at positions other than 2 get both hooks at once. Because of
        // this test, side bars never depend on FCornerNode, which only the long-bar path loads.
        if (!ring || !IsLongBarKind(ring->GetCompSteelType()) || ring->GetBarPosition() != 2) {
            append(kPlainHooks);
        } else if (FCornerNode == "圈梁拐角节点1") {
            // Each L-corner end takes away one hook: with none the bar has both, with one it gets
            // 6.25d and picture 1108, and with two no hook length is added.
            const int corners = (ring->GetStartEndType() == TCaBaseRingBeamCompSteel::kLCornerEnd ? 1 : 0) +
                                (ring->GetEndEndType() == TCaBaseRingBeamCompSteel::kLCornerEnd ? 1 : 0);
            if (corners == 0) {
                append(kPlainHooks);
            } else if (corners == 1) {
                append(kPlainHalfHooks);
                bar->SetSteelPicNum("1108");
                // Leaves early so that 1108 is not overwritten by the general picture at the end.
                return;
            }
        }
        picture = PlainBarPicture(picture);
    }
    bar->SetSteelPicNum(picture);
}

// ---- Registration -----------------------------------------------------------------------------------

void RegisterRingBeamSteelCalcClasses()
{
    kvld::TClassRegistry& registry = kvld::TClassRegistry::Instance();
    for (const kvld::TClassInfo* info : {&TCaRingBeamCompSteelCalc::StaticClassInfo(),
                                         &TCaRingBeamCompSteelOper::StaticClassInfo()})
        registry.Register(*info);
    TCaGirderSteelCalcFactory::Instance().RegisterClass(TCaRingBeamCompSteelCalc::StaticClassInfo());

    // A second registration would hide the first until removed.
    TCaBaseCompSteelOperFactory& operations = GetCompSteelOperFactory();
    // Each word is checked by itself, so if one is already bound to this class the other is still
    // registered.
    for (std::string_view word : {"圈梁", "压顶"})
        if (operations.FindClass(word) != &TCaRingBeamCompSteelOper::StaticClassInfo())
            operations.RegisterClass(TCaRingBeamCompSteelOper::StaticClassInfo(), word);
}
