/*
 * Holds one drawing with its view state, and answers where things lie in the image and what is
 * near a point. SetDocument takes the drawing in, and the sizes, indexes and key points are
 * derived from it before listeners are told. A change to what is drawn goes through
 * RenderStateChanged, often by way of Changed, which drops the shared snapshot and takes a new
 * revision. Points for snapping are gathered on the first request and kept until their flag is
 * cleared. Handles to entities hold for one loading only.
 */
#include "BusiModel/Cad/unCaCadGraphic.h"

#include "BusiModel/Cad/unCaCADTransList.h"

#include <algorithm>

#include "BusiModel/Cad/kvldCadRender.h"
#include "BusiModel/Cad/kvldCadRenderSnapshot.h"
#include "BusiModel/Cad/kvldDxfReader.h"

#include "BusiModel/Cad/kvldCadHitTest.h"
#include "BusiModel/Cad/kvldCadLineIntersections.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <utility>

using kvld::cad::TCadBox;
using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadMatrix;
using kvld::cad::TCadPoint;

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Turns counter-clockwise: 90 takes the point (1, 0) to (0, 1). Any other value gives the default
// matrix, which turns nothing.
TCadMatrix RotationOf(int Degrees)
{
    // Quarter turns exactly: no rounding noise in cos and sin.
    switch (Degrees) {
    case 90: return {0, 1, -1, 0, 0, 0};
    case 180: return {-1, 0, 0, -1, 0, 0};
    case 270: return {0, -1, 1, 0, 0, 0};
    default: return {};
    }
}

// A line gives its ends and middle, an arc its centre and both ends, other kinds their stored
// points. A line must hold two points and an arc one, as they are read unchecked. Points are
// worked out in the entity's own frame and then mapped, so they stay right under an insert with
// uneven scales.
void AddKeyPoints(const TCadEntity& E, const TCadMatrix& M, std::vector<TCadPoint>& Out)
{
    if (E.Record == kvld::cad::TCadRecord::Attdef)
        return;
    switch (E.Kind) {
    case TCadEntityKind::Line:
        Out.push_back(M.Apply(E.Points[0]));
        Out.push_back(M.Apply(E.Points[1]));
        Out.push_back(M.Apply({(E.Points[0].X + E.Points[1].X) / 2, (E.Points[0].Y + E.Points[1].Y) / 2}));
        break;
    case TCadEntityKind::Arc:
        Out.push_back(M.Apply(E.Points[0]));
        for (const double a : {E.StartAngle, E.EndAngle})
            Out.push_back(M.Apply({E.Points[0].X + E.Radius * std::cos(a * kDegree),
                                   E.Points[0].Y + E.Radius * std::sin(a * kDegree)}));
        break;
    default:
        for (const TCadPoint& p : E.Points)
            Out.push_back(M.Apply(p));
    }
}

// The index answers with positions in Points, so it must have been built from this same vector. It
// is asked for a square; the distance test then cuts that down to a circle.
std::optional<TCadPoint> Nearest(const std::vector<TCadPoint>& Points, const kvld::cad::TCadGridIndex& Index,
                                 TCadPoint At, double Tolerance)
{
    const TCadBox around{At.X - Tolerance, At.Y - Tolerance, At.X + Tolerance, At.Y + Tolerance};
    std::optional<TCadPoint> best;
    double bestDistance = Tolerance;
    for (const int i : Index.Query(around)) {
        const double d = std::hypot(Points[i].X - At.X, Points[i].Y - At.Y);
        // A point exactly at the tolerance is still accepted as the first find. After that only a
        // strictly nearer one replaces it, so of equally near points the first answered stays.
        if (d <= bestDistance && (!best || d < bestDistance)) {
            best = Points[i];
            bestDistance = d;
        }
    }
    return best;
}

// Boxes without size let the grid index hold points; box i belongs to point i.
std::vector<TCadBox> PointBoxes(const std::vector<TCadPoint>& Points)
{
    std::vector<TCadBox> boxes;
    boxes.reserve(Points.size());
    for (const TCadPoint& p : Points)
        boxes.push_back({p.X, p.Y, p.X, p.Y});
    return boxes;
}

TCadBox BoxOf(const std::vector<TCadPoint>& Points)
{
    TCadBox box;
    for (const TCadPoint& p : Points)
        box.Include(p);
    return box;
}

} // namespace

TCaCadGraphic::TCaCadGraphic() = default;

