/*
 * Keeps a point hung on a segment of a host shape. The two host vertices are held as ID paths and
 * looked up from the root at each use, so no pointer to a vertex can go stale; a ratio records how
 * far along the segment the point lies. When the point itself is moved, the ratio is worked out
 * from its place; when a host vertex moves, the place is worked out from the ratio. Inserting or
 * removing a host vertex points the paths at another segment. Changes to the paths are announced,
 * so that the kept boxes of the point's shape are read again.
 */
#include "BusiModel/Shapes/unCaBaseParasiticPoint.h"

#include "BusiModel/Foundation/kvldRequiredAttrs.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Geometry/unCaPointFactory.h"
#include "BusiModel/Shapes/kvldTouchCandidates.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Foundation/unCaBaseItemIntf.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldFastCast.h"

#include <cmath>
#include <numbers>

KVLD_DEFINE_CLASS(TCaBaseParasiticPoint, TCaDigitizerPoint, kvld::NewModelObject<TCaBaseParasiticPoint>, {})
KVLD_DEFINE_CLASS(TCaBaseParasiticPointMemenTo, TCaDigitizerPointMemenTo,
                  kvld::NewOnHeap<TCaBaseParasiticPointMemenTo>, {})

namespace {

// Serves for coordinates and lengths, and also for recognising the ratio -1.
constexpr double kSameTol = 0.01;

// The direction of (DX, DY) with Y pointing down, in [0, 2 pi).
double DownAngle(double DX, double DY) { return GetVectorsAngle(DX, -DY, 1, 0); }

GPointF PlaceOf(const TCaPoint* P) { return {P->GetX(), P->GetY()}; }

// Compares each axis by itself, so points 0.008 apart in both X and Y count as the same although
// their distance is about 0.0113.
bool Near(const GPointF& A, const GPointF& B) { return std::abs(A.X - B.X) <= kSameTol && std::abs(A.Y - B.Y) <= kSameTol; }

GPointF Nearest(const GPointF& P, const GPointF& A, const GPointF& B)
{
    GPointF out;
    // Only the foot point written to out is wanted here; the distance returned is dropped.
    GetPointSegmentDistance(P, {A, B}, out);
    return out;
}

// The point's host vertices or place changed: the sheets' kept boxes of its
// shape, and their index of what hangs where, are read again.
void NoteShapeOf(TCaBaseParasiticPoint& Point)
{
    if (auto* shape = kvld::FastCast<TCaDigitizerShape>(Point.GetShape()))
        kvld::NoteShapeGeometryChanged(*shape);
}

} // namespace

// Looks a stored path up afresh. An empty path, a point that is its own root because it hangs in
// no tree yet, a failed lookup and an item that is no digitizer point all give nullptr, so callers
// need only test for that.
TCaDigitizerPoint* TCaBaseParasiticPoint::Resolve(const kvld::PageString& Path)
{
    if (Path.empty())
        return nullptr;
    auto* root = kvld::FastCast<ICaIDItem>(GetRoot());
    if (!root || root == static_cast<ICaIDItem*>(this))
        return nullptr;
    try {
        return kvld::FastCast<TCaDigitizerPoint>(root->FindByIDPath(Path.str()));
    } catch (const std::exception&) {
        return nullptr;
    }
}

TCaDigitizerPoint* TCaBaseParasiticPoint::GetFirstPoint() { return Resolve(FFirstPath); }
TCaDigitizerPoint* TCaBaseParasiticPoint::GetSecondPoint() { return Resolve(FSecondPath); }

void TCaBaseParasiticPoint::SetFirstPoint(TCaDigitizerPoint* Vertex)
{
    // Setting the vertex already in place keeps the ratio as it is. Passing nullptr goes on, to
    // clear the path.
    if (Vertex && Vertex == GetFirstPoint())
        return;
    // The path is stored before UpdateRatio, which finds the vertices through the stored paths. If
    // the other vertex is missing, the ratio stays unchanged.
    FFirstPath = Vertex ? Vertex->GetIDPath() : std::string();
    if (Vertex)
        UpdateRatio();
    NoteShapeOf(*this);
}

void TCaBaseParasiticPoint::SetSecondPoint(TCaDigitizerPoint* Vertex)
{
    if (Vertex && Vertex == GetSecondPoint())
        return;
    FSecondPath = Vertex ? Vertex->GetIDPath() : std::string();
    if (Vertex)
        UpdateRatio();
    NoteShapeOf(*this);
}

bool TCaBaseParasiticPoint::IsHostedBy(TCaPoint* Vertex)
{
    return Vertex && (Vertex == GetFirstPoint() || Vertex == GetSecondPoint());
}

TCaDigitizerShape* TCaBaseParasiticPoint::GetHostShape()
{
    // The host is known through the first vertex alone; a point with only a second vertex has none
    // here.
    TCaDigitizerPoint* first = GetFirstPoint();
    return first ? kvld::FastCast<TCaDigitizerShape>(first->GetShape()) : nullptr;
}

