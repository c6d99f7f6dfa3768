/*
 * Joins shape data and graphic into one sheet shape. Calls for measuring, hit tests, editing and
 * drawing go through GetShapeGraphic, which makes a graphic when none is set, while the vertex
 * list and the lock flags come from the shape data. Replacing the graphic's class therefore keeps
 * vertices and locks. What is worked out here rather than in the graphic is copying, picking a
 * point, snapping to mid points, click selection and rescaling; these read the vertices directly
 * and use the graphic for the rest.
 */
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Geometry/unCaPointMid.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/kvldShapeGraphicPair.h"

#include <cmath>

KVLD_DEFINE_CLASS(TCaDrawingShape, TCaBaseShape, kvld::NewModelObject<TCaDrawingShape>, {})

namespace {
constexpr unsigned kShiftCtrl = 4;
}

// Delegates to the constructor that descendants use with their own data class, so the setup is
// written once.
TCaDrawingShape::TCaDrawingShape() : TCaDrawingShape(kvld::NewObject<TCaShapeData>()) {}

TCaDrawingShape::TCaDrawingShape(TCaShapeData* Data) : FShapeData(Data)
{
    // Data must not be null, and the shape takes it over: the destructor frees it with the
    // graphic. The owner is set before the graphic is built over the data.
    FShapeData->SetOwner(this);
    kvld::EnsureShapeGraphic(FShapeGraphic, FShapeData, this);
}

TCaDrawingShape::~TCaDrawingShape() { kvld::FreeGraphicAndData(FShapeGraphic, FShapeData); }

// Can create the graphic as a side effect, which is why it is not const and the const getters
// below cast constness away.
TCaShapeGraphic* TCaDrawingShape::GetShapeGraphic() { return kvld::EnsureShapeGraphic(FShapeGraphic, FShapeData, this); }

const kvld::TShapeGraphicClass* TCaDrawingShape::GetGraphicClass() { return GetShapeGraphic()->GetGraphicClass(); }

void TCaDrawingShape::SetGraphicClass(const kvld::TShapeGraphicClass* GraphicClass)
{
    // A change of class frees the old graphic, so a pointer taken from GetShapeGraphic earlier
    // must not be used afterwards.
    kvld::ReplaceShapeGraphic(FShapeGraphic, FShapeData, this, GraphicClass);
}

std::string TCaDrawingShape::GetPrompt() const { return const_cast<TCaDrawingShape*>(this)->GetPromptText(); }
std::string TCaDrawingShape::GetHint() const { return const_cast<TCaDrawingShape*>(this)->GetHintText(); }
std::string TCaDrawingShape::GetPromptText() { return GetShapeGraphic()->GetPromptText(); }
std::string TCaDrawingShape::GetHintText() { return GetShapeGraphic()->GetHintText(); }
// Callers have to expect nullptr here, when there is no shape data.
TCaPointList* TCaDrawingShape::GetPointList() { return FShapeData ? FShapeData->GetPoints() : nullptr; }

bool TCaDrawingShape::GetVisible() const { return const_cast<TCaDrawingShape*>(this)->GetShapeGraphic()->GetVisible(); }
void TCaDrawingShape::SetVisible(bool Value) { GetShapeGraphic()->SetVisible(Value); }
// The lock flags are kept in the shape data, so they survive a replaced graphic.
bool TCaDrawingShape::GetLocked() const { return FShapeData && FShapeData->GetLocked(); }

void TCaDrawingShape::SetLocked(bool Value)
{
    if (FShapeData)
        FShapeData->SetLocked(Value);
}

bool TCaDrawingShape::GetLockedPoint() const { return FShapeData && FShapeData->GetLockedPoint(); }

void TCaDrawingShape::SetLockedPoint(bool Value)
{
    if (FShapeData)
        FShapeData->SetLockedPoint(Value);
}

// Reads the field directly, so this query makes no graphic; without one the answer is false.
bool TCaDrawingShape::GetAutoDeleted() const { return FShapeGraphic && FShapeGraphic->GetAutoDeleted(); }