void TCaCadGraphic::LoadFromFile(const std::filesystem::path& FileName)
{
    // The flag is up while the file is read, as OnProgress is handed to the reader.
    FLoading = true;
    FLoaded = false;
    try {
        // Read into a local first: when reading throws, the former document is untouched, but the
        // graphic counts as not loaded.
        kvld::cad::TCadDocument document = kvld::cad::ReadCadFile(FileName, OnProgress);
        // Lowered before SetDocument, which calls OnChange, so that a listener finds the loading
        // over.
        FLoading = false;
        SetDocument(std::move(document));
    } catch (...) {
        FLoading = false;
        throw;
    }
}

void TCaCadGraphic::SetDocument(kvld::cad::TCadDocument Document)
{
    // Numbers run over every graphic of the run, so that no two loadings share one.
    static std::atomic<std::uint64_t> generations{0};
    // The document must be in place first, since the steps below read its extents and entities.
    FDocument = std::move(Document);
    // The first number given out is 1, which leaves 0 to mean that no drawing was ever set.
    FGeneration = ++generations;
    FSelectionMatrix = false;
    FRotation = 0;
    UpdatePrecision();
    UpdateSize();
    BuildIndexes();
    // Set before Changed, so that listeners and the snapshots they ask for see a loaded drawing.
    FLoaded = true;
    FDrawPending = false;
    Changed();
}

int TCaCadGraphic::TranslateTexts(const TCaCADTransList* List)
{
    const int changed = kvld::TranslateEntityTexts(FDocument, List);
    if (changed > 0)
        Edited();
    return changed;
}

void TCaCadGraphic::BuildIndexes()
{
    std::vector<TCadBox> boxes;
    boxes.reserve(FDocument.Entities.size());
    // Edited entities may lie beyond the extents, which keep the image's frame.
    TCadBox bounds = FDocument.Extents;
    for (const TCadEntity& e : FDocument.Entities) {
        // Hidden entities are indexed as well, which keeps index positions equal to entity
        // positions. Visibility is tested when a result is used.
        boxes.push_back(e.Extents);
        bounds.Include(e.Extents);
    }
    FEntityIndex.Build(boxes, bounds);
    FKeyPoints.clear();
    for (const TCadEntity& e : FDocument.Entities)
        if (e.Kind != TCadEntityKind::Insert || !e.Points.empty())
            AddKeyPoints(e, {}, FKeyPoints);
    FKeyIndex.Build(PointBoxes(FKeyPoints), BoxOf(FKeyPoints));
    // The gathered snap points belong to the former entities; the next request builds them anew.
    FSnapBuilt = false;
    FSnapPoints.clear();
}

void TCaCadGraphic::Changed()
{
    // The new revision is taken before listeners run, so a snapshot asked for inside OnChange
    // already shows the change.
    RenderStateChanged();
    OnChange(nullptr);
}

void TCaCadGraphic::UpdateSize()
{
    // An empty side (width or height 0) sets no bound.
    const TCadBox& e = FDocument.Extents;
    const double side = std::max(e.Width(), e.Height());
    // Only shrinks: a longer side of twice kMaxImageSize gives 0.5, and a smaller drawing stays at
    // 1.
    FReductionFactor = side > kMaxImageSize ? kMaxImageSize / side : 1.0;
}

void TCaCadGraphic::UpdatePrecision()
{
    const TCadBox& e = FDocument.Extents;
    // The counterpart of the reduction, never below 1: a longer side of twice kMaxImageSize gives
    // 2.
    FPrecision = std::max(1.0, std::max(e.Width(), e.Height()) / kMaxImageSize);
}

bool TCaCadGraphic::SetLayerState(std::string_view Name, int Color, bool Frozen, bool Plotting, bool Visible)
{
    const auto found = std::find_if(FDocument.Layers.begin(), FDocument.Layers.end(),
                                    [&](const kvld::cad::TCadLayer& layer) { return layer.Name == Name; });
    if (found == FDocument.Layers.end())
        return false;
    // Applied and announced even when all values are as before, unlike SetLayerVisible, which is
    // silent when nothing changes.
    found->Color = Color;
    found->Frozen = Frozen;
    found->Plotting = Plotting;
    found->Visible = Visible;
    Changed();
    return true;
}

bool TCaCadGraphic::SetLayerVisible(std::string_view Name, bool Visible)
{
    const auto found = std::find_if(FDocument.Layers.begin(), FDocument.Layers.end(),
                                    [&](const kvld::cad::TCadLayer& layer) { return layer.Name == Name; });
    if (found == FDocument.Layers.end())
        return false;
    if (found->Visible != Visible) {
        found->Visible = Visible;
        Changed();
    }
    // True says that the layer exists, not that its state was changed.
    return true;
}

