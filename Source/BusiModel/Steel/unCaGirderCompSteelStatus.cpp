/*
 * Answers questions about one bar at one part of its length with short texts. The part word
 * becomes a left, middle or right value, a helper object binds bar and part for a single question,
 * and Answer compares the question with a chain of known names. The middle part answers just the
 * bar kind; the ends read supports, span ends and settings. Bars that are not girder bars get
 * fixed answers wherever a question needs girder data.
 */
#include "BusiModel/Steel/unCaGirderCompSteelStatus.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentIntf.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaGirderCompBearingSteel.h"
#include "BusiModel/Steel/unCaGirderCompSteel.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldFastCast.h"

#include <algorithm>

namespace {

enum class TPart { Left, Middle, Right };

// What the status of one part of one bar reads.
class TStatusOf {
public:
    // FIntf is built from FGirder, so FGirder must stay declared before it. For a bar that is no
    // girder bar both are null, and helpers that use FGirder directly may run only after Answer
    // has checked it.
    TStatusOf(TCaBaseCompSteel& Steel, TPart Part)
        : FSteel(Steel), FGirder(kvld::FastCast<TCaBaseGirderCompSteel>(&Steel)), FPart(Part),
          FIntf(FGirder ? FGirder->GetCompIntf() : nullptr)
    {
    }

    std::string Answer(std::string_view Name) const;

private:
    bool Left() const { return FPart == TPart::Left; }
    // -1 stands for a bar of another class, so comparisons with kinds 0, 1 and 2 fail for it.
    int BearingKind() const
    {
        auto* bearing = dynamic_cast<TCaGirderCompBearingSteel*>(&FSteel);
        return bearing ? bearing->GetSupportBarKind() : -1;
    }
    template <class T> bool Is() const { return kvld::FastCast<T>(&FSteel) != nullptr; }
    bool IsBottom() const { return Is<TCaGirderCompBottomSteel>(); }
    std::string SpanOfPart() const { return Left() ? FGirder->GetStartSpanID() : FGirder->GetEndSpanID(); }
    int KindOfPart() const
    {
        return Left() ? FGirder->GetStartSpanSupportKind() : FGirder->GetEndSpanSupportKind();
    }
    // A non-null FIntf implies a non-null FGirder, so this can be asked for other bars too and
    // gives false.
    bool AlongWall() const { return FIntf && FIntf->IsSpanEndAlongWall(SpanOfPart(), Left()); }
    std::string BarKind() const;
    std::string MiddleBarKind() const;
    bool IsBentAnchorage() const;
    std::string EndType() const;
    std::string GirderType() const;

