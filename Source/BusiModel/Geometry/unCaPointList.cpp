/*
 * Keeps raw point pointers in FPoints and frees them itself, so each way in or out has to settle
 * who owns the point. New points come from CreatePoint with this list as owner and enter through
 * AppendOwned or InsertPoint. They leave through Delete or ReleaseAll, which hand them to
 * ReleasePoint, or through ExtractPoint, which hands them to the caller. Membership and order
 * changes end in MarkModified, while the geometry methods delegate to the points. FCurrentPoint
 * may only name a point still in the list, so removals clear it. The memento rebuilds the list
 * with new point objects.
 */
#include "BusiModel/Geometry/unCaPointList.h"

#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Geometry/unCaBaseShapeIntf.h"
#include "BusiModel/Geometry/unCaGeometerRules.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldFastCast.h"
#include "Platform/Core/kvldQuickSort.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>

KVLD_DEFINE_CLASS(TCaPointList, TCaPersistentBaseItem, kvld::NewModelObject<TCaPointList>, {})
KVLD_DEFINE_CLASS(TCaPointListMemenTo, TCaMemenTo, kvld::NewOnHeap<TCaPointListMemenTo>, {})

namespace {

// Seeds minima and maxima so that the first point replaces them, and doubles as the slope of a
// vertical line.
constexpr double kHuge = 1.7e308;
constexpr const char* kListIndexError = "List index out of bounds (%d)";

// The element names under which owners store their point lists.
constexpr std::array<std::string_view, 9> kListTags = {"PointList",   "CPointList",   "PegPointList",
                                                       "RSPointList", "LSPointList", "FUPointList",
                                                       "DPL",         "PLFSS",       "APL"};

using TPointHolder = std::unique_ptr<TCaPoint>;

std::string UnregisteredPointType(std::string_view Name)
{
    return "未注册的点类型\"" + std::string(Name) + "\"";
}

} // namespace

TCaPointList::~TCaPointList()
{
    // The points leave while the list is still whole: their destructors walk
    // up through it to the project.
    ReleaseAll();
}

// ---- Membership -------------------------------------------------------------

TCaPoint* TCaPointList::CreatePoint(const kvld::TClassInfo* Class)
{
    const kvld::TClassInfo& info = Class ? *Class : TCaPoint::StaticClassInfo();
    // Both checks precede the factory call: the static_cast below holds only for a class derived
    // from TCaPoint, and a class without a factory cannot be built.
    if (!info.FFactory || !info.InheritsFrom(TCaPoint::StaticClassInfo()))
        throw kvld::Exception("Invalid class typecast");
    TPointHolder point(static_cast<TCaPoint*>(info.FFactory()));
    // AddPoint and InsertPoint set no owner, so it is set here, before callers touch the
    // coordinates.
    point->SetOwner(this);
    return point.release();
}

// Takes ownership at once, so a push_back that throws frees the point; the holder lets go only
// when the list has the pointer. The point's owner must be set beforehand.
int TCaPointList::AppendOwned(TCaPoint* Point)
{
    TPointHolder holder(Point);
    FPoints.push_back(Point);
    holder.release();
    MarkModified();
    return GetCount() - 1;
}

void TCaPointList::ReleasePoint(TObject* Point)
{
    // As in the model's object lists: while an undoable edit of a list in the
    // pages is recorded, an undo may bring the point back.
    const auto& store = TCaUndoRedoManager::GetInstance();
    // Otherwise the object stays allocated although it has left FPoints; callers must treat the
    // pointer as gone in both cases.
    if (!InPages() || store.NonUndoable() || store.Clearing())
        delete Point;
}

// Belongs before the point is freed, as in Delete, so that GetCurrentPoint cannot answer a
// dangling pointer.
void TCaPointList::Forget(TObject* Point)
{
    if (Point && Point == FCurrentPoint)
        FCurrentPoint = nullptr;
}

// Count is an exclusive limit. With three points, MovePoint passes 3 and accepts 0 to 2, while
// InsertPoint passes 4 and so also accepts 3, the place after the last point.
void TCaPointList::CheckIndex(int Index, int Count) const
{
    if (Index < 0 || Index >= Count)
        throw kvld::EListError(kvld::FormatInt(kListIndexError, Index));
}

