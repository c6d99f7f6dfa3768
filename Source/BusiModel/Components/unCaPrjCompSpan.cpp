#include "BusiModel/Components/unCaPrjCompSpan.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonItem.h"
#include "BusiModel/Components/unCaUpHoldSeat.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaFloorMultiPolygonIntf.h"
#include "BusiModel/ParamShapes/unCaSpanPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldCommaText.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaPrjCompSpan, TCaCompSpan, kvld::NewModelObject<TCaPrjCompSpan>, {})
KVLD_DEFINE_CLASS(TCaPrjCompSpanList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaPrjCompSpanList>, {})

namespace {

constexpr std::uint8_t kKindDeleted = 3;
constexpr double kOffsetTol = 0.1;
// Widths below this count as no width.
constexpr double kNoWidth = 0.01;

double RequiredFloat(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    return kvld::StrToFloat(Attributes.GetValueFromName(Name));
}

// A support that divides the beam: present and not deleted by the user.
bool Counts(const TCaUpHoldSeat* Seat) { return Seat && Seat->GetEndType() != kKindDeleted; }

// A support splits what it covers of the beam by the beam's drawn direction:
// its left area lies toward the drawn first point. The spans run left to
// right and top to bottom whichever way the beam was drawn, so a straight
// span running against the drawn line finds its side of each support on the
// other hand.
bool RunsAgainstDrawing(const TCaCompSpan& Span, ICaFloorMultiPolygonItem* Item)
{
    auto* item = dynamic_cast<TCaFloorMultiPolygonItem*>(Item);
    ICaDigitizerShape* shape = item ? item->GetShape() : nullptr;
    const TCaPointList* drawn = shape ? shape->GetPointList() : nullptr;
    if (Span.GetIsArc() || !drawn || drawn->GetCount() < 2)
        return false;
    const TCaPoint* first = drawn->GetFirst();
    const TCaPoint* last = drawn->GetLast();
    const double dx = Span.GetEndPoint()->GetX() - Span.GetStartPoint()->GetX();
    const double dy = Span.GetEndPoint()->GetY() - Span.GetStartPoint()->GetY();
    return dx * (last->GetX() - first->GetX()) + dy * (last->GetY() - first->GetY()) < 0;
}

} // namespace

ICaFloorMultiPolygonItem* TCaPrjCompSpan::GetFloorItemIntf()
{
    return kvld::FindOwnerIntf<ICaFloorMultiPolygonItem>(GetOwner());
}

TCaUpHoldSeat* TCaPrjCompSpan::GetStartUpHoldSeat()
{
    ICaFloorMultiPolygonItem* item = GetFloorItemIntf();
    return item ? item->GetSupportAt(FStartPoint.get()) : nullptr;
}

TCaUpHoldSeat* TCaPrjCompSpan::GetEndUpHoldSeat()
{
    ICaFloorMultiPolygonItem* item = GetFloorItemIntf();
    return item ? item->GetSupportAt(FEndPoint.get()) : nullptr;
}

bool TCaPrjCompSpan::IsStartSupportAtGirderEnd()
{
    TCaUpHoldSeat* seat = GetStartUpHoldSeat();
    return seat && GetFloorItemIntf()->IsSupportAtEnd(seat);
}

bool TCaPrjCompSpan::IsEndSupportAtGirderEnd()
{
    TCaUpHoldSeat* seat = GetEndUpHoldSeat();
    return seat && GetFloorItemIntf()->IsSupportAtEnd(seat);
}

int TCaPrjCompSpan::GetSupportKind()
{
    const bool start = Counts(GetStartUpHoldSeat());
    const bool end = Counts(GetEndUpHoldSeat());
    if (!start && !end)
        return 3;
    if (!start)
        return 1;
    return end ? 0 : 2;
}