const kvld::cad::TCadLayer* TCaCadGraphic::LayerOfEntity(std::size_t Index) const
{
    if (Index >= FDocument.Entities.size())
        return nullptr;
    const int layer = FDocument.Entities[Index].Layer;
    // An entity names its layer by position; a number outside the list means no layer.
    return layer >= 0 && layer < static_cast<int>(FDocument.Layers.size()) ? &FDocument.Layers[layer] : nullptr;
}

bool TCaCadGraphic::IsEntityVisible(std::size_t Index) const
{
    if (Index >= FDocument.Entities.size() || !FDocument.Entities[Index].Visible)
        return false;
    const kvld::cad::TCadLayer* layer = LayerOfEntity(Index);
    // Without a layer the entity's own flag decides alone. Whether the layer is plotted plays no
    // part.
    return !layer || (layer->Visible && !layer->Frozen);
}

void TCaCadGraphic::SetEntityVisible(std::size_t Index, bool Visible)
{
    if (Index >= FDocument.Entities.size() || FDocument.Entities[Index].Visible == Visible)
        return;
    FDocument.Entities[Index].Visible = Visible;
    Changed();
}

// Turns the drawing, scales it, flips Y and moves the top left corner to the origin. Take extents
// of 100 by 50 from (0, 0), a turn of 90 and f = 1: the corner (100, 50) turns to (-50, 100), the
// offsets become 50 and 100, and that corner lands at (0, 0), while (0, 0) lands at (50, 100).
TCadMatrix TCaCadGraphic::CadToImageMatrix() const
{
    const TCadMatrix rotation = RotationOf(FRotation);
    TCadBox turned;
    const TCadBox& e = FDocument.Extents;
    if (!e.IsEmpty())
        for (const TCadPoint p : {TCadPoint{e.Left, e.Bottom}, TCadPoint{e.Right, e.Top}})
            turned.Include(rotation.Apply(p));
    // A drawing without extents gets a box of zeros, so that the offsets below are finite.
    if (turned.IsEmpty())
        turned = {0, 0, 0, 0};
    const double f = GetPixelsPerUnit();
    return rotation.Then({f, 0, 0, -f, -turned.Left * f, turned.Top * f});
}

double TCaCadGraphic::GetWidth() const
{
    const TCadBox& e = FDocument.Extents;
    // A quarter turn swaps the sides, in step with CadToImageMatrix; GetHeight does the same the
    // other way round.
    const double side = FRotation == 90 || FRotation == 270 ? e.Height() : e.Width();
    return side * GetPixelsPerUnit();
}

double TCaCadGraphic::GetHeight() const
{
    const TCadBox& e = FDocument.Extents;
    const double side = FRotation == 90 || FRotation == 270 ? e.Width() : e.Height();
    return side * GetPixelsPerUnit();
}

void TCaCadGraphic::SetWhiteBackground(bool Value)
{
    FWhiteBackground = Value;
    // Replaces a colour set by SetBackgroundColor as well. That method leaves the foreground
    // alone, while this one sets both to opposite colours.
    FBackground = Value ? 0xFFFFFFFF : 0xFF000000;
    FForeground = Value ? 0xFF000000 : 0xFFFFFFFF;
    RenderStateChanged();
}

void TCaCadGraphic::Rotate(int Degrees)
{
    if (Degrees != 90 && Degrees != 180 && Degrees != 270)
        return;
    // Turns add up and wrap: 270 and then 180 make 450, which is 90. As other steps are refused
    // above, the sum stays one of the four angles RotationOf knows.
    FRotation = (FRotation + Degrees) % 360;
    Changed();
}

void TCaCadGraphic::Render(kvld::TBitmap32& Bitmap, double Zoom, double OffsetX, double OffsetY) const
{
    kvld::cad::RenderFrame(FDocument, FEntityIndex, Look(), Bitmap, Zoom, OffsetX, OffsetY);
}

kvld::cad::TCadFrameLook TCaCadGraphic::Look() const
{
    return {CadToImageMatrix(), FBackground, FForeground, FBlackWhiteMode, FLoaded};
}

std::shared_ptr<const kvld::cad::TCadRenderSnapshot> TCaCadGraphic::GetRenderSnapshot() const
{
    // Made on the first request after a change and shared by later callers. Whoever still holds an
    // older snapshot keeps it alive through its pointer.
    if (!FSnapshot) {
        auto snapshot = std::make_shared<kvld::cad::TCadRenderSnapshot>();
        snapshot->Document = FDocument;
        snapshot->Index = FEntityIndex;
        snapshot->Look = Look();
        snapshot->Revision = FRenderRevision;
        FSnapshot = std::move(snapshot);
    }
    return FSnapshot;
}

