/*
 * Models strips laid off from the edge between two points of an enclosing shape: the single area,
 * the list of areas and the mementos that restore both. An area keeps two point indices and a
 * length, and RebuildArea turns them into a four-corner outline by finding the points through the
 * owner chain, so the owner must be set first. Drawing uses the outline and makes the label lines
 * that hit testing later searches. The outline is stored and copied with the area, while label
 * lines and parameter points are derived from it. An outline does not follow moved points until it
 * is rebuilt.
 */
#include "BusiModel/Params/unCaParamExtendArea.h"

#include "BusiModel/Expression/unCaCalcObj.h"
#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaCustomLabelLine.h"
#include "BusiModel/ParamShapes/unCaCustomParamPoint.h"
#include "BusiModel/ParamShapes/unCaSketchConsts.h"
#include "BusiModel/Params/kvldOwnerScript.h"
#include "BusiModel/Params/unCaParameterizePoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaParamExtendArea, TCaPersistentBaseItem, kvld::NewModelObject<TCaParamExtendArea>, {})
KVLD_DEFINE_CLASS(TCaParamExtendAreaList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaParamExtendAreaList>, {})
KVLD_DEFINE_CLASS(TCaParamExtendAreaMemenTo, TCaBaseItemMemoTo, kvld::NewOnHeap<TCaParamExtendAreaMemenTo>, {})
KVLD_DEFINE_CLASS(TCaParamExtendAreaListMemenTo, TCaDefaultBaseItemListMemenTo,
                  kvld::NewOnHeap<TCaParamExtendAreaListMemenTo>, {})

namespace {

constexpr kvld::TColor32 kDashWhite = 0xFFFFFFFF;
constexpr kvld::TColor32 kDashBlack = 0xFF000000;

// "[JD!X] + 120" for x >= 0, "[JD!X] -250" otherwise (the sign is the operator);
// Y is written "[JD!Y] +100" without the blank.
std::string CornerExpr(std::string_view Axis, double Value, std::string_view Plus)
{
    std::string text = "[JD" + std::string(kvld::kCalcScopeSeparator) + std::string(Axis) + "] ";
    if (Value >= 0)
        text += Plus;
    return text + kvld::FloatToStr(Value);
}

// The tag the writer gave, else Fallback; escaped.
std::string EscapedTag(std::string_view Given, std::string_view Fallback)
{
    return XmlEscape(Given.empty() ? Fallback : Given);
}

} // namespace

// ---- Area --------------------------------------------------------------------------------

TCaParamExtendArea::TCaParamExtendArea()
    // Off the undo pages like the area itself, which is undone through its
    // memento: a paged outline could be restored or freed without it.
    : FOutline(kvld::MakeUnrecorded<TCaPointList>()),
      FLabelLines(std::make_unique<TCaCustomLabelLineList>()),
      FParamPoints(kvld::MakeObject<TCaParameterizePointList>())
{
    FOutline->SetOwner(this);
    FLabelLines->SetOwnerItem(this);
    FParamPoints->SetOwner(this);
}

TCaParamExtendArea::~TCaParamExtendArea() = default;

TCaCustomParamPoint* TCaParamExtendArea::CustomPointAt(std::int32_t Index) const
{
    if (Index < 0)
        return nullptr;
    // Climbs from the area's owner until an object holds custom points. The nearest such shape
    // decides: when it has no list, shapes further out are not asked. An object that is no
    // ICaOwner ends the climb with nullptr.
    for (TObject* object = FOwner; object;) {
        if (auto* shape = dynamic_cast<ICaCustomParamPointsOwner*>(object)) {
            TCaCustomParamPointList* points = shape->GetCustomPointList();
            return points ? points->GetCustomPoint(Index) : nullptr;
        }
        const auto* owner = dynamic_cast<const ICaOwner*>(object);
        object = owner ? owner->GetOwner() : nullptr;
    }
    return nullptr;
}

TCaCustomParamPoint* TCaParamExtendArea::GetStartPoint() const { return CustomPointAt(FStartIndex); }