double TCaPrjCompSpan::GetNetLength()
{
    TCaUpHoldSeat* start = GetStartUpHoldSeat();
    TCaUpHoldSeat* end = GetEndUpHoldSeat();
    const bool against = RunsAgainstDrawing(*this, GetFloorItemIntf());
    double lengths = 0;
    double area = 0;
    if (end) {
        lengths += end->GetLeftLength();
        if (end->GetComponent())
            area += against ? end->GetRightArea() : end->GetLeftArea();
    }
    if (start) {
        lengths += start->GetRightLength();
        if (start->GetComponent())
            area += against ? start->GetLeftArea() : start->GetRightArea();
    }
    // The supports' overlap areas count as lengths across the beam's width; a
    // span without width has none to count.
    const double width = GetLineWidth();
    const double covered = std::fabs(width) >= kNoWidth ? area / width : 0.0;
    return RoundToDigit(FSpanLength - lengths - covered, -3);
}

double TCaPrjCompSpan::GetStartSupportWidth()
{
    TCaUpHoldSeat* seat = GetStartUpHoldSeat();
    return seat ? seat->GetWidth() : 0.0;
}

TObject* TCaPrjCompSpan::GetStartSupportComponent()
{
    TCaUpHoldSeat* seat = GetStartUpHoldSeat();
    return seat ? seat->GetComponent() : nullptr;
}

TObject* TCaPrjCompSpan::GetEndSupportComponent()
{
    TCaUpHoldSeat* seat = GetEndUpHoldSeat();
    return seat ? seat->GetComponent() : nullptr;
}

std::vector<std::string> TCaPrjCompSpan::GetPolygonIDs() const
{
    std::vector<std::string> ids;
    ids.reserve(FPolygonIDs.size());
    for (const auto& id : FPolygonIDs)
        ids.push_back(id.str());
    return ids;
}

void TCaPrjCompSpan::SetPolygonIDs(const std::vector<std::string>& IDs)
{
    FPolygonIDs.clear();
    for (const auto& id : IDs)
        AddPolygonID(id);
}

void TCaPrjCompSpan::AddPolygonID(std::string_view ID) { FPolygonIDs.emplace_back(ID); }

bool TCaPrjCompSpan::HasPolygonID(std::string_view ID) const
{
    for (const auto& id : FPolygonIDs)
        if (id.view() == ID)
            return true;
    return false;
}

TObject* TCaPrjCompSpan::GetSpanComponent()
{
    ICaFloorMultiPolygonItem* item = GetFloorItemIntf();
    auto* component = item ? AsIntf<ICaBluePrintComponent>(item->GetComponent()) : nullptr;
    auto* spans = dynamic_cast<TCaPrjCompSpanList*>(GetOwner());
    const int index = spans ? spans->IndexOf(this) : -1;
    if (!component || index < 0)
        return nullptr;
    TObject* floorComponent = component->GetFloorComponent(item->GetFloor());
    if (!floorComponent)
        return nullptr;
    // The span's sub-component is the one at its index; a girder of one span
    // without sub-components is its own span component.
    auto* instance = dynamic_cast<TCaBaseComponent*>(floorComponent);
    if (TCaBaseComponent* sub = instance ? instance->GetChild(index) : nullptr)
        return sub;
    const bool noSubs = !instance || instance->GetChildCount() == 0;
    return spans->GetCount() == 1 && noSubs ? floorComponent : nullptr;
}


bool TCaPrjCompSpan::IsOffset() { return std::fabs(FSpanOffSetValue - GetLineWidth() / 2) > kOffsetTol; }

bool TCaPrjCompSpan::IsSectionChanged()
{
    auto* component = AsIntf<ICaComponent>(GetSpanComponent());
    return component && component->IsSectionChanged();
}

void TCaPrjCompSpan::Assign(TObject* Source)
{
    TCaCompSpan::Assign(Source);
    auto* other = dynamic_cast<TCaPrjCompSpan*>(Source);
    if (!other || other == this)
        return;
    FBPCompID = other->FBPCompID;
    FLineWidth = other->FLineWidth;
    FSpanOffSetValue = other->FSpanOffSetValue;
    FPolygonIDs = other->FPolygonIDs;
    FID = other->FID;
}

