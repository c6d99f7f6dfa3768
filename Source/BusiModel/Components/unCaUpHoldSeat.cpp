/*
 * Keeps a beam's supports as points plus a text path to the plan shape that carries the beam, and
 * stores both as XML. A support holds no pointer to its host: GetSupportShape resolves the path
 * through the root when asked, and GetComponent and IsAt go through it. The list owns the
 * supports, passes geometry changes on to them and finds them by position, from the back in FindAt
 * and FindAtPoint and from the front in IndexAtPoint. When reading, a support must have its owner
 * before its attributes.
 */
#include "BusiModel/Components/unCaUpHoldSeat.h"

#include "BusiModel/Geometry/unCaDigitizerPoint.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Components/unCaFloorMultiPolygonList.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <exception>

KVLD_DEFINE_CLASS(TCaUpHoldSeat, TCaPersistentBaseItem, kvld::NewModelObject<TCaUpHoldSeat>, {})
KVLD_DEFINE_CLASS(TCaUpHoldSeatList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaUpHoldSeatList>, {})

namespace {

// IsSupport in the header tests the same number as a literal, and ET stores it in saved texts, so
// the three have to agree.
constexpr std::uint8_t kKindDeleted = 3;
// A point hits a support whose mark lies this close on both axes.
constexpr double kMarkReach = 16;
constexpr double kSameSpot = 0.1;

// Tests a square, not a circle, and the border counts: with Tol 5, the offset (5, 5) matches
// although it lies about 7.07 away.
bool SameSpot(const TCaPoint& Point, double X, double Y, double Tol)
{
    return std::fabs(Point.GetX() - X) <= Tol && std::fabs(Point.GetY() - Y) <= Tol;
}

std::string Optional(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    std::string value;
    Attributes.TryGetValue(Name, value);
    return value;
}

// Missing or unreadable text gives 0, so a bad area or length does not stop the reading of the
// support.
double OptionalFloat(const TCaSAXAttributes& Attributes, std::string_view Name)
{
    double value = 0;
    return kvld::TryStrToFloat(Optional(Attributes, Name), value) ? value : 0.0;
}

} // namespace

// The point is made where the support is, so that undo gives back a moved support's point with it.
TCaUpHoldSeat::TCaUpHoldSeat() : FPoint(kvld::MakeObject<TCaDigitizerPoint>()) { FPoint->SetOwner(this); }

// Defined here because the header only declares TCaDigitizerPoint, and the unique_ptr needs the
// complete type to delete it.
TCaUpHoldSeat::~TCaUpHoldSeat() = default;

// Changes the existing point object instead of replacing it, so a pointer taken from GetPoint
// stays valid.
void TCaUpHoldSeat::SetPoint(double X, double Y)
{
    FPoint->SetX(X);
    FPoint->SetY(Y);
}

// Setting kind 3 after a host drops that host, so the order of the two calls matters. Leaving kind
// 3 later does not bring the path back.
void TCaUpHoldSeat::SetEndType(std::uint8_t Value)
{
    FEndType = Value;
    if (Value == kKindDeleted)
        FShapeIDPath.clear();
}

// This getter can change the support: a path that fails to resolve is cleared for good. Ask only
// once the shapes the path names are in the tree.
TObject* TCaUpHoldSeat::GetSupportShape()
{
    if (FShapeIDPath.empty())
        return nullptr;
    // Without a root above it the support is not yet in a tree. The path is kept here, since
    // nothing has shown it to be wrong.
    auto* root = AsIntf<ICaIDItem>(GetRoot());
    if (!root || root == static_cast<ICaIDItem*>(this))
        return nullptr;
    TObject* found = nullptr;
    try {
        found = root->FindByIDPath(FShapeIDPath.view());
    } catch (const std::exception&) {
        // A lookup that throws counts as not found, so the path is cleared below like any other
        // that leads nowhere.
        found = nullptr;
    }
    if (!AsIntf<ICaDigitizerShape>(found)) {
        FShapeIDPath.clear();
        return nullptr;
    }
    return found;
}

TObject* TCaUpHoldSeat::GetComponent()
{
    auto* shape = AsIntf<ICaDigitizerShape>(GetSupportShape());
    return shape ? shape->GetComponent() : nullptr;
}