TCaCustomParamPoint* TCaParamExtendArea::GetEndPoint() const { return CustomPointAt(FEndIndex); }

void TCaParamExtendArea::ChangeExtendLength(double Value)
{
    // An equal value returns before the rebuild, so setting the same length again does not refresh
    // an outline whose end points have moved.
    if (Value == FExtendLength)
        return;
    FExtendLength = Value;
    RebuildArea();
}

void TCaParamExtendArea::RebuildArea()
{
    // Cleared before the checks, so a missing point or a length within 1e-6 of zero leaves an
    // empty outline instead of the old one.
    FOutline->Clear();
    const TCaCustomParamPoint* start = GetStartPoint();
    const TCaCustomParamPoint* end = GetEndPoint();
    if (!start || !end || std::fabs(FExtendLength) <= 1e-6)
        return;
    double a = 0;
    double b = 0;
    GetSegmentSinCos(start->GetX(), start->GetY(), end->GetX(), end->GetY(), a, b);
    const double e = FExtendLength;
    // Corners run start, start moved out, end moved out, end; BuildLabelLines relies on the first
    // two spanning the length. With a and b as sine and cosine of the edge direction, (0,0) to
    // (1000,0) and length 200 give a = 0, b = 1 and the corners (0,0), (0,-200), (1000,-200),
    // (1000,0). A negative length falls on the other side.
    FOutline->AddXY(nullptr, start->GetX(), start->GetY());
    FOutline->AddXY(nullptr, start->GetX() + e * a, start->GetY() - e * b);
    FOutline->AddXY(nullptr, end->GetX() + e * a, end->GetY() - e * b);
    FOutline->AddXY(nullptr, end->GetX(), end->GetY());
}

void TCaParamExtendArea::BuildLabelLines()
{
    FLabelLines->Clear();
    // An outline read from a file need not have four corners, and the label below counts on the
    // first edge being the extension.
    if (!GetStartPoint() || !GetEndPoint() || FOutline->GetCount() != 4)
        return;
    const GPointF c0 = FOutline->GetPoint(0)->GetGPointF();
    const GPointF c1 = FOutline->GetPoint(1)->GetGPointF();
    double a = 0;
    double b = 0;
    GetSegmentSinCos(c0.X, c0.Y, c1.X, c1.Y, a, b);
    // The label runs parallel to the first edge, shifted sideways by k. For corners (0,0) and
    // (0,-200) the sine is -1 and the cosine 0, so the line goes from (-k,0) to (-k,-200).
    const double k = kvld::kLabelGap + kvld::kLabelUnit;
    FLabelLines->AddLabelLine(nullptr, nullptr, 4, c0.X + k * a, c0.Y - k * b, c1.X + k * a, c1.Y - k * b);
}

void TCaParamExtendArea::Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    const int count = FOutline->GetCount();
    if (count < 1)
        return;
    const auto edge = [&](int From, int To) {
        const TCaPoint* p = FOutline->GetPoint(From);
        const TCaPoint* q = FOutline->GetPoint(To);
        kvld::DrawDashedLine(Bitmap, kDashWhite, kDashBlack, kvld::WorldToScreenX(p->GetX(), View),
                             kvld::WorldToScreenY(p->GetY(), View), kvld::WorldToScreenX(q->GetX(), View),
                             kvld::WorldToScreenY(q->GetY(), View));
    };
    for (int i = 0; i + 1 < count; ++i)
        edge(i, i + 1);
    if (count > 2)
        edge(count - 1, 0);
    // Rebuilt with each drawing of a non-empty outline so that the labels match it. HitTestLabel
    // searches these lines and does not build them, so an area not drawn yet cannot be hit.
    BuildLabelLines();
    FLabelLines->DrawAll(Bitmap, View);
}

bool TCaParamExtendArea::HitTestLabel(double X, double Y) const
{
    double textX = 0;
    double textY = 0;
    return FLabelLines->FindLabelAt(X, Y, textX, textY) != nullptr;
}