bool TCaDrawingShape::GetSelected() const
{
    // Hiding masks the answer only: this getter leaves the graphic's own flag as it is.
    if (!GetVisible())
        return false;
    return FShapeGraphic && FShapeGraphic->GetSelected();
}

void TCaDrawingShape::SetSelected(bool Value) { GetShapeGraphic()->SetSelected(Value); }

void TCaDrawingShape::Assign(TObject* Source)
{
    TCaBaseShape::Assign(Source);
    auto* other = dynamic_cast<TCaDrawingShape*>(Source);
    // Ends the copy for a null source, for a source that is no drawing shape and for the shape
    // itself.
    if (!other || other == this)
        return;
    FShapeData->Assign(other->FShapeData);
    // The class must match before the graphic's content is copied. The graphic is fetched anew on
    // the next line because this call may have replaced it.
    SetGraphicClass(other->GetGraphicClass());
    GetShapeGraphic()->Assign(other->GetShapeGraphic());
}

TCaPoint* TCaDrawingShape::GetPointAt(float X, float Y, float Scale)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return nullptr;
    if (TCaPoint* vertex = points->FindPointAt2(X, Y, Scale))
        return vertex->GetSelected() ? vertex : nullptr;
    TCaPointList* mids = GetShapeGraphic()->GetMidPointList();
    for (int i = 0; i < mids->GetCount(); ++i) {
        TCaPoint* mid = mids->GetPoint(i);
        if (mid && mid->IsNear(X, Y, Scale)) {
            // Picking a mid point also selects it, unlike a vertex, which must be selected
            // already. The first one near enough wins, not the nearest.
            mid->SetSelected(true);
            return mid;
        }
    }
    return nullptr;
}

TCaPoint* TCaDrawingShape::GetCurrentPoint() { return GetShapeGraphic()->GetCurrentPoint(); }
std::uint8_t TCaDrawingShape::GetHitKind() { return GetShapeGraphic()->GetHitKind(); }
int TCaDrawingShape::GetDrawState() { return GetShapeGraphic()->GetDrawState(); }
kvld::TColor32 TCaDrawingShape::GetColor() { return GetShapeGraphic()->GetColor(); }
std::string TCaDrawingShape::GetDigitizerName() { return GetShapeGraphic()->GetDigitizerName(); }
double TCaDrawingShape::GetDigitizerValue() { return GetShapeGraphic()->GetDigitizerValue(); }
void TCaDrawingShape::GetCenter(double& X, double& Y) { GetShapeGraphic()->GetCenter(X, Y); }
int TCaDrawingShape::GetPointCount() { return GetShapeGraphic()->GetPointCount(); }
int TCaDrawingShape::GetSegmentCount() { return GetShapeGraphic()->GetSegmentCount(); }
double TCaDrawingShape::GetPerimeter() { return GetShapeGraphic()->GetPerimeter(); }
double TCaDrawingShape::GetLength() { return GetShapeGraphic()->GetLength(); }
double TCaDrawingShape::GetArea() { return GetShapeGraphic()->GetArea(); }

TCaRecordPoint* TCaDrawingShape::GetStartRecordPoint() { return GetShapeGraphic()->GetStartRecordPoint(); }
TCaRecordPoint* TCaDrawingShape::GetRecordPoint() { return GetShapeGraphic()->GetRecordPoint(); }
bool TCaDrawingShape::IsOfCurrentComponentSet() { return GetShapeGraphic()->IsOfCurrentComponentSet(); }
bool TCaDrawingShape::DeletedAfterEndDraw() { return GetShapeGraphic()->DeletedAfterEndDraw(); }

int TCaDrawingShape::FindInsertIndex(double X, double Y, double Scale)
{
    return GetShapeGraphic()->FindInsertIndex(X, Y, Scale);
}

std::uint8_t TCaDrawingShape::HitTestPoint(double X, double Y, double Scale)
{
    return GetShapeGraphic()->HitTestPoint(X, Y, Scale);
}