// Divides the distance to the first vertex by the sum of the distances to both, not by the
// segment's length, so the ratio stays between 0 and 1 even off the segment. With vertices (0,0)
// and (10,0), a point at (3,0) gives 0.3 and one at (15,0) gives 15 / 20 = 0.75. If both vertices
// lie on the point the sum is about zero, and -1 is stored instead of dividing.
void TCaBaseParasiticPoint::UpdateRatio()
{
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    if (!first || !second)
        return;
    const double d1 = std::hypot(GetX() - first->GetX(), GetY() - first->GetY());
    const double h = d1 + std::hypot(second->GetX() - GetX(), second->GetY() - GetY());
    FPPO = std::abs(h) <= kSameTol ? -1 : d1 / h;
    FPOS = true;
}

void TCaBaseParasiticPoint::MoveTo(const GPointF& P)
{
    SetX(P.X);
    SetY(P.Y);
}

void TCaBaseParasiticPoint::UpdatePosition()
{
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    // No ratio has been taken yet: a point with just a first vertex goes onto it, and any other
    // stays where it is.
    if (!FPOS) {
        if (first && !second) {
            FPOS = true;
            FPPO = 1;
            MoveTo(PlaceOf(first));
        }
        return;
    }
    if (!first)
        return;
    if (!second) {
        MoveTo(PlaceOf(first));
        return;
    }
    // The mark -1 from UpdateRatio is no distance along the segment, so it is caught before the
    // multiplication below; the point goes to the second vertex.
    if (std::abs(FPPO + 1) <= kSameTol) {
        MoveTo(PlaceOf(second));
        return;
    }
    // With ratio 0.3, vertices (0,0) and (10,0) give (3,0); once the second moves to (0,20), d is
    // 20 and the point lands on (0,6). Vertices that coincide get the direction (1,0), which
    // avoids dividing by zero.
    const double d = std::hypot(second->GetX() - first->GetX(), second->GetY() - first->GetY());
    const double ex = d <= kSameTol ? 1 : (second->GetX() - first->GetX()) / d;
    const double ey = d <= kSameTol ? 0 : (second->GetY() - first->GetY()) / d;
    MoveTo({first->GetX() + d * FPPO * ex, first->GetY() + d * FPPO * ey});
}

void TCaBaseParasiticPoint::HostVertexMoved(TCaPoint*) { UpdatePosition(); }

// A point without a first vertex moves freely and one with only a first vertex stays put. With
// both, it slides along the segment, and reaching an end passes it to the neighbouring segment so
// the next move can turn the corner. With host vertices (0,0), (10,0), (10,10), a point at (8,0)
// moved by (5,0) stops at (10,0) and then hangs on the second segment; a move by (0,3) takes it to
// (10,3).
void TCaBaseParasiticPoint::MoveBy(double DX, double DY)
{
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    if (!first) {
        TCaDigitizerPoint::MoveBy(DX, DY);
        return;
    }
    if (!second)
        return;
    const GPointF target = Nearest({GetX() + DX, GetY() + DY}, PlaceOf(first), PlaceOf(second));
    MoveTo(target);
    if (Near(target, PlaceOf(first))) {
        // At the end of an open run there is no neighbour, and the point keeps its segment.
        if (auto* previous = kvld::FastCast<TCaDigitizerPoint>(first->GetPrevPoint())) {
            FSecondPath = first->GetIDPath();
            FFirstPath = previous->GetIDPath();
        }
    } else if (Near(target, PlaceOf(second))) {
        if (auto* next = kvld::FastCast<TCaDigitizerPoint>(second->GetNextPoint())) {
            FFirstPath = second->GetIDPath();
            FSecondPath = next->GetIDPath();
        }
    }
    UpdateRatio();
    NoteShapeOf(*this);
}

// P splits the segment in two, and the point goes to the nearer half, or to the first when they
// differ by no more than the tolerance. With vertices (0,0) and (10,0), P at (5,5) and the point
// at (7,0), the halves are about 4.95 and 2.12 away, so it moves to (8.5,1.5) and P becomes its
// first vertex.
void TCaBaseParasiticPoint::OnHostVertexInserted(TCaDigitizerPoint* P)
{
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    if (!first || !second || !P)
        return;
    GPointF f1;
    GPointF f2;
    const double d1 = GetPointSegmentDistance(Place(), {PlaceOf(first), PlaceOf(P)}, f1);
    const double d2 = GetPointSegmentDistance(Place(), {PlaceOf(P), PlaceOf(second)}, f2);
    if (d1 > d2 + kSameTol) {
        MoveTo(f2);
        FFirstPath = P->GetIDPath();
    } else {
        MoveTo(f1);
        FSecondPath = P->GetIDPath();
    }
    NoteShapeOf(*this);
}