TCaParameterizePointList* TCaParamExtendArea::BuildParamPoints()
{
    // The list is emptied and filled again on each call, so points taken from an earlier result no
    // longer belong to it. The area stays the owner of the returned list.
    FParamPoints->Clear();
    for (int i = 0; i < FOutline->GetCount(); ++i) {
        const TCaPoint* corner = FOutline->GetPoint(i);
        auto point = kvld::MakeUnrecorded<TCaParameterizePoint>();
        point->SetOwner(FParamPoints.get());
        // A corner at (120, -250) gives the expressions [JD!X] + 120 and [JD!Y] -250.
        point->AddParam("X", "X", CornerExpr("X", corner->GetX(), "+ "), "", ptNumber, etCanEditItem, "mm");
        point->AddParam("Y", "Y", CornerExpr("Y", corner->GetY(), "+"), "", ptNumber, etCanEditItem, "mm");
        FParamPoints->Add(point.release());
    }
    ForwardChangeNotify(FParamPoints.get(), this, cdDownward, nullptr, 0);
    FParamPoints->CalculateAll();
    return FParamPoints.get();
}

void TCaParamExtendArea::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParamExtendArea*>(Source);
    if (!source)
        return;
    TCaPersistentBaseItem::Assign(Source);
    // The outline is copied, not rebuilt: the indices are resolved through this area's own owner
    // chain, which may lead to other points or to none yet.
    FOutline->Assign(source->FOutline.get());
    FExtendLength = source->FExtendLength;
    FStartIndex = source->FStartIndex;
    FEndIndex = source->FEndIndex;
}

bool TCaParamExtendArea::Equals(TObject* Other)
{
    const auto* other = dynamic_cast<const TCaParamExtendArea*>(Other);
    if (!other || !TCaPersistentBaseItem::Equals(Other) || other->FExtendLength != FExtendLength ||
        other->FStartIndex != FStartIndex || other->FEndIndex != FEndIndex ||
        other->FOutline->GetCount() != FOutline->GetCount())
        return false;
    for (int i = 0; i < FOutline->GetCount(); ++i)
        if (!FOutline->GetPoint(i)->Equals(other->FOutline->GetPoint(i)))
            return false;
    return true;
}

int TCaParamExtendArea::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = EscapedTag(GetXmlTag(), "PEA");
    std::string element = "<" + tag;
    AppendAttr(element, "EL", XmlFloatToStr(FExtendLength));
    AppendAttr(element, "SPI", XmlIntToStr(FStartIndex));
    AppendAttr(element, "EPI", XmlIntToStr(FEndIndex));
    element += '>';
    WriteText(Stream, element);
    WriteChild(Stream, FOutline.get(), "PointList");
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

void TCaParamExtendArea::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    // The outline follows in the PointList element, so nothing is rebuilt here; the list reads
    // these attributes before it sets the owner, and the points could not be found yet.
    FExtendLength = kvld::RequiredFloatAttr(Attributes, "EL");
    FStartIndex = kvld::RequiredIntAttr(Attributes, "SPI");
    FEndIndex = kvld::RequiredIntAttr(Attributes, "EPI");
}

void TCaParamExtendArea::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                     TObject*& Child)
{
    if (!kvld::SameText(Name, "PointList"))
        return;
    // Clearing first lets the stored points replace those present. The empty name hands the
    // attributes to the outline itself, and as Child it then receives the nested elements.
    FOutline->Clear();
    TObject* none = nullptr;
    FOutline->StartElement({}, Attributes, none);
    Child = FOutline.get();
}

int TCaParamExtendArea::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PEA"))
        Action = saxActionPop;
    return saxContinue;
}

bool TCaParamExtendArea::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    // The area has no variables of its own, so the lookup starts at its owner, as it does for
    // namespace objects.
    return kvld::OwnerVarValue(FOwner, Name, Value, Unit);
}

bool TCaParamExtendArea::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaParamExtendArea::GetNamespaceObject(std::string_view Name)
{
    return kvld::OwnerNamespaceObject(FOwner, Name);
}