int TCaPrjCompSpan::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<Span";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "SX", XmlFloatToStr(FStartPoint->GetX()));
    AppendAttr(text, "SY", XmlFloatToStr(FStartPoint->GetY()));
    AppendAttr(text, "EX", XmlFloatToStr(FEndPoint->GetX()));
    AppendAttr(text, "EY", XmlFloatToStr(FEndPoint->GetY()));
    AppendAttr(text, "AX", XmlFloatToStr(FArcPoint->GetX()));
    AppendAttr(text, "AY", XmlFloatToStr(FArcPoint->GetY()));
    AppendAttr(text, "CompID", FCompID.view());
    AppendAttr(text, "BPCompID", FBPCompID.view());
    AppendAttr(text, "SpanL", XmlFloatToStr(FSpanLength));
    AppendAttr(text, "LineW", XmlFloatToStr(FLineWidth));
    AppendAttr(text, "PIDList", kvld::JoinCommaText(GetPolygonIDs()));
    AppendAttr(text, "SHoldIDPath", FStartSeatIDPath.view());
    AppendAttr(text, "EHoldIDPath", FEndSeatIDPath.view());
    AppendAttr(text, "IArc", XmlBoolToStr(FIsArc != 0));
    AppendAttr(text, "SOV", XmlFloatToStr(FSpanOffSetValue));
    WriteText(Stream, text + ">");
    WriteChild(Stream, FStartPoint.get(), "SP");
    WriteChild(Stream, FArcPoint.get(), "AP");
    WriteChild(Stream, FEndPoint.get(), "EP");
    WriteText(Stream, "</Span>");
    return 0;
}

void TCaPrjCompSpan::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetID(std::to_string(kvld::StrToInt(Attributes.GetValueFromName("ID"))));
    FStartPoint->SetXY(RequiredFloat(Attributes, "SX"), RequiredFloat(Attributes, "SY"));
    FEndPoint->SetXY(RequiredFloat(Attributes, "EX"), RequiredFloat(Attributes, "EY"));
    std::string ax;
    std::string ay;
    if (Attributes.TryGetValue("AX", ax) && Attributes.TryGetValue("AY", ay))
        FArcPoint->SetXY(kvld::StrToFloat(ax), kvld::StrToFloat(ay));
    else
        FArcPoint->SetXY(FEndPoint->GetX(), FEndPoint->GetY());
    FCompID = Attributes.GetValueFromName("CompID");
    FBPCompID = Attributes.GetValueFromName("BPCompID");
    FSpanLength = RequiredFloat(Attributes, "SpanL");
    std::string text;
    FLineWidth = Attributes.TryGetValue("LineW", text) ? kvld::StrToFloat(text) : 0.0;
    SetPolygonIDs(kvld::SplitCommaText(Attributes.GetValueFromName("PIDList")));
    FStartSeatIDPath = Attributes.TryGetValue("SHoldIDPath", text) ? text : std::string();
    FEndSeatIDPath = Attributes.TryGetValue("EHoldIDPath", text) ? text : std::string();
    FIsArc = Attributes.TryGetValue("IArc", text) && XmlStrToBool(text) ? 1 : 0;
    // Older files state the offset as a side: 0 left edge, 1 centre, 2 right edge.
    if (Attributes.TryGetValue("SO", text)) {
        const std::int32_t side = kvld::StrToIntDef(text, -1);
        FSpanOffSetValue = side == 0 ? FLineWidth : side == 1 ? FLineWidth / 2 : 0.0;
    } else {
        FSpanOffSetValue = Attributes.TryGetValue("SOV", text) ? XmlStrToFloat(text) : FLineWidth / 2;
    }
}

