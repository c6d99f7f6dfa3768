/*
 * Carries out the edits and queries that graphic kinds share by passing them to the point list of
 * the shape data. The list is fetched again through GetPointList for each operation, and without
 * it an operation answers a neutral value such as -1, false or 0. The graphic itself keeps the
 * colour, mid points, record points and drawing state; BeginDraw and EndDraw switch that state,
 * which changes how snapping and the rubber offset work. Saving writes the attributes, then floor
 * polygons and mid points as children, which ReadAttributes and CreateChild take back.
 */
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaBluePrintIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/Geometry/unCaRecordPoint.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

#include <cmath>
#include <memory>

KVLD_DEFINE_CLASS(TCaShapeGraphic, TCaPersistentBaseItem, nullptr, {})

namespace {

TCaRecordPoint* NewRecordPoint(TCaShapeData* Owner)
{
    TCaRecordPoint* point = kvld::NewObject<TCaRecordPoint>();
    point->SetOwner(Owner);
    return point;
}

// A vertex without a named class is a plan point: it lives in the undo pages with
// the shape that owns it.
const kvld::TClassInfo* VertexClass(const kvld::TClassInfo* PointClass)
{
    return PointClass ? PointClass : &TCaDigitizerPoint::StaticClassInfo();
}

template <class T> void FreeField(T*& Field) noexcept
{
    // The field is emptied before the delete, so code reached from the object's destructor finds
    // nullptr and not a half-destroyed object.
    T* object = Field;
    Field = nullptr;
    delete object;
}

} // namespace

TCaShapeGraphic::TCaShapeGraphic(TCaShapeData* Data) : FMidPoints(kvld::NewObject<TCaPointList>()), FData(Data)
{
    // The mid points have this graphic as owner while the record points get the shape data, yet
    // the destructor here frees all three. The vertices are left to the shape data.
    FMidPoints->SetOwner(this);
    FStartRecordPoint = NewRecordPoint(Data);
    FRecordPoint = NewRecordPoint(Data);
}

TCaShapeGraphic::~TCaShapeGraphic()
{
    FreeField(FStartRecordPoint);
    FreeField(FRecordPoint);
    FreeField(FMidPoints);
    ForgetSnapLines();
}

std::string TCaShapeGraphic::GetPromptText() { return "单击下一个数字化点"; }

TCaPointList* TCaShapeGraphic::GetPointList() const { return FData ? FData->GetPoints() : nullptr; }

bool TCaShapeGraphic::GetLocked() const { return FData && FData->GetLocked(); }

bool TCaShapeGraphic::GetLockedPoint() const { return FData && FData->GetLockedPoint(); }

TCaPoint* TCaShapeGraphic::GetCurrentPoint() const
{
    TCaPointList* points = GetPointList();
    return points ? points->GetCurrentPoint() : nullptr;
}

ICaBluePrint* TCaShapeGraphic::GetBluePrint()
{
    if (ICaBluePrint* cached = FBluePrintCache.Get())
        return cached;
    TCaPointList* points = GetPointList();
    ICaBluePrint* found = points ? points->FindBluePrint() : nullptr;
    // A search without result stores nullptr, so the next call searches again; a sheet once found
    // is answered from the cache without asking the points.
    FBluePrintCache = found;
    return found;
}

int TCaShapeGraphic::GetLengthDigits() { return GetBluePrint() ? -5 : -2; }

int TCaShapeGraphic::AddPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    TCaPointList* points = GetPointList();
    return points ? points->AddXY(VertexClass(PointClass), X, Y) : -1;
}

int TCaShapeGraphic::AppendPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    // The qualified call passes over any override of AddPoint, so a limit that a kind sets there,
    // such as the dimension line's refusal of a third point, does not apply to appending.
    return TCaShapeGraphic::AddPoint(PointClass, X, Y);
}

bool TCaShapeGraphic::MovePointBy(int Index, double DX, double DY)
{
    TCaPointList* points = GetPointList();
    return points && points->MovePointBy(Index, DX, DY);
}

int TCaShapeGraphic::InsertPoint(const kvld::TClassInfo* PointClass, double X, double Y, int Index)
{
    TCaPointList* points = GetPointList();
    return points ? points->InsertXY(Index, VertexClass(PointClass), X, Y) : -1;
}

bool TCaShapeGraphic::DeletePoint(int Index)
{
    TCaPointList* points = GetPointList();
    // The index is checked before the list is touched, so an index outside 0 to count - 1 changes
    // nothing and answers false.
    if (!points || Index < 0 || Index >= points->GetCount())
        return false;
    points->Delete(Index);
    return true;
}