// Distance matters only without a host; with one, the host's outline decides. IsAt may also clear
// a stale path, because it resolves the host first.
bool TCaUpHoldSeat::IsAt(double X, double Y, double Distance)
{
    bool hit = false;
    if (auto* shape = AsIntf<ICaDigitizerShape>(GetSupportShape())) {
        TCaFloorMultiPolygonList* floors = shape->GetFloorMultiPolygonList();
        hit = floors && floors->GetPolygons()->ContainsPoint(1, X, Y);
    } else {
        const double d = GetDistanceXY(FPoint->GetX(), FPoint->GetY(), X, Y);
        // The second test widens the circle by 1, border included: with Distance 400, a point 401
        // away hits and one 401.5 away does not.
        hit = d < Distance || std::fabs(d - Distance) <= 1;
    }
    // The mark counts even outside the host's outline: an offset of (10, 10) hits, one of 16 on
    // either axis does not.
    return hit || (std::fabs(FPoint->GetX() - X) < kMarkReach && std::fabs(FPoint->GetY() - Y) < kMarkReach);
}

void TCaUpHoldSeat::MoveBy(double DX, double DY) { FPoint->Offset(DX, DY); }

void TCaUpHoldSeat::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    FPoint->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaUpHoldSeat::MirrorAboutHorizontal(double Y0) { FPoint->MirrorAboutY(Y0); }

void TCaUpHoldSeat::MirrorAboutVertical(double X0) { FPoint->MirrorAboutX(X0); }

void TCaUpHoldSeat::MirrorAboutLine(double Slope, double Intercept) { FPoint->MirrorByLine(Slope, Intercept); }

// Areas and lengths keep the values this support had before. The copy has no host until a path is
// set again.
void TCaUpHoldSeat::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaUpHoldSeat*>(Source);
    if (!other)
        return;
    FShapeIDPath.clear();
    FPoint->Assign(other->FPoint.get());
    FIsArc = other->FIsArc;
    FPointIndex = other->FPointIndex;
    SetEndType(other->FEndType);
}

// The path is written as it stands, without looking up the host, so saving never clears it.
int TCaUpHoldSeat::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<UpHold";
    AppendAttr(text, "ID", GetID());
    AppendAttr(text, "PX", XmlFloatToStr(FPoint->GetX()));
    AppendAttr(text, "PY", XmlFloatToStr(FPoint->GetY()));
    AppendAttr(text, "RightArea", XmlFloatToStr(FRightArea));
    AppendAttr(text, "LeftArea", XmlFloatToStr(FLeftArea));
    AppendAttr(text, "IArc", XmlBoolToStr(FIsArc));
    AppendAttr(text, "PIndex", XmlIntToStr(FPointIndex));
    AppendAttr(text, "RL", XmlFloatToStr(FRightLength));
    AppendAttr(text, "LL", XmlFloatToStr(FLeftLength));
    AppendAttr(text, "ET", XmlIntToStr(FEndType));
    AppendAttr(text, "DSIDTH", FShapeIDPath.view());
    text += "></UpHold>";
    WriteText(Stream, text);
    return 0;
}

void TCaUpHoldSeat::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string text;
    if (Attributes.TryGetValue("ID", text))
        SetID(text);
    // The position has no fallback here, unlike the values below, which go through Optional and
    // its defaults.
    SetPoint(kvld::StrToFloat(Attributes.GetValueFromName("PX")), kvld::StrToFloat(Attributes.GetValueFromName("PY")));
    FRightArea = OptionalFloat(Attributes, "RightArea");
    FLeftArea = OptionalFloat(Attributes, "LeftArea");
    FIsArc = XmlStrToBool(Optional(Attributes, "IArc"));
    FPointIndex = kvld::StrToIntDef(Optional(Attributes, "PIndex"), -1);
    FRightLength = OptionalFloat(Attributes, "RL");
    FLeftLength = OptionalFloat(Attributes, "LL");
    const std::int32_t kind = kvld::StrToIntDef(Optional(Attributes, "ET"), 0);
    // Written directly rather than through SetEndType; the path is read afterwards and kept
    // whatever the kind is.
    FEndType = static_cast<std::uint8_t>(kind);
    FShapeIDPath = Optional(Attributes, "DSIDTH");
}

// ---- The list ----------------------------------------------------------------

TCaUpHoldSeat* TCaUpHoldSeatList::GetSeat(int Index) const { return dynamic_cast<TCaUpHoldSeat*>(GetItem(Index)); }

TCaUpHoldSeat* TCaUpHoldSeatList::FindAtPoint(double X, double Y, double Tol) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaUpHoldSeat* seat = GetSeat(i); seat && SameSpot(*seat->GetPoint(), X, Y, Tol))
            return seat;
    return nullptr;
}