void TCaPrjCompSpan::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TCaSpanPoint* point = kvld::SameText(Name, "SP")   ? FStartPoint.get()
                          : kvld::SameText(Name, "AP") ? FArcPoint.get()
                          : kvld::SameText(Name, "EP") ? FEndPoint.get()
                                                       : nullptr;
    if (!point)
        return;
    point->SetXmlTag(Name);
    point->ReadAttributes(Attributes);
    Child = point;
}

// ---- The list ----------------------------------------------------------------

TCaPrjCompSpan* TCaPrjCompSpanList::GetSpan(int Index) const
{
    return dynamic_cast<TCaPrjCompSpan*>(GetItem(Index));
}

bool TCaPrjCompSpanList::IsStartSupportAtGirderEnd(int Index) const
{
    TCaPrjCompSpan* span = GetSpan(Index);
    return span && span->IsStartSupportAtGirderEnd();
}

bool TCaPrjCompSpanList::IsEndSupportAtGirderEnd(int Index) const
{
    TCaPrjCompSpan* span = GetSpan(Index);
    return span && span->IsEndSupportAtGirderEnd();
}

int TCaPrjCompSpanList::GetSupportKind(int Index) const
{
    TCaPrjCompSpan* span = GetSpan(Index);
    return span ? span->GetSupportKind() : 0;
}

double TCaPrjCompSpanList::GetNetLength(int Index) const
{
    TCaPrjCompSpan* span = GetSpan(Index);
    return span ? span->GetNetLength() : 0.0;
}

TObject* TCaPrjCompSpanList::GetStartSupportComponent(int Index) const
{
    TCaPrjCompSpan* span = GetSpan(Index);
    return span ? span->GetStartSupportComponent() : nullptr;
}

TObject* TCaPrjCompSpanList::GetEndSupportComponent(int Index) const
{
    TCaPrjCompSpan* span = GetSpan(Index);
    return span ? span->GetEndSupportComponent() : nullptr;
}

bool TCaPrjCompSpanList::IsSupportUsedOnce(TCaUpHoldSeat* Seat) const
{
    int uses = 0;
    for (int i = 0; i < GetCount() && uses < 2; ++i)
        if (TCaPrjCompSpan* span = GetSpan(i);
            span && (span->GetStartUpHoldSeat() == Seat || span->GetEndUpHoldSeat() == Seat))
            ++uses;
    return uses < 2;
}

void TCaPrjCompSpanList::MoveBy(double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSpan(i)->MoveBy(DX, DY);
}

void TCaPrjCompSpanList::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSpan(i)->RotateAndMove(CX, CY, Angle, DX, DY);
}

void TCaPrjCompSpanList::MirrorAboutHorizontal(double Y0)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSpan(i)->MirrorAboutHorizontal(Y0);
}

void TCaPrjCompSpanList::MirrorAboutVertical(double X0)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSpan(i)->MirrorAboutVertical(X0);
}

void TCaPrjCompSpanList::MirrorAboutLine(double Slope, double Intercept)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSpan(i)->MirrorAboutLine(Slope, Intercept);
}

void TCaPrjCompSpanList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaPrjCompSpanList*>(Source);
    if (!other || other == this)
        return;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto* span = kvld::NewObject<TCaPrjCompSpan>();
        span->SetOwner(this);
        span->Assign(other->GetSpan(i));
        Add(span);
    }
}

void TCaPrjCompSpanList::SetOwner(TObject* Owner)
{
    TCaDefaultBaseItemList::SetOwner(Owner);
    for (int i = 0; i < GetCount(); ++i)
        if (TCaPrjCompSpan* span = GetSpan(i))
            span->SetOwner(this);
}

int TCaPrjCompSpanList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<SpanList";
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</SpanList>");
    return 0;
}

void TCaPrjCompSpanList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "Span"))
        return;
    auto* span = kvld::NewObject<TCaPrjCompSpan>();
    span->SetOwner(this);
    Add(span);
    span->ReadAttributes(Attributes);
    Child = span;
}