// ---- List --------------------------------------------------------------------------------

TCaParamExtendArea* TCaParamExtendAreaList::GetArea(int Index) const
{
    return dynamic_cast<TCaParamExtendArea*>(GetItem(Index));
}

TCaParamExtendArea* TCaParamExtendAreaList::NewArea()
{
    auto area = kvld::MakeObject<TCaParamExtendArea>();
    area->SetOwner(this);
    // The local holder keeps the area until Add has returned, so it is freed if Add throws;
    // afterwards it belongs to the list and the caller gets a plain pointer.
    Add(area.get());
    return area.release();
}

int TCaParamExtendAreaList::AddExtendArea(std::int32_t StartIndex, std::int32_t EndIndex, double Length)
{
    // An end without a point, marked by -1, adds nothing, and the caller gets -1 in place of an
    // index.
    if (StartIndex == -1 || EndIndex == -1)
        return -1;
    auto area = kvld::MakeObject<TCaParamExtendArea>();
    area->SetOwner(this);
    area->SetStartIndex(StartIndex);
    area->SetEndIndex(EndIndex);
    area->SetExtendLength(Length);
    // Needs the owner, both indices and the length set above: the points are found by climbing
    // from the owner, and without it the outline would stay empty.
    area->RebuildArea();
    const int index = Add(area.get());
    area.release();
    return index;
}

bool TCaParamExtendAreaList::HasArea(const TCaCustomParamPoint* StartPoint,
                                     const TCaCustomParamPoint* EndPoint) const
{
    // Points are matched by identity and in order, so an area from P to Q is not found when asked
    // for Q to P.
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaParamExtendArea* area = GetArea(i);
            area && area->GetStartPoint() == StartPoint && area->GetEndPoint() == EndPoint)
            return true;
    return false;
}

void TCaParamExtendAreaList::RemoveZeroAreas()
{
    // Runs backwards, since a deletion shifts the entries behind it; going forwards would skip the
    // neighbour of each deleted area.
    for (int i = GetCount() - 1; i >= 0; --i)
        if (const TCaParamExtendArea* area = GetArea(i); area && std::fabs(area->GetExtendLength()) <= 1e-12)
            Delete(i);
}

void TCaParamExtendAreaList::DrawAll(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaParamExtendArea* area = GetArea(i))
            area->Draw(Bitmap, View);
}

TCaParamExtendArea* TCaParamExtendAreaList::FindAreaAt(double X, double Y) const
{
    // Where labels overlap, the earliest area in the list wins, though DrawAll paints later ones
    // over it.
    for (int i = 0; i < GetCount(); ++i)
        if (TCaParamExtendArea* area = GetArea(i); area && area->HitTestLabel(X, Y))
            return area;
    return nullptr;
}

void TCaParamExtendAreaList::RebuildAreas()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaParamExtendArea* area = GetArea(i))
            area->RebuildArea();
}

void TCaParamExtendAreaList::Assign(TObject* Source)
{
    const auto* source = dynamic_cast<const TCaParamExtendAreaList*>(Source);
    if (!source || source == this)
        return;
    TCaDefaultBaseItemList::Assign(Source);
    FIsChanged = source->FIsChanged;
    // Clearing after the inherited assign drops whatever that left in the list, so the loop cannot
    // add the areas twice.
    Clear();
    for (int i = 0; i < source->GetCount(); ++i)
        NewArea()->Assign(source->GetArea(i));
}

bool TCaParamExtendAreaList::Equals(TObject* Other)
{
    const auto* other = dynamic_cast<const TCaParamExtendAreaList*>(Other);
    if (!other || !TCaDefaultBaseItemList::Equals(Other) || other->GetCount() != GetCount() ||
        other->FIsChanged != FIsChanged)
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (TCaParamExtendArea* area = GetArea(i); !area || !area->Equals(other->GetArea(i)))
            return false;
    return true;
}