int TCaPointList::AddXY(const kvld::TClassInfo* Class, double X, double Y)
{
    // The setters run before the point joins the list, and the holder frees it if one of them
    // throws.
    TPointHolder point(CreatePoint(Class));
    point->SetX(X);
    point->SetY(Y);
    return AppendOwned(point.release());
}

int TCaPointList::AddXYDirect(const kvld::TClassInfo* Class, double X, double Y)
{
    TPointHolder point(CreatePoint(Class));
    point->SetXY(X, Y);
    return AppendOwned(point.release());
}

int TCaPointList::InsertXY(int Index, const kvld::TClassInfo* Class, double X, double Y)
{
    TPointHolder point;
    try {
        point.reset(CreatePoint(Class));
        point->SetX(X);
        point->SetY(Y);
        if (Index < 0)
            return AppendOwned(point.release());
        // InsertPoint does not free what it rejects, so the holder keeps the point until the call
        // has succeeded. An Index above GetCount throws in CheckIndex and ends in the handler
        // below.
        InsertPoint(Index, point.get());
        point.release();
        return Index;
    } catch (const std::exception&) {
        return -1;
    }
}

// On success the list owns the point and will free it; on -1 it stays with the caller. The pointer
// must not be in the list already, because duplicates are not looked for.
int TCaPointList::AddPoint(TObject* Point)
{
    auto* point = dynamic_cast<TCaPoint*>(Point);
    if (!point)
        return -1;
    FPoints.push_back(point);
    MarkModified();
    return GetCount() - 1;
}

// Unlike AddPoint, this throws for nullptr or a non-point. When the cast or the index check fails,
// the list is unchanged and the point still belongs to the caller.
void TCaPointList::InsertPoint(int Index, TObject* Point)
{
    auto* point = dynamic_cast<TCaPoint*>(Point);
    if (!point)
        throw kvld::Exception("Invalid class typecast");
    CheckIndex(Index, GetCount() + 1);
    FPoints.insert(FPoints.begin() + Index, point);
    MarkModified();
}

void TCaPointList::Delete(int Index)
{
    if (Index < 0 || Index >= GetCount())
        return;
    TCaPoint* point = FPoints[static_cast<std::size_t>(Index)];
    FPoints.erase(FPoints.begin() + Index);
    // The pointer has left FPoints and now leaves FCurrentPoint before the release, so a
    // destructor that reaches the list no longer finds the point there.
    Forget(point);
    ReleasePoint(point);
    MarkModified();
}

int TCaPointList::RemovePoint(TObject* Point)
{
    // For an absent point IndexOf gives -1, which Delete ignores; the answer is 0 in that case
    // too.
    Delete(IndexOf(Point));
    return 0;
}

TObject* TCaPointList::ExtractPoint(TObject* Point)
{
    const int index = IndexOf(Point);
    if (index < 0)
        return nullptr;
    // No ReleasePoint here: the caller becomes responsible for the object, whose owner link is
    // left as it was.
    FPoints.erase(FPoints.begin() + index);
    Forget(Point);
    MarkModified();
    return Point;
}

void TCaPointList::MovePoint(int From, int To)
{
    // Equal indices return before the range checks, so they raise no error even when out of range.
    if (From == To)
        return;
    CheckIndex(From, GetCount());
    CheckIndex(To, GetCount());
    const auto first = FPoints.begin();
    // Only the span between the two indices shifts, by one place. In A B C D, moving 1 to 3 gives
    // A C D B, and moving 3 to 1 gives A D B C.
    if (From < To)
        std::rotate(first + From, first + From + 1, first + To + 1);
    else
        std::rotate(first + To, first + From, first + From + 1);
    MarkModified();
}

// Does not mark the list modified, since the destructor uses it too; Clear adds the mark.
void TCaPointList::ReleaseAll()
{
    FCurrentPoint = nullptr;
    // Last first; a point is out of the list before it is freed.
    while (!FPoints.empty()) {
        TCaPoint* point = FPoints.back();
        FPoints.pop_back();
        ReleasePoint(point);
    }
}

void TCaPointList::Clear()
{
    ReleaseAll();
    MarkModified();
}

int TCaPointList::IndexOf(TObject* Point) const
{
    // Compares addresses, not coordinates, and stops at the first match.
    const auto it = std::find(FPoints.begin(), FPoints.end(), Point);
    return it == FPoints.end() ? -1 : static_cast<int>(it - FPoints.begin());
}

