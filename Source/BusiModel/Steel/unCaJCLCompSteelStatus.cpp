/*
 * Answers status questions about one part of a bar with short texts for formula rules.
 * GetJCLSteelStatus turns the part name into a TPart, collects the facts of that end through
 * SpanEndOf and then chooses the answer by status name. SpanEndOf reads foundation-beam bars and
 * girder bars into one struct, so the branches after it need not know the family. The middle part
 * answers the bar type only.
 */
#include "BusiModel/Steel/unCaJCLCompSteelStatus.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaSteelIntf.h"
#include "BusiModel/Steel/unCaJCLCompLongSteel.h"
#include "BusiModel/Steel/unCaJCLCompSteel.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>

KVLD_DEFINE_CLASS(TCaJCLCompSteelStatus, TObject, nullptr, {})

namespace {

enum class TPart { Left, Middle, Right, None };

TPart PartOf(std::string_view Name)
{
    if (kvld::SameText(Name, "左部长"))
        return TPart::Left;
    if (kvld::SameText(Name, "中部长"))
        return TPart::Middle;
    if (kvld::SameText(Name, "右部长"))
        return TPart::Right;
    return TPart::None;
}

// What the status asks of a bar that covers a range of spans, a
// foundation-beam bar or a girder bar, at one of its ends.
struct TSpanEnd {
    // False for a bar of neither family. The fields below then keep their defaults, so such a bar
    // still gets answers, for example first row and no section change.
    bool FIsRange = false;
    // 0 means no cantilever; 1 counts as extended at the left end, 2 at the right end and 3 at
    // both.
    int FKind = 0;
    bool FFirstRow = true;
    unsigned FSectionBits = 0;
    bool FAtEndSupport = false;
    double FSupportWidth = 0;
    double FCantilever = 0;
};

TSpanEnd SpanEndOf(TCaBaseCompSteel& Steel, bool Left)
{
    TSpanEnd end;
    ICaSteel* intf = kvld::SteelIntfOf(Steel.GetComponent());
    if (auto* bar = dynamic_cast<TCaBaseJCLCompSteel*>(&Steel)) {
        end.FIsRange = true;
        // Without a steel interface the kind stays 0, which later reads as neither extended nor
        // cantilevered.
        end.FKind = intf ? intf->GetSpanSupportKind(Left ? bar->GetStartSpan() : bar->GetEndSpan()) : 0;
        end.FFirstRow = bar->GetOrder() == 0;
        end.FSectionBits = bar->GetSectionChanges();
        end.FAtEndSupport = Left ? bar->IsStartAtEndSupport() : bar->IsEndAtEndSupport();
        end.FSupportWidth = Left ? bar->GetLeftSupportWidth() : bar->GetRightSupportWidth();
        end.FCantilever = Left ? bar->GetLeftCantileverLength() : bar->GetRightCantileverLength();
    } else if (auto* girder = dynamic_cast<TCaBaseGirderCompSteel*>(&Steel)) {
        end.FIsRange = true;
        end.FKind = Left ? girder->GetStartSpanSupportKind() : girder->GetEndSpanSupportKind();
        end.FFirstRow = girder->IsFirstRow();
        end.FSectionBits = girder->GetEndSectionChanges();
        end.FAtEndSupport = Left ? girder->IsStartAtEndSupport() : girder->IsEndAtEndSupport();
        end.FSupportWidth = Left ? girder->GetLeftSupportWidth() : girder->GetRightSupportWidth();
        end.FCantilever = Left ? girder->GetLeftCantileverLength() : girder->GetRightCantileverLength();
    }
    return end;
}

// The anchorage length of the bar on its floor: laE for a seismic beam, la
// otherwise.
double AnchorageOf(TCaBaseCompSteel& Steel, ICaSteel& Intf)
{
    const std::string floor = Steel.GetFloorNumStr();
    return Intf.IsSeismic() ? Steel.GetAnchorLengthE(floor, false) : Steel.GetAnchorLength(floor, false);
}

// The bar family word a part of the bar belongs to.
std::string BarKindText(TCaBaseCompSteel& Steel, TPart Part)
{
    const bool side = dynamic_cast<TCaJCLCompBaseMiddleSteel*>(&Steel) != nullptr;
    const char* everyMiddle = "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋";
    if (dynamic_cast<TCaJCLCompTopSteel*>(&Steel))
        return Part == TPart::Middle ? everyMiddle : "面筋";
    if (dynamic_cast<TCaJCLCompBottomSteel*>(&Steel)) {
        if (Part == TPart::Middle)
            return everyMiddle;
        return Part == TPart::Left ? "底筋、左负筋" : "底筋、右负筋";
    }
    if (dynamic_cast<TCaJCLCompAuxiliarySteel*>(&Steel))
        return Part == TPart::Middle ? "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋" : "架立筋";
    if (side) {
        if (Part == TPart::Middle)
            return "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋";
        return dynamic_cast<TCaJCLCompStructSteel*>(&Steel) ? "构造腰筋" : "抗扭腰筋";
    }
    if (auto* bearing = dynamic_cast<TCaJCLCompBearingSteel*>(&Steel)) {
        const int kind = bearing->GetSupportBarKind();
        if (Part == TPart::Middle)
            return kind == 2 ? "面筋、底筋、中负筋、架立筋、构造腰筋、抗扭腰筋" : "左负筋、右负筋";
        // A left bar (0) is grouped with the bottom bars at its left end, a right bar (1) at its
        // right end; other ends go with the middle bars. Kind 0 gives "底筋、左负筋" on the left and
        // "中负筋、左负筋" on the right.
        if (Part == TPart::Left)
            return kind == 0 ? "底筋、左负筋" : "中负筋、右负筋";
        return kind == 1 ? "底筋、右负筋" : "中负筋、左负筋";
    }
    return {};
}

} // namespace