int TCaParamExtendAreaList::SaveToStream(kvld::TStream* Stream)
{
    const std::string tag = EscapedTag(GetXmlTag(), "PEAL");
    std::string element = "<" + tag;
    AppendAttr(element, "ICEAC", XmlBoolToStr(FIsChanged));
    element += '>';
    WriteText(Stream, element);
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), "PEA");
    WriteText(Stream, "</" + tag + ">");
    return 0;
}

void TCaParamExtendAreaList::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    FIsChanged = XmlStrToBool(Attributes.GetValueOr("ICEAC", {}));
}

void TCaParamExtendAreaList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                         TObject*& Child)
{
    if (!kvld::SameText(Name, "PEA"))
        return;
    auto area = kvld::MakeObject<TCaParamExtendArea>();
    TObject* none = nullptr;
    // Attributes are read before the area joins the list, so a read that throws leaves the list as
    // it was and the area is freed.
    area->StartElement({}, Attributes, none);
    area->SetOwner(this);
    Add(area.get());
    Child = area.release();
}

int TCaParamExtendAreaList::EndElement(std::string_view Name, int& Action)
{
    if (kvld::SameText(Name, "PEAL"))
        Action = saxActionPop;
    return saxContinue;
}

bool TCaParamExtendAreaList::GetVarValue(std::string_view Name, double& Value, std::string& Unit)
{
    return kvld::OwnerVarValue(FOwner, Name, Value, Unit);
}

bool TCaParamExtendAreaList::GetRuleText(std::string_view, std::string&) { return false; }

ICaScript* TCaParamExtendAreaList::GetNamespaceObject(std::string_view Name)
{
    return kvld::OwnerNamespaceObject(FOwner, Name);
}

// ---- Mementos ----------------------------------------------------------------------------

TCaParamExtendAreaMemenTo::TCaParamExtendAreaMemenTo() : FOutline(std::make_unique<TCaPointListMemenTo>()) {}

TCaParamExtendAreaMemenTo::~TCaParamExtendAreaMemenTo() = default;

void TCaParamExtendAreaMemenTo::SaveState(TObject* Object)
{
    const auto* area = dynamic_cast<const TCaParamExtendArea*>(Object);
    if (!area)
        return;
    TCaBaseItemMemoTo::SaveState(Object);
    FOutline->SaveState(area->FOutline.get());
    FExtendLength = area->FExtendLength;
    FStartIndex = area->FStartIndex;
    FEndIndex = area->FEndIndex;
}

void TCaParamExtendAreaMemenTo::RestoreState(TObject* Object)
{
    auto* area = dynamic_cast<TCaParamExtendArea*>(Object);
    if (!area)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    // The outline comes back as it was saved rather than being rebuilt, so the result does not
    // depend on where the custom points stand now.
    FOutline->RestoreState(area->FOutline.get());
    area->FExtendLength = FExtendLength;
    area->FStartIndex = FStartIndex;
    area->FEndIndex = FEndIndex;
}

void TCaParamExtendAreaListMemenTo::SaveState(TObject* Object)
{
    const auto* list = dynamic_cast<const TCaParamExtendAreaList*>(Object);
    if (!list)
        return;
    // Calls the item-level save, past the list memento's own, because the loop below records the
    // areas itself.
    TCaBaseItemMemoTo::SaveState(Object);
    FIsChanged = list->FIsChanged;
    // Drops the mementos of an earlier save, so saving again with the same memento does not pile
    // up areas.
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        auto memento = std::make_unique<TCaParamExtendAreaMemenTo>();
        memento->SaveState(list->GetArea(i));
        memento->SetOwner(this);
        Add(memento.release());
    }
}

void TCaParamExtendAreaListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaParamExtendAreaList*>(Object);
    if (!list)
        return;
    TCaBaseItemMemoTo::RestoreState(Object);
    list->FIsChanged = FIsChanged;
    // The list is refilled with new areas, so a pointer to an area held before the restore does
    // not lead to the restored one. NewArea sets the owner before the state is put back.
    list->Clear();
    for (const auto& memento : Children())
        memento->RestoreState(list->NewArea());
}