TObject* TCaPointList::GetItem(int Index) const { return GetPoint(Index); }

TCaPoint* TCaPointList::GetPoint(int Index) const
{
    // GetLast depends on the lower check: on an empty list it asks for index -1 and gets nullptr.
    return Index >= 0 && Index < GetCount() ? FPoints[static_cast<std::size_t>(Index)] : nullptr;
}

void TCaPointList::SortByProps(const std::vector<std::string>&, const std::vector<bool>&) {}

void TCaPointList::SetPointXY(int, double, double) {}

TArrayGPointF TCaPointList::GetArcPoints(int) { return {}; }

int TCaPointList::GetExpandedCount() { return GetCount(); }

// Array must already be large enough, since the point goes into an existing slot. Pos advances
// only after the write, so an index that at() rejects leaves it unchanged.
void TCaPointList::AppendPointToArray(TArrayGPointF& Array, int Index, int& Pos)
{
    const TCaPoint* point = FPoints.at(static_cast<std::size_t>(Index));
    Array.at(static_cast<std::size_t>(Pos)) = {point->GetX(), point->GetY()};
    ++Pos;
}

void TCaPointList::AppendScaledPointToArray(TArrayGPointF& Array, int Index, int& Pos)
{
    TCaPoint* point = FPoints.at(static_cast<std::size_t>(Index));
    Array.at(static_cast<std::size_t>(Pos)) = {point->GetScaledX(), point->GetScaledY()};
    ++Pos;
}

// ---- Geometry of the whole list ---------------------------------------------

void TCaPointList::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    for (TCaPoint* point : FPoints)
        point->RotateAndOffset(CX, CY, Angle, DX, DY);
}

void TCaPointList::RotateAroundCenter(double Angle)
{
    // The pivot is read once, before any point moves, so all points turn about the same place. It
    // is the middle of the bounding box, not the average: X values 0, 0 and 10 give 5.
    const GPointF c = GetCenter();
    RotateAndOffset(c.X, c.Y, Angle, 0, 0);
}

void TCaPointList::FlipVertical()
{
    if (FPoints.empty())
        return;
    double maxY = -kHuge;
    double minY = kHuge;
    for (const TCaPoint* point : FPoints) {
        maxY = std::max(maxY, point->GetY());
        minY = std::min(minY, point->GetY());
    }
    // With Y values from 2 to 10 the axis is Y = 6, so the outline keeps its range and only turns
    // over within it.
    MirrorAboutY((maxY + minY) / 2);
}

void TCaPointList::FlipHorizontal()
{
    // Without points the seeds would survive the loop and no real axis would exist.
    if (FPoints.empty())
        return;
    double maxX = -kHuge;
    double minX = kHuge;
    for (const TCaPoint* point : FPoints) {
        maxX = std::max(maxX, point->GetX());
        minX = std::min(minX, point->GetX());
    }
    MirrorAboutX((maxX + minX) / 2);
}

void TCaPointList::MirrorAboutY(double V)
{
    for (TCaPoint* point : FPoints)
        point->MirrorAboutY(V);
}

void TCaPointList::MirrorAboutX(double V)
{
    for (TCaPoint* point : FPoints)
        point->MirrorAboutX(V);
}

void TCaPointList::MirrorByLine(double K, double B)
{
    for (TCaPoint* point : FPoints)
        point->MirrorByLine(K, B);
}

TCaPoint* TCaPointList::FindPointAt(float X, float Y, float Scale)
{
    for (TCaPoint* point : FPoints)
        if (point->IsNear(X, Y, Scale))
            return point;
    return nullptr;
}

// A miss clears the current point but leaves selection flags alone. A second hit on the same point
// deselects it, yet it still becomes the current point, so current does not imply selected.
TCaPoint* TCaPointList::SelectPointAt(float X, float Y, float Scale)
{
    FCurrentPoint = nullptr;
    TCaPoint* point = FindPointAt(X, Y, Scale);
    if (point) {
        point->SetSelected(!point->GetSelected());
        FCurrentPoint = point;
    }
    return point;
}

TCaPoint* TCaPointList::FindPointAt2(float X, float Y, float Scale) { return FindPointAt(X, Y, Scale); }

TCaPoint* TCaPointList::FindPointAt3(float X, float Y, float Scale) { return FindPointAt(X, Y, Scale); }