int TCaDrawingShape::GetSegmentIndexAt(GPointF& Point, double Scale)
{
    return GetShapeGraphic()->GetSegmentIndexAt(Point, Scale);
}

void TCaDrawingShape::DrawOnSheet(ICaBluePrint* Sheet, kvld::IShapeCanvas& Canvas, bool Plain,
                                  const kvld::TViewTransform& View)
{
    GetShapeGraphic()->DrawOnSheet(Sheet, Canvas, Plain, View);
}

void TCaDrawingShape::DrawAnnotations(kvld::IShapeCanvas& Canvas, bool Plain, const kvld::TViewTransform& View)
{
    GetShapeGraphic()->DrawAnnotations(Canvas, Plain, View);
}

void TCaDrawingShape::GetRegion(float& MinX, float& MinY, float& MaxX, float& MaxY)
{
    GetShapeGraphic()->GetRegion(MinX, MinY, MaxX, MaxY);
}

void TCaDrawingShape::GetUniqueRegion(double& Left, double& Top, double& Right, double& Bottom)
{
    GetShapeGraphic()->GetUniqueRegion(Left, Top, Right, Bottom);
}

double TCaDrawingShape::GetFloorArea(std::string_view Floor) { return GetShapeGraphic()->GetFloorArea(Floor); }
double TCaDrawingShape::GetFloorPerimeter(std::string_view Floor)
{
    return GetShapeGraphic()->GetFloorPerimeter(Floor);
}
double TCaDrawingShape::GetTopArea() { return GetShapeGraphic()->GetDigTopArea(); }
double TCaDrawingShape::GetBottomArea() { return GetShapeGraphic()->GetDigBottomArea(); }
double TCaDrawingShape::GetReservedMeasure() { return GetShapeGraphic()->GetReservedMeasure(); }
double TCaDrawingShape::GetCushionPerimeter() { return GetShapeGraphic()->GetCushionPerimeter(); }
double TCaDrawingShape::GetOutlineArea() { return GetShapeGraphic()->GetOutlineArea(); }
double TCaDrawingShape::GetPolygonArea() { return GetShapeGraphic()->GetPolygonArea(); }
double TCaDrawingShape::GetRubberLength() { return GetShapeGraphic()->GetRubberLength(); }
std::string TCaDrawingShape::GetDigitizerValueText() { return GetShapeGraphic()->GetDigitizerValueText(); }
bool TCaDrawingShape::NormalizeDirection() { return GetShapeGraphic()->NormalizeDirection(); }

int TCaDrawingShape::AddPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    return GetShapeGraphic()->AddPoint(PointClass, X, Y);
}

int TCaDrawingShape::AppendPoint(const kvld::TClassInfo* PointClass, double X, double Y)
{
    return GetShapeGraphic()->AppendPoint(PointClass, X, Y);
}

int TCaDrawingShape::InsertPoint(int Index, const kvld::TClassInfo* PointClass, double X, double Y)
{
    // The graphic takes the index last, after the coordinates; the three numbers convert into each
    // other silently, so a swapped order would still compile.
    return GetShapeGraphic()->InsertPoint(PointClass, X, Y, Index);
}

void TCaDrawingShape::DeletePoint(int Index) { GetShapeGraphic()->DeletePoint(Index); }
void TCaDrawingShape::RemovePoint(TCaPoint* Point) { GetShapeGraphic()->RemovePoint(Point); }
bool TCaDrawingShape::MoveBy(double DX, double DY) { return GetShapeGraphic()->MoveBy(DX, DY); }

bool TCaDrawingShape::MovePointBy(int Index, double DX, double DY)
{
    return GetShapeGraphic()->MovePointBy(Index, DX, DY);
}

void TCaDrawingShape::RotateAndOffset(double CX, double CY, double Angle, double DX, double DY)
{
    GetShapeGraphic()->RotateAndOffset(CX, CY, Angle, DX, DY);
}