    TCaBaseCompSteel& FSteel;
    TCaBaseGirderCompSteel* FGirder;
    TPart FPart;
    ICaSteel* FIntf;
};

const char* YesNo(bool Flag) { return Flag ? "是" : "否"; }

std::string TStatusOf::BarKind() const
{
    const int bearing = BearingKind();
    // A support bar counts with the top bars only at its own side: kind 0 at the left, kind 1 at
    // the right. The right end of a kind 0 bar fails this test and falls to the later bearing
    // case, giving "中负筋、左负筋".
    if (Is<TCaGirderCompTopSteel>() || bearing == (Left() ? 0 : 1))
        return Left() ? "面筋、左负筋" : "面筋、右负筋";
    if (IsBottom())
        return "底筋";
    if (bearing >= 0)
        return Left() ? "中负筋、右负筋" : "中负筋、左负筋";
    if (Is<TCaGirderCompAuxiliarySteel>())
        return "架立筋";
    if (Is<TCaGirderCompStructSteel>())
        return "构造腰筋";
    if (Is<TCaGirderCompTorqueSteel>())
        return "抗扭腰筋";
    return {};
}

std::string TStatusOf::MiddleBarKind() const
{
    // Kinds 0 and 1 share one answer here, while kind 2 joins the through bars.
    const int bearing = BearingKind();
    if (bearing == 0 || bearing == 1)
        return "左负筋、右负筋";
    if (Is<TCaGirderCompTopSteel>() || IsBottom() || bearing == 2 || Is<TCaGirderCompAuxiliarySteel>() ||
        Is<TCaGirderCompStructSteel>() || Is<TCaGirderCompTorqueSteel>())
        return "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋";
    return {};
}

// The anchorage is bent when the straight length does not fit into the support width less 20. With
// d = 25, anchorage 1000 and width 500, max(1000, 125 + 250) = 1000 exceeds 480: bent. With width
// 1100, max(1000, 125 + 550) = 1000 is within 1080: straight. Without the interface the answer is
// bent.
bool TStatusOf::IsBentAnchorage() const
{
    if (!FIntf)
        return true;
    double d = 0;
    kvld::TryStrToFloat(FSteel.GetSteelDiameter(), d);
    double anchorage = 0;
    std::string unit;
    FSteel.GetVariableValue(FIntf->IsSeismic() ? "laE" : "la", anchorage, unit);
    const double width = Left() ? FGirder->GetLeftSupportWidth() : FGirder->GetRightSupportWidth();
    return std::max(anchorage, 5 * d + width / 2) > width - 20;
}

std::string TStatusOf::EndType() const
{
    TObject* support = Left() ? FGirder->GetLeftSupportComponent() : FGirder->GetRightSupportComponent();
    // With no support component, only a bottom bar whose span end runs along a wall ends in a
    // wall.
    if (!support)
        return IsBottom() && AlongWall() ? "墙" : "柱";
    auto* component = dynamic_cast<TCaBaseComponent*>(support);
    if (!component || !dynamic_cast<ICaBluePrintComponent*>(support))
        return "柱";
    const std::string subClass = component->GetCompSubClass();
    // Column sub-classes are tested before the beam category and the wall; a support that matches
    // none of them counts as a column.
    if (subClass == "砼柱" || subClass == "暗柱" || subClass == "端柱")
        return "柱";
    if (component->GetCompCategory() == "梁")
        return "梁";
    return subClass == "砼墙" ? "墙" : "柱";
}

std::string TStatusOf::GirderType() const
{
    TCaBaseComponent* component = FSteel.GetComponent();
    if (!component || component->GetCompCategory() != "梁")
        return "框架梁";
    const std::string subClass = component->GetCompSubClass();
    // Just these two sub-classes pass through; any other is answered as a frame beam.
    return subClass == "非框架梁" || subClass == "屋面框架梁" ? subClass : std::string("框架梁");
}

std::string TStatusOf::Answer(std::string_view Name) const
{
    // Must come before KindOfPart, which would treat the middle as the right end.
    if (FPart == TPart::Middle)
        return Name == "梁筋类型" ? MiddleBarKind() : std::string();
    const bool girder = FGirder != nullptr;
    const int kind = girder ? KindOfPart() : 0;
    if (Name == "是否悬挑端") {
        // Kind 1 is open at the left, 2 at the right and 3 at both. A left part of kind 2
        // therefore answers "否" here, but "是" to "是否悬挑", which accepts any kind except 0.
        const bool open = Left() ? kind == 1 || kind == 3 : kind == 2 || kind == 3;
        return YesNo(girder && !AlongWall() && open);
    }
    if (Name == "梁筋类型")
        return BarKind();
    if (Name == "梁类型")
        return GirderType();
    if (Name == "锚固形式")
        return !girder || IsBentAnchorage() ? "弯锚" : "直锚";
    // "无" needs a definite no from the interface; without one the bar is taken to have torsion
    // bars.
    if (Name == "是否有抗扭钢筋")
        return girder && FIntf && !FIntf->HasTorsionBars(SpanOfPart()) ? "无" : "有";
    if (Name == "钢筋级别")
        return FSteel.GetSteelLevel() == "A" ? "一级钢" : "非一级钢";
    if (Name == "是否伸入支座") {
        auto* bottom = dynamic_cast<TCaGirderCompBottomSteel*>(&FSteel);
        // Only a bottom bar with the value 0 answers "否"; bars of other classes count as reaching
        // in.
        return YesNo(!(bottom && bottom->GetIntoSupport() == 0));
    }
    if (Name == "是否端支座") {
        if (!girder)
            return "否";
        const bool endSupport = Left() ? FGirder->IsStartAtEndSupport() : FGirder->IsEndAtEndSupport();
        // A bottom bar along a wall counts as at an end support, in line with the wall EndType
        // reports when no support component exists.
        return YesNo(endSupport || (IsBottom() && AlongWall()));
    }
    if (Name == "是否悬挑")
        return YesNo(girder && !AlongWall() && kind != 0);
    if (Name == "是否第一排")
        return YesNo(!(girder && !FGirder->IsFirstRow()));
    if (Name == "是否超过1/2") {
        auto* top = dynamic_cast<TCaGirderCompTopSteel*>(&FSteel);
        return YesNo(top && top->GetOverHalf());
    }
    if (Name == "是否弯起") {
        TCaBaseComponent* component = FSteel.GetComponent();
        const std::string subClass = component ? component->GetCompSubClass() : std::string();
        // Beams outside these three sub-classes answer "是" without the setting being read.
        if (subClass != "框架梁" && subClass != "屋面框架梁" && subClass != "非框架梁")
            return "是";
        // The qualified call skips any override in the bar's class, and the setting's text is
        // returned unchanged.
        return FSteel.TCaBaseCompSteel::GetCalcSetting("悬挑端第二排钢筋按弯起钢筋计算");
    }
    if (Name == "变截面类型") {
        // The left end looks at the step to the previous span, the right end at the step to the
        // next; lower and higher both count.
        const bool changed = girder && (Left() ? FGirder->HasEndSectionChange(scStartPrevLower) ||
                                                     FGirder->HasEndSectionChange(scStartPrevHigher)
                                               : FGirder->HasEndSectionChange(scEndNextLower) ||
                                                     FGirder->HasEndSectionChange(scEndNextHigher));
        return changed ? "变截面" : "非变截面";
    }
    if (Name == "是否需判断弯/直锚") {
        const std::string ownSubClass = FSteel.GetCompSubClass();
        // Only top, bottom and support bars of these two beam kinds consult the node setting. For
        // others, and when the list, the node or its text is missing, the answer is "是".
        const bool asks = (ownSubClass == "框架梁" || ownSubClass == "屋面框架梁") &&
                          (Is<TCaGirderCompTopSteel>() || IsBottom() || BearingKind() >= 0);
        const TCaNodeSettingList* nodes = asks ? GetCurNodeSettingList() : nullptr;
        const TCaNodeSettingParam* node = nodes ? nodes->FindByNode("楼层框架梁端部节点") : nullptr;
        const std::string text = node ? node->Get<TNodeField::IsAnchor>() : std::string();
        return text.empty() ? "是" : text;
    }
    // Without an interface the beam counts as seismic.
    if (Name == "是否抗震")
        return YesNo(!(FIntf && !FIntf->IsSeismic()));
    if (Name == "端部类型")
        return girder ? EndType() : "柱";
    if (Name == "梁和墙是否平行")
        return YesNo(girder && AlongWall());
    return {};
}

} // namespace

void TCaGirderCompSteelStatus::GetGirderSteelStatus(TCaBaseCompSteel* Steel, std::string_view StatusName,
                                                    std::string& Value, std::string_view Part)
{
    // Cleared first, so an early return cannot leave the caller's old text in place.
    Value.clear();
    if (!Steel)
        return;
    // Part words match in any case, while Answer compares status names exactly.
    TPart part = TPart::Left;
    if (kvld::SameText(Part, "左部长"))
        part = TPart::Left;
    else if (kvld::SameText(Part, "中部长"))
        part = TPart::Middle;
    else if (kvld::SameText(Part, "右部长"))
        part = TPart::Right;
    else
        return;
    Value = TStatusOf(*Steel, part).Answer(StatusName);
}