bool TCaPointList::MoveBy(double DX, double DY)
{
    for (TCaPoint* point : FPoints)
        point->MoveBy(DX, DY);
    return true;
}

bool TCaPointList::Offset(double DX, double DY)
{
    for (TCaPoint* point : FPoints)
        point->Offset(DX, DY);
    return true;
}

// Uses GetPoint rather than CheckIndex, so a bad index is reported by the result and not by an
// exception.
bool TCaPointList::MovePointBy(int Index, double DX, double DY)
{
    TCaPoint* point = GetPoint(Index);
    if (!point)
        return false;
    point->MoveBy(DX, DY);
    return true;
}

bool TCaPointList::NormalizeDirection()
{
    if (GetCount() != 2)
        return false;
    TCaPoint* first = FPoints[0];
    TCaPoint* second = FPoints[1];
    // All four values are copied first, because the setters below overwrite the coordinates they
    // are taken from.
    const double x0 = first->GetX();
    const double y0 = first->GetY();
    const double x1 = second->GetX();
    const double y1 = second->GetY();
    // The comparison is exact, without tolerance. (5,1),(2,3) becomes (2,3),(5,1); the vertical
    // pair (4,1),(4,6) becomes (4,6),(4,1); a pair already in order is left alone.
    if (!(x1 < x0 || (x1 == x0 && y1 > y0)))
        return false;
    first->SetX(x1);
    first->SetY(y1);
    second->SetX(x0);
    second->SetY(y0);
    return true;
}

// Pass Init true for the first list and false for further ones to gather a common box; with false
// the four values must already hold bounds. Mind the argument order: X gives its maximum first, Y
// its minimum first.
void TCaPointList::GetBounds(double& MaxX, double& MinX, bool Init, double& MinY, double& MaxY) const
{
    if (Init) {
        MaxX = -kHuge;
        MaxY = -kHuge;
        MinX = kHuge;
        MinY = kHuge;
    }
    for (const TCaPoint* point : FPoints) {
        const double x = point->GetX();
        const double y = point->GetY();
        if (x > MaxX)
            MaxX = x;
        if (x < MinX)
            MinX = x;
        if (y > MaxY)
            MaxY = y;
        if (y < MinY)
            MinY = y;
    }
}

// The argument order differs from GetBounds: both minima come first, then both maxima.
void TCaPointList::GetBoundsF(float& MinX, float& MinY, float& MaxX, float& MaxY) const
{
    double maxX = 0;
    double minX = 0;
    double minY = 0;
    double maxY = 0;
    GetBounds(maxX, minX, true, minY, maxY);
    MinX = static_cast<float>(minX);
    MinY = static_cast<float>(minY);
    MaxX = static_cast<float>(maxX);
    MaxY = static_cast<float>(maxY);
}

GPointF TCaPointList::GetCenter() const
{
    double maxX = 0;
    double minX = 0;
    double minY = 0;
    double maxY = 0;
    GetBounds(maxX, minX, true, minY, maxY);
    // For an empty list the seeds cancel, -1.7e308 + 1.7e308 = 0, which yields (0, 0) without a
    // special case.
    return {(maxX + minX) / 2, (maxY + minY) / 2};
}

GPointF TCaPointList::GetScaledCenter()
{
    const GPointF c = GetCenter();
    return {c.X * GetHorizontalScale(), c.Y * GetVerticalScale()};
}

// Nothing is cached: each call searches again from the owner, so a list moved to another owner
// picks up that owner's sheet.
ICaBluePrint* TCaPointList::FindBluePrint() { return kvld::FindOwnerBluePrint(GetOwner()); }

double TCaPointList::GetHorizontalScale() { return kvld::HorzScaleOf(FindBluePrint()); }

double TCaPointList::GetVerticalScale() { return kvld::VertScaleOf(FindBluePrint()); }

// Looks up the sheet once for the whole array. The values are multiplied in place, so a second
// call scales them again.
void TCaPointList::ScalePointArray(TArrayGPointF& Array)
{
    ICaBluePrint* sheet = FindBluePrint();
    if (!sheet)
        return;
    const double sx = sheet->GetHorzScale();
    const double sy = sheet->GetVertScale();
    for (GPointF& p : Array) {
        p.X *= sx;
        p.Y *= sy;
    }
}