TCaUpHoldSeat* TCaUpHoldSeatList::FindAt(double X, double Y, double Distance) const
{
    for (int i = GetCount() - 1; i >= 0; --i)
        if (TCaUpHoldSeat* seat = GetSeat(i); seat && seat->IsAt(X, Y, Distance))
            return seat;
    return nullptr;
}

// Where two supports share a spot, this answers the one nearest the front, while FindAtPoint
// answers the one nearest the back.
int TCaUpHoldSeatList::IndexAtPoint(double X, double Y) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUpHoldSeat* seat = GetSeat(i); seat && SameSpot(*seat->GetPoint(), X, Y, kSameSpot))
            return i;
    return -1;
}

bool TCaUpHoldSeatList::RemoveAt(double X, double Y)
{
    const int index = IndexAtPoint(X, Y);
    if (index < 0)
        return false;
    Delete(index);
    return true;
}

// The support stays in the list. With kind 3 it remains as the record that makes RecordSupport
// leave this spot alone.
bool TCaUpHoldSeatList::ResetAt(std::uint8_t EndType, double X, double Y)
{
    const int index = IndexAtPoint(X, Y);
    if (index < 0)
        return false;
    TCaUpHoldSeat* seat = GetSeat(index);
    seat->SetShapeIDPath({});
    seat->SetEndType(EndType);
    return true;
}

void TCaUpHoldSeatList::MoveBy(double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUpHoldSeat* seat = GetSeat(i)) {
            seat->MoveBy(DX, DY);
            // Every support is without a host after the move, until AddSupport or another caller
            // sets a path. Rotating and mirroring leave the paths as they are.
            seat->SetShapeIDPath({});
        }
}

TCaUpHoldSeat* TCaUpHoldSeatList::GetFirstSelected() const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUpHoldSeat* seat = GetSeat(i); seat && seat->GetSelected())
            return seat;
    return nullptr;
}

void TCaUpHoldSeatList::RotateAndMove(double CX, double CY, double Angle, double DX, double DY)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSeat(i)->RotateAndMove(CX, CY, Angle, DX, DY);
}

void TCaUpHoldSeatList::MirrorAboutHorizontal(double Y0)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSeat(i)->MirrorAboutHorizontal(Y0);
}

void TCaUpHoldSeatList::MirrorAboutVertical(double X0)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSeat(i)->MirrorAboutVertical(X0);
}

void TCaUpHoldSeatList::MirrorAboutLine(double Slope, double Intercept)
{
    for (int i = 0; i < GetCount(); ++i)
        GetSeat(i)->MirrorAboutLine(Slope, Intercept);
}

void TCaUpHoldSeatList::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaUpHoldSeatList*>(Source);
    // The self test must come before Clear, which would otherwise empty the source. A source of
    // another type leaves the list unchanged.
    if (!other || other == this)
        return;
    Clear();
    for (int i = 0; i < other->GetCount(); ++i) {
        auto* seat = kvld::NewObject<TCaUpHoldSeat>();
        seat->SetOwner(this);
        seat->Assign(other->GetSeat(i));
        Add(seat);
    }
}

// The floor item is searched for from a support's owner upwards, so each support must hang below
// this list.
void TCaUpHoldSeatList::SetOwner(TObject* Owner)
{
    TCaDefaultBaseItemList::SetOwner(Owner);
    for (int i = 0; i < GetCount(); ++i)
        if (TCaUpHoldSeat* seat = GetSeat(i))
            seat->SetOwner(this);
}

// Supports of kind 3 are written too, so a deletion by the user survives saving and reading.
int TCaUpHoldSeatList::SaveToStream(kvld::TStream* Stream)
{
    std::string head = "<UpHoldList";
    AppendAttr(head, "ID", GetID());
    WriteText(Stream, head + ">");
    for (int i = 0; i < GetCount(); ++i)
        WriteChild(Stream, GetItem(i), {});
    WriteText(Stream, "</UpHoldList>");
    return 0;
}

// Any other element name leaves Child untouched. The new support belongs to the list before its
// attributes are read.
void TCaUpHoldSeatList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    if (!kvld::SameText(Name, "UpHold"))
        return;
    // Owner first: taking an owner draws a new ID, which the stored one replaces.
    auto* seat = kvld::NewObject<TCaUpHoldSeat>();
    seat->SetOwner(this);
    Add(seat);
    seat->ReadAttributes(Attributes);
    Child = seat;
}