void TCaCadGraphic::RenderStateChanged()
{
    // Numbered over every graphic of the run, so that a rendering of one
    // drawing is never taken for another's.
    static std::atomic<std::uint64_t> revisions{0};
    // Each change to the document, index or look that should be seen in a rendering has to come
    // through here, or GetRenderSnapshot goes on answering the old state.
    FSnapshot.reset();
    FRenderRevision = ++revisions;
}

void TCaCadGraphic::SetBackgroundColor(kvld::TColor32 Color)
{
    FBackground = Color;
    RenderStateChanged();
}

void TCaCadGraphic::SetBlackWhiteMode(bool Value)
{
    FBlackWhiteMode = Value;
    RenderStateChanged();
}

TCadPoint TCaCadGraphic::CadToImage(double X, double Y) const { return CadToImageMatrix().Apply({X, Y}); }

TCadPoint TCaCadGraphic::ImageToCad(double X, double Y) const
{
    const TCadMatrix m = CadToImageMatrix();
    // The inverse of CadToImageMatrix. Whatever the turn, the flip of Y makes this -f * f, so it
    // is not zero as long as the scale is not: f = 0.5 gives -0.25.
    const double det = m.A * m.D - m.B * m.C;
    const double x = X - m.E;
    const double y = Y - m.F;
    return {(m.D * x - m.C * y) / det, (m.A * y - m.B * x) / det};
}

std::optional<TCadPoint> TCaCadGraphic::NearestKeyPoint(double X, double Y, double Tolerance) const
{
    const double f = GetPixelsPerUnit();
    // The tolerance comes in image pixels and the points are in drawing units: 10 pixels at 0.5
    // pixels per unit reach 20 units. The point found is mapped back into the image.
    const auto found = Nearest(FKeyPoints, FKeyIndex, ImageToCad(X, Y), Tolerance / f);
    if (!found)
        return std::nullopt;
    return CadToImage(found->X, found->Y);
}

std::optional<TCadPoint> TCaCadGraphic::NearestSnapPoint(double X, double Y, double Tolerance) const
{
    // Gathers the points inside inserted blocks and the crossings of lines. Key points of model
    // space are not among them; NearestKeyPoint answers for those.
    if (!FSnapBuilt) {
        FSnapPoints.clear();
        // The lambda receives itself as an argument, since it has no name of its own to call for
        // nested inserts.
        const auto collect = [&](const auto& self, const TCadEntity& Insert, const TCadMatrix& Outer,
                                 int Depth) -> void {
            // An insert without a block has nothing to add, and the depth limit ends blocks that
            // insert each other in a circle.
            if (Insert.Block < 0 || Depth >= kvld::cad::kMaxBlockDepth)
                return;
            const kvld::cad::TCadBlock& block = FDocument.Blocks[Insert.Block];
            // The insert's own matrix comes first and the outer one after it, so a point of a
            // nested block is carried outward level by level into model space.
            const TCadMatrix m = TCadMatrix::OfInsert(Insert, block).Then(Outer);
            for (const TCadEntity& e : block.Entities) {
                if (e.Kind == TCadEntityKind::Insert)
                    self(self, e, m, Depth + 1);
                // Runs for a nested insert too, which adds its insertion point. Those of model
                // space are already among the key points.
                AddKeyPoints(e, m, FSnapPoints);
            }
        };
        for (const TCadEntity& e : FDocument.Entities)
            if (e.Kind == TCadEntityKind::Insert)
                collect(collect, e, {}, 0);
        const bool inWorkArea = FWorkAreaEnabled && FSnapInWorkAreaOnly && !FWorkArea.IsEmpty();
        if (inWorkArea)
            std::erase_if(FSnapPoints, [&](TCadPoint p) { return !FWorkArea.Meets({p.X, p.Y, p.X, p.Y}); });
        // With the work area on, only lines that touch it are paired.
        const auto crossings = kvld::cad::LayerLineIntersections(FDocument, [&](std::size_t Index) {
            return IsEntityVisible(Index) && (!inWorkArea || FWorkArea.Meets(FDocument.Entities[Index].Extents));
        });
        FSnapPoints.insert(FSnapPoints.end(), crossings.begin(), crossings.end());
        // Built last, when the list is complete: its positions must match FSnapPoints.
        FSnapIndex.Build(PointBoxes(FSnapPoints), BoxOf(FSnapPoints));
        FSnapBuilt = true;
    }
    const auto found = Nearest(FSnapPoints, FSnapIndex, ImageToCad(X, Y), Tolerance / GetPixelsPerUnit());
    if (!found)
        return std::nullopt;
    return CadToImage(found->X, found->Y);
}