// Only the pointers change places, so point objects and FCurrentPoint stay valid while indices
// held by callers may not. During an undo or redo the order remains as it is, so callers cannot
// rely on a sorted list then.
void TCaPointList::SortPoints(int (*Compare)(double, double, double, double))
{
    if (GetCount() < 2 || TCaUndoRedoManager::GetInstance().InUndoRedo())
        return;
    kvld::QuickSort(std::span<TCaPoint*>(FPoints), [Compare](const TCaPoint* A, const TCaPoint* B) {
        return Compare(A->GetX(), A->GetY(), B->GetX(), B->GetY());
    });
    MarkModified();
}

void TCaPointList::SortByXAscYDesc() { SortPoints(&ComparePointsXAscYDesc); }

void TCaPointList::SortByXAscYAsc() { SortPoints(&ComparePointsXAscYAsc); }

// Swaps the positions of the objects, whereas NormalizeDirection swaps coordinates and leaves the
// objects in place.
void TCaPointList::ExchangePoints(int I, int J)
{
    CheckIndex(I, GetCount());
    CheckIndex(J, GetCount());
    std::swap(FPoints[static_cast<std::size_t>(I)], FPoints[static_cast<std::size_t>(J)]);
    MarkModified();
}

void TCaPointList::RotateStart()
{
    // Moving the last point to the front Count - 1 times is one turn to the left.
    if (GetCount() < 2)
        return;
    std::rotate(FPoints.begin(), FPoints.begin() + 1, FPoints.end());
    MarkModified();
}

void TCaPointList::GetFirstLastSegment(GLineSeg& Seg) const
{
    const TCaPoint* first = GetFirst();
    const TCaPoint* last = GetLast();
    if (!first || !last)
        return;
    // With a single point, first and last are the same object and the segment has zero length.
    Seg = {{first->GetX(), first->GetY()}, {last->GetX(), last->GetY()}};
}

double TCaPointList::GetSlope() const
{
    const TCaPoint* first = GetFirst();
    const TCaPoint* last = GetLast();
    if (!first || !last)
        return kHuge;
    const double dy = last->GetY() - first->GetY();
    const double dx = last->GetX() - first->GetX();
    // Equal Y is tested before equal X, so coincident ends, including a list of one point, give 0
    // and not 1.7e308. The division is reached only when X differs: (0,0) to (4,2) gives 0.5.
    if (kvld::geo::SameWithin(last->GetY(), first->GetY(), 1e-6))
        return 0;
    if (kvld::geo::SameWithin(last->GetX(), first->GetX(), 1e-6))
        return kHuge;
    return dy / dx;
}

int TCaPointList::GetSelectedCount() const
{
    return static_cast<int>(
        std::count_if(FPoints.begin(), FPoints.end(), [](const TCaPoint* P) { return P->GetSelected(); }));
}

TCaPoint* TCaPointList::FindNearestPoint(const GPointF& P) const
{
    TCaPoint* found = nullptr;
    // Acts as a search limit: only a point closer than this can be found. The strict comparison
    // below keeps the earliest point on a tie.
    double best = 2147483647.0;
    for (TCaPoint* point : FPoints) {
        const double d = GetDistanceXY(point->GetX(), point->GetY(), P.X, P.Y);
        if (d < best) {
            best = d;
            found = point;
        }
    }
    return found;
}

TCaPoint* TCaPointList::FindFarthestPoint(const GPointF& P) const
{
    TCaPoint* found = nullptr;
    // Starting at 0 with a strict comparison leaves out points lying on P. For P at (0,0), the
    // points (3,4) and (-5,0) are both 5 away, and the earlier one wins.
    double best = 0;
    for (TCaPoint* point : FPoints) {
        const double d = GetDistanceXY(point->GetX(), point->GetY(), P.X, P.Y);
        if (d > best) {
            best = d;
            found = point;
        }
    }
    return found;
}

// ---- Assignment and persistence ---------------------------------------------