bool TCaDrawingShape::RotateAroundCenter(double Angle) { return GetShapeGraphic()->RotateAroundCenter(Angle); }
bool TCaDrawingShape::FlipVertical() { return GetShapeGraphic()->FlipVertical(); }
bool TCaDrawingShape::FlipHorizontal() { return GetShapeGraphic()->FlipHorizontal(); }
bool TCaDrawingShape::MirrorAboutY(double V) { return GetShapeGraphic()->MirrorAboutY(V); }
bool TCaDrawingShape::MirrorAboutX(double V) { return GetShapeGraphic()->MirrorAboutX(V); }
bool TCaDrawingShape::MirrorByLine(double K, double B) { return GetShapeGraphic()->MirrorByLine(K, B); }
bool TCaDrawingShape::Offset(double DX, double DY) { return GetShapeGraphic()->Offset(DX, DY); }
bool TCaDrawingShape::HasSelectedPoint() { return GetShapeGraphic()->HasSelectedPoint(); }

int TCaDrawingShape::HitTest(double X, double Y, double Scale) { return GetShapeGraphic()->HitTest(X, Y, Scale); }

bool TCaDrawingShape::HitTestBody(double X, double Y, double Scale)
{
    return GetShapeGraphic()->HitTestBody(X, Y, Scale);
}

std::uint8_t TCaDrawingShape::HitTestVertex(double X, double Y, double Scale)
{
    return GetShapeGraphic()->HitTestVertex(X, Y, Scale);
}

std::uint8_t TCaDrawingShape::HitTestEdge(double X, double Y, double Scale)
{
    return GetShapeGraphic()->HitTestEdge(X, Y, Scale);
}

TCaShapeGraphic* TCaDrawingShape::BeginDraw() { return GetShapeGraphic()->BeginDraw(); }
TCaShapeGraphic* TCaDrawingShape::EndDraw() { return GetShapeGraphic()->EndDraw(); }
bool TCaDrawingShape::IsDrawing() { return GetShapeGraphic()->IsDrawing(); }

void TCaDrawingShape::Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
{
    GetShapeGraphic()->Draw(Bitmap, Plain, View);
}

bool TCaDrawingShape::SnapToEdge(double& Tolerance, double& X, double& Y, const GPointF* Reference,
                                 std::string& Kind, double CursorX, double CursorY)
{
    TCaShapeGraphic* graphic = GetShapeGraphic();
    return graphic && graphic->SnapToEdge(Tolerance, X, Y, Reference, Kind, CursorX, CursorY);
}

bool TCaDrawingShape::SnapPoint(double& Tolerance, double& X, double& Y, std::string& SnapName, double CursorX,
                                double CursorY, const kvld::TShapeSnapSettings& Settings)
{
    TCaShapeGraphic* graphic = GetShapeGraphic();
    bool found = false;
    // Vertices come first. A mid point found further down replaces the position and the name if it
    // lies within the Tolerance left by this step.
    if (Settings.SnapEndPoint)
        found = graphic->SnapToVertex(Tolerance, X, Y, SnapName, CursorX, CursorY);
    TCaPointList* mids = graphic->GetMidPointList();
    // Leaves before Tolerance is scaled, so it needs no conversion back.
    if (mids->GetCount() == 0)
        return found;
    const double scale = GetHorizontalScale();
    // Brings Tolerance from the caller's units to those of the vertices, dropping its sign. With
    // Tolerance 5 and scale 100 the reach is 500; a mid point at distance 300 makes it 300, and
    // the division at the end returns 3.
    Tolerance = std::fabs(Tolerance) * scale;
    const bool drawing = graphic->IsDrawing();
    TCaPointList* points = GetPointList();
    // A current vertex counts as dragged only while the shape is not being drawn. Otherwise the
    // index stays -1 and the filter in the loop is off.
    TCaPoint* dragged = drawing || !points ? nullptr : points->GetCurrentPoint();
    const int draggedIndex = dragged ? points->IndexOf(dragged) : -1;
    for (int i = 0; i < mids->GetCount(); ++i) {
        auto* mid = dynamic_cast<TCaPointMid*>(mids->GetPoint(i));
        if (!mid)
            continue;
        const bool centre = mid->GetAPT() == 1;
        // Mid points marked 1 follow the switch for component centres, the others the one for line
        // centres.
        if (centre ? !Settings.SnapCompCenter : !Settings.SnapLineCenter)
            continue;
        // While a vertex is dragged, mid points that the test rejects for its index are passed
        // over.
        if (draggedIndex >= 0 && !kvld::IsMidPointSnapTarget(*mid, draggedIndex))
            continue;
        const double d = std::hypot(CursorX - mid->GetX(), CursorY - mid->GetY());
        // Tolerance shrinks to the distance found, so the nearest mid point wins, and of two
        // equally near the later one. With distances 300, 400 and 200 and a reach of 500, the
        // first is taken, the second rejected and the third taken.
        if (d <= Tolerance) {
            X = mid->GetX();
            Y = mid->GetY();
            Tolerance = d;
            SnapName = centre ? "TCaSnapDrawingRound" : "TCaSnapDrawingtrigon";
            found = true;
        }
    }
    // Undoes the scaling above; it must run on every path that passed it, or the caller gets back
    // a distance in the wrong units.
    Tolerance /= scale;
    return found;
}