bool TCaShapeGraphic::RemovePoint(TCaPoint* Point)
{
    TCaPointList* points = GetPointList();
    if (!points || !Point || points->IndexOf(Point) < 0)
        return false;
    points->RemovePoint(Point);
    return true;
}

bool TCaShapeGraphic::MoveBy(double DX, double DY)
{
    TCaPointList* points = GetPointList();
    return points && points->MoveBy(DX, DY);
}

bool TCaShapeGraphic::Offset(double DX, double DY)
{
    TCaPointList* points = GetPointList();
    return points && points->Offset(DX, DY);
}

void TCaShapeGraphic::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    if (TCaPointList* points = GetPointList())
        points->RotateAndOffset(CX, CY, Angle, DX, DY);
    // The shape remembers its total turn: with 30 stored, a call with 15 leaves 45. This happens
    // even when there is no point list to turn.
    if (FData)
        FData->SetRotateAngle(Angle + FData->GetRotateAngle());
}

void TCaShapeGraphic::GetCenter(double& X, double& Y)
{
    const TCaPointList* points = GetPointList();
    const GPointF centre = points ? points->GetCenter() : GPointF{0, 0};
    X = centre.X;
    Y = centre.Y;
}

namespace {
// These list transforms report no result of their own, so true means only that a list was there;
// an empty list also gives true.
template <class F> bool OnVertices(TCaPointList* Points, F Transform)
{
    if (!Points)
        return false;
    Transform(*Points);
    return true;
}
} // namespace

bool TCaShapeGraphic::RotateAroundCenter(double Angle)
{
    return OnVertices(GetPointList(), [&](TCaPointList& P) { P.RotateAroundCenter(Angle); });
}

bool TCaShapeGraphic::FlipVertical()
{
    return OnVertices(GetPointList(), [](TCaPointList& P) { P.FlipVertical(); });
}

bool TCaShapeGraphic::FlipHorizontal()
{
    return OnVertices(GetPointList(), [](TCaPointList& P) { P.FlipHorizontal(); });
}

bool TCaShapeGraphic::MirrorAboutY(double V)
{
    return OnVertices(GetPointList(), [&](TCaPointList& P) { P.MirrorAboutY(V); });
}

bool TCaShapeGraphic::MirrorAboutX(double V)
{
    return OnVertices(GetPointList(), [&](TCaPointList& P) { P.MirrorAboutX(V); });
}

bool TCaShapeGraphic::MirrorByLine(double K, double B)
{
    return OnVertices(GetPointList(), [&](TCaPointList& P) { P.MirrorByLine(K, B); });
}

bool TCaShapeGraphic::HasSelectedPoint()
{
    const TCaPointList* points = GetPointList();
    return points && points->GetSelectedCount() > 0;
}

void TCaShapeGraphic::RebuildMidPoints()
{
    // Without a point list the mid points stay as they were.
    if (const TCaPointList* points = GetPointList())
        kvld::BuildOutlineMidPoints(*points, *FMidPoints);
}

TCaPointList* TCaShapeGraphic::GetMidPointList()
{
    // Only an empty list is rebuilt here. After a change of vertices a filled list is returned as
    // it stands until RebuildMidPoints is called.
    if (FMidPoints->GetCount() == 0)
        RebuildMidPoints();
    return FMidPoints;
}

int TCaShapeGraphic::HitTest(double, double, double) { return 0; }

bool TCaShapeGraphic::HitTestBody(double, double, double) { return false; }

bool TCaShapeGraphic::SnapToVertex(double& Tolerance, double& OutX, double& OutY, std::string& Kind, double X,
                                   double Y)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return false;
    // While a finished shape is edited, its current point would lie nearest to itself and always
    // win, so it is left out. While drawing, every vertex may be a target.
    const TCaPoint* dragged = IsDrawing() ? nullptr : points->GetCurrentPoint();
    // The commands pass the tolerance in sheet units; the vertices are in mm.
    const double scale = kvld::HorzScaleOf(GetBluePrint());
    double tolerance = Tolerance * scale;
    bool found = false;
    for (int i = 0; i < points->GetCount(); ++i) {
        const TCaPoint* point = points->GetPoint(i);
        if (!point || point == dragged)
            continue;
        const double d = std::hypot(point->GetX() - X, point->GetY() - Y);
        // Each hit narrows the tolerance to its own distance, so the nearest vertex wins and, at
        // equal distance, the later one. With tolerance 10 and distances 6, 8 and 6, the first is
        // taken, the second refused and the third replaces the first.
        if (d <= tolerance) {
            OutX = point->GetX();
            OutY = point->GetY();
            tolerance = d;
            Kind = "TCaSnapDrawingRect";
            found = true;
        }
    }
    // The caller gets the narrowed tolerance back in sheet units: 5 at scale 2 searches within 10,
    // and a hit at distance 6 returns 3. A following search with that value accepts only targets
    // at least as near.
    Tolerance = tolerance / scale;
    return found;
}