// Closes the gap that P leaves: the vertex beyond P takes its place and the point drops onto the
// joined segment. P must still know its neighbours when this is called, since they are read from
// it.
void TCaBaseParasiticPoint::OnHostVertexRemoved(TCaDigitizerPoint* P)
{
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    if (!P || !first || !second)
        return;
    if (P == first) {
        if (auto* previous = kvld::FastCast<TCaDigitizerPoint>(P->GetPrevPoint())) {
            MoveTo(Nearest(Place(), PlaceOf(previous), PlaceOf(second)));
            FFirstPath = previous->GetIDPath();
        }
    } else if (P == second) {
        if (auto* next = kvld::FastCast<TCaDigitizerPoint>(P->GetNextPoint())) {
            MoveTo(Nearest(Place(), PlaceOf(first), PlaceOf(next)));
            FSecondPath = next->GetIDPath();
        }
    }
    NoteShapeOf(*this);
}

double TCaBaseParasiticPoint::GetAngle()
{
    // An arc host turns the point along its tangent there.
    GPointF centre;
    double radius = 0;
    if (TCaDigitizerShape* host = GetHostShape(); host && GetArcCentreAndRadius(host, centre, radius))
        return kvld::ArcTangentAngle(GetGPointF(), centre);
    // Off an arc, the segment's direction counts, then the first vertex's own angle, and last the
    // plain point's angle.
    TCaDigitizerPoint* first = GetFirstPoint();
    TCaDigitizerPoint* second = GetSecondPoint();
    if (first && second)
        return DownAngle(second->GetX() - first->GetX(), second->GetY() - first->GetY());
    if (first)
        return first->GetAngle();
    return TCaDigitizerPoint::GetAngle();
}

void TCaBaseParasiticPoint::DetachFromHost()
{
    TCaDigitizerShape* host = GetHostShape();
    // With the first vertex gone, the second still leads to the host, so the path kept there can
    // be removed.
    if (!host)
        if (TCaDigitizerPoint* second = GetSecondPoint())
            host = kvld::FastCast<TCaDigitizerShape>(second->GetShape());
    if (host)
        host->RemoveParasiticPointPath(GetIDPath());
}

void TCaBaseParasiticPoint::BeforeRemove(TObject* Owner)
{
    // Detaching needs the root and the point's own ID path, so it comes before the base class
    // handles the removal.
    DetachFromHost();
    TCaDigitizerPoint::BeforeRemove(Owner);
}

void TCaBaseParasiticPoint::Assign(TObject* Source)
{
    if (dynamic_cast<TCaBaseParasiticPoint*>(Source))
        TCaDigitizerPoint::Assign(Source);
}

bool TCaBaseParasiticPoint::Equals(TObject* Other)
{
    return dynamic_cast<TCaBaseParasiticPoint*>(Other) && TCaDigitizerPoint::Equals(Other);
}

std::string TCaBaseParasiticPoint::GetXmlAttributes()
{
    std::string text = StoredAttributes(false);
    AppendAttr(text, "FP", FFirstPath.str());
    AppendAttr(text, "SP", FSecondPath.str());
    AppendAttr(text, "PPO", XmlFloatToStr(FPPO));
    AppendAttr(text, "POS", XmlBoolToStr(FPOS));
    return text;
}

int TCaBaseParasiticPoint::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*&)
{
    // The owner starts the point with an empty name; a named element is a child, and the point
    // takes none.
    if (!Name.empty())
        return -1;
    ReadStoredAttributes(Attributes, false);
    // The paths are stored as text without being looked up, so the host may be read later than the
    // point.
    FFirstPath = Attributes.GetValueFromName("FP");
    FSecondPath = Attributes.GetValueFromName("SP");
    FPPO = kvld::RequiredFloatAttr(Attributes, "PPO");
    FPOS = XmlStrToBool(Attributes.GetValueFromName("POS"));
    NoteShapeOf(*this);
    return saxContinue;
}

namespace kvld {

double ArcTangentAngle(const GPointF& P, const GPointF& C)
{
    // Straight above or below the centre the tangent is level, and beside it upright. These two
    // cases also keep both divisions below from a zero divisor.
    if (std::abs(P.X - C.X) <= 1e-4)
        return 0;
    if (std::abs(P.Y - C.Y) <= 1e-4)
        return std::numbers::pi / 2;
    // The slope of the tangent, and the tangent vector taken relative to the
    // centre: measured from the model's Y = 0 it would vanish wherever the arc
    // passes that line.
    const double k = (C.X - P.X) / (P.Y - C.Y);
    // For centre (0,0) and P (3,4), k is -0.75 and the vector is (5.33,-4), at right angles to the
    // radius.
    const double dy = P.Y - C.Y;
    return DownAngle(-dy / k, -dy);
}

void RegisterParasiticPointClasses()
{
    GetPointFactory().RegisterPointClass(TCaBaseParasiticPoint::StaticClassInfo(),
                                         &TCaBaseParasiticPointMemenTo::StaticClassInfo());
}

void UnregisterParasiticPointClasses()
{
    GetPointFactory().UnregisterPointClass(TCaBaseParasiticPoint::StaticClassInfo());
}

} // namespace kvld