bool TCaDrawingShape::SelectAt(unsigned Shift, double X, double Y, double Scale)
{
    // Hidden shapes cannot be clicked. The result tells whether the shape was hit, not whether its
    // selection changed.
    if (!GetVisible() || GetShapeGraphic()->HitTest(X, Y, Scale) == 0)
        return false;
    if (!GetSelected())
        SetSelected(true);
    else if (Shift & kShiftCtrl)
        SetSelected(false);
    return true;
}

void TCaDrawingShape::MultiplyVertices(double SX, double SY)
{
    TCaPointList* points = GetPointList();
    if (!points)
        return;
    for (int i = 0; i < points->GetCount(); ++i) {
        TCaPoint* point = points->GetPoint(i);
        // Scales about the origin, not the shape's centre; ScaleVertices adds the shift that
        // corrects this.
        point->SetX(point->GetX() * SX);
        point->SetY(point->GetY() * SY);
    }
}

void TCaDrawingShape::ScaleVertices(double SX, double SY, double CenterX, double CenterY)
{
    // Without this test a shape that has no vertex list would skip the scaling but still be moved.
    if (!GetPointList())
        return;
    MultiplyVertices(SX, SY);
    // Shifts the scaled vertices so that the given centre stays in place. With SX = 2 and CenterX
    // = 10, a vertex at 15 goes to 30 and is moved by 10 - 20 = -10 to 20: its distance from the
    // centre grew from 5 to 10. MoveBy is virtual, so a descendant's own version runs here.
    MoveBy(CenterX - SX * CenterX, CenterY - SY * CenterY);
}

void TCaDrawingShape::ScaleToSheet(double NewHorizontal, double NewVertical, double CenterX, double CenterY)
{
    // A new scale of 0 would collapse the vertices onto the centre.
    if (NewHorizontal == 0 || NewVertical == 0)
        return;
    const double horizontal = GetHorizontalScale();
    const double vertical = GetVerticalScale();
    // The factor is new over current: from 100 to 200 the distances from the centre double. The
    // current scales are read, not changed, so call this while the old ones still apply; they must
    // not be 0.
    ScaleVertices(NewHorizontal / horizontal, NewVertical / vertical, CenterX, CenterY);
}

void TCaDrawingShape::ScaleFromSheet(double NewHorizontal, double NewVertical, double CenterX, double CenterY)
{
    // Here the new scales are the divisors, so a 0 must be turned away before the division.
    if (NewHorizontal == 0 || NewVertical == 0)
        return;
    const double horizontal = GetHorizontalScale();
    const double vertical = GetVerticalScale();
    // The factor is current over new, the reciprocal of the one in ScaleToSheet: with 100 current
    // and 200 new it is 0.5. Called with the same arguments and the same current scales, the two
    // undo each other up to rounding.
    ScaleVertices(horizontal / NewHorizontal, vertical / NewVertical, CenterX, CenterY);
}