void TCaCadGraphic::SetWorkArea(const TCadBox& Area)
{
    FWorkArea = Area;
    // The area decides which points are gathered, so a new one makes the present list stale.
    FSnapBuilt = false;
    FSnapPoints.clear();
}

void TCaCadGraphic::SetWorkAreaEnabled(bool Value)
{
    // Setting the same value again keeps the gathered points and saves building them anew.
    if (FWorkAreaEnabled != Value)
        FSnapBuilt = false;
    FWorkAreaEnabled = Value;
}

void TCaCadGraphic::RestoreMemento(const TCaCadGraphicMemenTo& State)
{
    // Any value but the three turns counts as 0. The angle is set before the two setters, which
    // drop the snapshot, so the next one shows the restored turn.
    FRotation = State.Rotation == 90 || State.Rotation == 180 || State.Rotation == 270 ? State.Rotation : 0;
    SetWhiteBackground(State.WhiteBackground);
    SetBlackWhiteMode(State.BlackWhiteMode);
}

const TCadEntity* TCaCadGraphic::Resolve(const kvld::cad::TCadEntityHandle& Handle) const
{
    // Positions of an earlier loading could point at a different entity now, so its handles are
    // refused. The test for 0 also refuses an unset handle on a graphic that never held a drawing.
    if (Handle.Generation != FGeneration || FGeneration == 0)
        return nullptr;
    // A negative block means model space, as in the handles EntityAt gives out.
    if (Handle.Block < 0)
        return Handle.Index < FDocument.Entities.size() ? &FDocument.Entities[Handle.Index] : nullptr;
    if (Handle.Block >= static_cast<int>(FDocument.Blocks.size()))
        return nullptr;
    const std::vector<TCadEntity>& entities = FDocument.Blocks[Handle.Block].Entities;
    return Handle.Index < entities.size() ? &entities[Handle.Index] : nullptr;
}

// Takes drawing units, not image pixels as the nearest-point methods do, and answers only entities
// of model space.
std::optional<kvld::cad::TCadEntityHandle> TCaCadGraphic::EntityAt(double X, double Y) const
{
    if (!FLoaded)
        return std::nullopt;
    const double reach = PickTolerance();
    const TCadPoint at{X, Y};
    const std::vector<int> near = FEntityIndex.Query({X - reach, Y - reach, X + reach, Y + reach});
    // What is drawn right under the pointer comes before what only passes
    // within reach: the bands grow to the whole reach. Within a band the
    // index answers in stored order, which is drawing order: the last hit is
    // on top.
    for (const double band : {0.1, 0.2, 0.5, 1.0}) {
        // With a reach of 10 the bands are 1, 2, 5 and 10. An entity 4 away beats one 7 away even
        // if that was drawn later; at 3 and 4 away both fall into the band of 5, and the later
        // drawn wins.
        const double tolerance = band * reach;
        for (auto it = near.rbegin(); it != near.rend(); ++it) {
            const auto index = static_cast<std::size_t>(*it);
            if (IsEntityVisible(index) &&
                kvld::cad::EntityDrawsNear(FDocument, FDocument.Entities[index], at, tolerance))
                return HandleOf(-1, index);
        }
    }
    return std::nullopt;
}

void TCaCadGraphic::SetViewZoom(double Zoom)
{
    // Zero, negative, infinite and NaN values are ignored, and the former zoom stays.
    if (Zoom > 0 && std::isfinite(Zoom))
        FViewZoom = Zoom;
}

bool TCaCadGraphic::IsPointInWorkArea(double X, double Y) const
{
    return IsBoxInWorkArea({X, Y, X, Y});
}

bool TCaCadGraphic::IsBoxInWorkArea(const TCadBox& Box) const
{
    // With the area off or empty nothing is restricted, so even an empty box is answered with
    // true.
    if (!FWorkAreaEnabled || FWorkArea.IsEmpty())
        return true;
    // The whole box must lie inside, edges included: in an area from 0 to 10, a box from 2 to 10
    // is in and one from 2 to 11 is not.
    return !Box.IsEmpty() && FWorkArea.Left <= Box.Left && Box.Right <= FWorkArea.Right &&
           FWorkArea.Bottom <= Box.Bottom && Box.Top <= FWorkArea.Top;
}