int TCaShapeGraphic::GetPointCount()
{
    const TCaPointList* points = GetPointList();
    return points ? points->GetCount() : 0;
}

int TCaShapeGraphic::GetSegmentCount()
{
    const int count = GetPointCount();
    // Counts the edges of an open line, without one from the last vertex back to the first: four
    // vertices give three.
    return count >= 2 ? count - 1 : 0;
}

void TCaShapeGraphic::GetRubberOffset(double& DX, double& DY)
{
    // Both results are cleared first because the early return below leaves them as the answer.
    DX = 0;
    DY = 0;
    const TCaPointList* points = GetPointList();
    if (FDrawState != 1 || !points || points->GetCount() == 0 || !FRecordPoint)
        return;
    const TCaPoint* last = points->GetLast();
    // The sign is dropped: a last vertex at (10, 5) and a record point at (3, 9) give 7 and 4.
    DX = std::fabs(FRecordPoint->GetX() - last->GetX());
    DY = std::fabs(FRecordPoint->GetY() - last->GetY());
}

TCaShapeGraphic* TCaShapeGraphic::BeginDraw()
{
    FDrawState = 1;
    return this;
}

TCaShapeGraphic* TCaShapeGraphic::EndDraw()
{
    // A second EndDraw does nothing, so it cannot clear a selection made since the first. The
    // state is reset before SetSelected, which therefore runs with IsDrawing already false.
    if (FDrawState != 0) {
        FDrawState = 0;
        SetSelected(false);
    }
    return this;
}

void TCaShapeGraphic::Assign(TObject* Source)
{
    auto* other = dynamic_cast<TCaShapeGraphic*>(Source);
    if (!other || other == this)
        return;
    // The auto-delete mark is copied too, but shape data, record points and drawing state remain
    // this graphic's own.
    FColor = other->FColor;
    FAutoDeleted = other->FAutoDeleted;
    FMidPoints->Assign(other->FMidPoints);
}

std::string TCaShapeGraphic::GetXmlAttributes()
{
    std::string text;
    AppendAttr(text, "GraphicType", ClassInfo().FName);
    AppendAttr(text, "DGC", kvld::IntToStr(static_cast<long long>(FColor)));
    return text;
}

int TCaShapeGraphic::SaveToStream(kvld::TStream* Stream)
{
    const std::string head = "<ShapeGraphic" + GetXmlAttributes() + '>';
    WriteText(Stream, head);
    // If a child fails to write, the element is still closed before the exception goes on, so that
    // the start tag already written gets its end tag.
    try {
        if (TCaPersistentBaseItem* floors = FData ? FData->GetFloorPolygons() : nullptr)
            WriteChild(Stream, floors, "FMPList");
        for (int i = 0; i < FMidPoints->GetCount(); ++i)
            WriteChild(Stream, FMidPoints->GetItem(i), "MPt");
    } catch (...) {
        WriteText(Stream, "</ShapeGraphic>");
        throw;
    }
    WriteText(Stream, "</ShapeGraphic>");
    return 0;
}

void TCaShapeGraphic::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    std::string value;
    std::int64_t number = 0;
    // The number is read as 64 bits and wraps on the cast, so 4278222592 and -16744704 both give
    // 0xFF007F00.
    FColor = Attributes.TryGetValue("DGC", value) && kvld::TryStrToInt64(value, number)
                 ? static_cast<kvld::TColor32>(static_cast<std::uint64_t>(number))
                 : kvld::kDefaultShapeColor;
}

void TCaShapeGraphic::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&, TObject*& Child)
{
    TObject* none = nullptr;
    if (kvld::SameText(Name, "FMPList")) {
        TCaPersistentBaseItem* floors = FData ? FData->GetFloorPolygons() : nullptr;
        if (!floors)
            return;
        // The floor polygons already exist in the shape data and are filled in place, so old
        // entries are removed first; otherwise the read ones would be added to them.
        if (auto* items = dynamic_cast<IList*>(floors))
            items->Clear();
        floors->StartElement({}, Attributes, none);
        Child = floors;
        return;
    }
    if (!kvld::SameText(Name, "MPt"))
        return;
    std::unique_ptr<TCaPointMid> mid = kvld::MakeObject<TCaPointMid>();
    // The unique_ptr holds the mid point until it has read its attributes, so an exception there
    // frees it.
    mid->SetOwner(FMidPoints);
    mid->StartElement({}, Attributes, none);
    // Child is set before release empties mid; it only points at the object, which is handed to
    // the mid point list.
    Child = mid.get();
    FMidPoints->AddPoint(mid.release());
}