void TCaJCLCompSteelStatus::GetJCLSteelStatus(TCaBaseCompSteel* Steel, std::string_view StatusName,
                                              std::string& Value, std::string_view PartName)
{
    Value.clear();
    if (!Steel)
        return;
    const TPart part = PartOf(PartName);
    if (part == TPart::Middle) {
        if (StatusName == "基础梁筋类型")
            Value = BarKindText(*Steel, part);
        return;
    }
    if (part == TPart::None)
        return;
    const bool left = part == TPart::Left;
    // The facts of the end are worked out together, even for a status that needs one or none of
    // them, so the width and length getters run here too.
    const TSpanEnd end = SpanEndOf(*Steel, left);
    ICaSteel* intf = kvld::SteelIntfOf(Steel->GetComponent());
    if (StatusName == "端部是否外伸") {
        // The kind must match the side asked about: kind 1 gives "是" for the left part and "否" for
        // the right. "是否悬挑" below is looser and accepts a nonzero kind at either end.
        Value = end.FKind == 3 || end.FKind == (left ? 1 : 2) ? "是" : "否";
    } else if (StatusName == "基础梁筋类型") {
        Value = BarKindText(*Steel, part);
    } else if (StatusName == "基础梁类型") {
        auto* beam = dynamic_cast<TCaComponent*>(Steel->GetComponent());
        Value = beam ? beam->GetFoundationBeamKind() : std::string();
        // An owner that is no component, or one with no kind of its own, is treated as a main
        // beam.
        if (Value.empty())
            Value = "基础主梁";
    } else if (StatusName == "是否悬挑") {
        Value = end.FKind != 0 ? "是" : "否";
    } else if (StatusName == "是否第一排") {
        Value = end.FFirstRow ? "是" : "否";
    } else if (StatusName == "变截面类型") {
        // The low two bits belong to the left end, the next two to the right. A value of 4 gives
        // "非变截面" on the left and "变截面" on the right.
        Value = (end.FSectionBits & (left ? 0b0011u : 0b1100u)) ? "变截面" : "非变截面";
    } else if (StatusName == "是否伸入支座") {
        auto* top = dynamic_cast<TCaJCLCompTopSteel*>(Steel);
        // Only a top bar can answer "否"; bars of other classes count as reaching into the support.
        Value = top && top->GetIntoSupport() == 0 ? "否" : "是";
    } else if (StatusName == "是否端支座") {
        // A bar of another family counts as at an end support.
        Value = !end.FIsRange || end.FAtEndSupport ? "是" : "否";
    } else if (StatusName == "锚固形式") {
        // Stays bent when there is no steel interface to ask for an anchorage length.
        bool bent = true;
        if (intf) {
            const double d = kvld::StrToFloat(Steel->GetSteelDiameter());
            const double w = end.FSupportWidth;
            // The straight length needed is the larger of the anchorage and 5 d + w / 2, and it
            // must fit into w - 20. With d = 20 and w = 600, an anchorage of 500 fits into 580 and
            // is straight, while 700 is bent.
            bent = std::max(AnchorageOf(*Steel, *intf), 5 * d + w / 2) > w - 20;
        }
        Value = bent ? "弯锚" : "直锚";
    } else if (StatusName == "是否需要弯折") {
        // Here the cantilever adds to the room. A width of 400 and a cantilever of 200 fall short
        // of an anchorage of 700, so the bar bends; a sum of exactly 700 does not bend.
        const bool bend = intf && end.FSupportWidth + end.FCantilever < AnchorageOf(*Steel, *intf);
        Value = bend ? "弯折" : "非弯折";
    }
}