void TCaPointList::Assign(TObject* Source)
{
    auto* source = kvld::FastCast<TCaPointList>(Source);
    if (!source)
        return;
    TCaPersistentBaseItem::Assign(Source);
    // Must come before Clear, which would otherwise destroy the very points about to be copied.
    if (source == this)
        return;
    Clear();
    for (TCaPoint* from : source->FPoints) {
        // By name through the factory; a class it does not know (the working
        // points are not registered) is copied by its own class record.
        TPointHolder point(GetPointFactory().CreatePoint(from->ClassName()));
        if (point)
            point->SetOwner(this);
        else
            point.reset(CreatePoint(&from->ClassInfo()));
        TCaPoint* copy = point.get();
        // The copy joins the list before it is filled, so if its Assign throws, the list already
        // owns it and will free it.
        AppendOwned(point.release());
        copy->Assign(from);
    }
}

std::string TCaPointList::GetElementName() { return ElementNameOr("PointList"); }

// The closing tag has to be one that EndElement recognises when the list is read back, so a new
// owner tag also needs an entry in kListTags.
int TCaPointList::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ">");
    for (TCaPoint* point : FPoints)
        WriteChild(Stream, point, {});
    WriteText(Stream, "</" + name + ">");
    return 0;
}

int TCaPointList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name.empty() || !kvld::SameText(Name, "Point"))
        return saxContinue;
    std::string type;
    TPointHolder point;
    // An empty PointType counts as a missing one and gives a plain TCaPoint.
    if (Attributes.TryGetValue("PointType", type) && !type.empty()) {
        point.reset(GetPointFactory().CreatePoint(type));
        if (!point)
            throw kvld::Exception(UnregisteredPointType(type));
        point->SetOwner(this);
    } else {
        point.reset(CreatePoint(nullptr));
    }
    TCaPoint* added = point.get();
    AppendOwned(point.release());
    TObject* none = nullptr;
    // The new point reads its values from the attributes of this same element. Child is then set
    // to the point, so that it receives the events that follow.
    added->StartElement({}, Attributes, none);
    Child = added;
    return saxContinue;
}

int TCaPointList::EndElement(std::string_view Name, int& Action)
{
    // Accepts any of the known names, without regard to case, and not just this list's own element
    // name.
    if (std::any_of(kListTags.begin(), kListTags.end(), [&](std::string_view Tag) { return kvld::SameText(Name, Tag); }))
        Action = saxActionPop;
    return saxContinue;
}

// ---- Memento ----------------------------------------------------------------

void TCaPointListMemenTo::SaveState(TObject* Object)
{
    auto* list = dynamic_cast<TCaPointList*>(Object);
    if (!list)
        return;
    FID = list->GetIDValue();
    // Drops an earlier snapshot, so saving again into the same memento replaces the points instead
    // of adding to them.
    Clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaPoint* point = list->GetPoint(i);
        std::unique_ptr<TCaMemenTo> created(GetPointFactory().CreateMemento(point->ClassName()));
        // A point whose class brings no point memento (the working points are
        // not registered) is kept by a plain one, which still records its class.
        if (!dynamic_cast<TCaPointMemenTo*>(created.get()))
            created = std::make_unique<TCaPointMemenTo>();
        // The check above guarantees the type. The raw pointer is kept because Add takes the
        // memento over before it is filled.
        auto* memento = static_cast<TCaPointMemenTo*>(created.get());
        Add(created.release());
        memento->SaveState(point);
    }
}

void TCaPointListMemenTo::RestoreState(TObject* Object)
{
    auto* list = dynamic_cast<TCaPointList*>(Object);
    if (!list)
        return;
    list->SetIDValue(FID);
    // Points are rebuilt, not reused: pointers to the former points do not refer to the restored
    // ones, and the current point is cleared.
    list->Clear();
    for (const auto& memento : Children()) {
        const kvld::TClassInfo* info = memento->GetPointClass();
        if (!info || !info->FFactory)
            continue; // saved from nothing: there is no point to bring back
        TPointHolder point(static_cast<TCaPoint*>(info->FFactory()));
        // AddPoint leaves the owner alone, so it is set here, before the saved state is applied.
        point->SetOwner(list);
        memento->RestoreState(point.get());
        // The holder gives the point up only once the list has accepted it; a refused point is
        // freed at the end of the turn.
        if (list->AddPoint(point.get()) >= 0)
            point.release();
    }
}

TCaPointMemenTo* TCaPointListMemenTo::AdoptChild(TObject* Item)
{
    auto* memento = dynamic_cast<TCaPointMemenTo*>(Item);
    if (memento)
        memento->SetOwner(this);
    return memento;
}
