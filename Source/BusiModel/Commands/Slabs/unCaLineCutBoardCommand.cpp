/*
 * Splits the selected slab along a line between two picked points. The mouse methods collect the
 * points and track a preview target; the second accepted point executes the cut and finishes the
 * command. The first resulting loop replaces the outline of the original shape, and each further
 * loop becomes a new component of the same definition placed after the source. Holes are then
 * taken off the source, subtracted from the pieces and rebuilt where they still lie inside one.
 * Slope heights, calculation and observers come last, when the outlines are final.
 */
#include "BusiModel/Commands/Slabs/unCaLineCutBoardCommand.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/Framework/kvldTwoPointPick.h"
#include "BusiModel/Commands/PlanView/kvldRemovePlacedShapes.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCa2DBoolOperManage.h"
#include "BusiModel/Geometry/unCaLineCutPolygon.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Params/unCaSectionShapeList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/Shapes/unCaDigitizerShapeData.h"
#include "BusiModel/Shapes/unCaSlopeBoardData.h"
#include "Platform/Core/kvldNotifier.h"

#include <string>

KVLD_DEFINE_CLASS(TCaLineCutBoardCommand, TCaBaseCommand, &kvld::NewCommandObject<TCaLineCutBoardCommand>, {})

namespace {

constexpr std::uint8_t kGeometryChanged = 6;

// Copies the coordinates out, so they outlive a later rewrite of the shape. A shape without a
// point list gives an empty result, which CutSelectedSlab rejects as having fewer than three
// vertices.
std::vector<GPointF> VerticesOf(TCaDigitizerShape& Shape)
{
    std::vector<GPointF> points;
    TCaPointList* list = Shape.GetPointList();
    for (int i = 0; list && i < list->GetCount(); ++i)
        points.push_back({list->GetPoint(i)->GetX(), list->GetPoint(i)->GetY()});
    return points;
}

std::vector<GPointF> PointsOf(const TBoLoopLC& Loop)
{
    std::vector<GPointF> points;
    for (int i = 0; i < Loop.Count(); ++i)
        points.push_back({Loop.Get(i)->X, Loop.Get(i)->Y});
    return points;
}

// Replaces the whole outline. Deleting runs from the last index down, so the remaining indices
// stay valid, and the new vertices get the given point class.
void SetVertices(TCaDigitizerShape& Shape, const kvld::TClassInfo* PointClass, const std::vector<GPointF>& Points)
{
    // The plain removal: a slab's own removal would cut its holes out of it
    // on the way.
    for (int i = Shape.GetPointCount() - 1; i >= 0; --i)
        Shape.TCaDrawingShape::DeletePoint(i);
    for (const GPointF& point : Points)
        Shape.AddPoint(PointClass, point.X, point.Y);
}

void FillMultiPolygon(TCaMultiPolygon& Polygon, const std::vector<GPointF>& Points)
{
    Polygon.GetOuterLoop().SetPoints(Points.data(), static_cast<int>(Points.size()));
}

bool SlopeActive(const TCaDigitizerShape& Shape)
{
    const TCaSlopeBoardData* slope = Shape.GetSlopeBoardData();
    return slope && slope->IFE;
}

// Null when the shape data or its extension is of another kind; callers then skip the copy.
TCaExtendShapeData* ExtendDataOf(TCaDigitizerShape& Shape)
{
    auto* data = dynamic_cast<TCaDigitizerShapeData*>(Shape.GetShapeData());
    return data ? dynamic_cast<TCaExtendShapeData*>(data->GetExtendShapeData()) : nullptr;
}

} // namespace

TCaBluePrint* TCaLineCutBoardCommand::Sheet() const { return FMediator ? FMediator->GetBluePrint() : nullptr; }


void TCaLineCutBoardCommand::AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    kvld::AddSnappedPoint(*this, FMediator, Shift, X, Y, ImagePoint);
}

// Sets the start only while no point exists. Y comes last here but third in AddPoint, so the
// arguments are reordered in the call.
void TCaLineCutBoardCommand::SetBasePoint(int Shift, int X, TCaImagePoint ImagePoint, int Y)
{
    if (GetPoints().GetCount() == 0)
        AddPoint(Shift, X, Y, ImagePoint);
}

void TCaLineCutBoardCommand::DoPointAdded()
{
    TCaBaseCommand::DoPointAdded();
    // A first point, or a second one that is not accepted, leaves the command running.
    if (!kvld::CompleteSecondPoint(*this, FMediator))
        return;
    Execute();
    Finish();
}

bool TCaLineCutBoardCommand::DoExecute()
{
    CutSelectedSlab();
    return true;
}

bool TCaLineCutBoardCommand::Finish()
{
    const bool finished = TCaBaseCommand::Finish();
    // The snap mark is cleared whatever the base class answered, and that answer is what the
    // caller gets.
    if (FMediator)
        FMediator->ClearSnapPoint();
    return finished;
}

void TCaLineCutBoardCommand::GetHint(std::string& Hint)
{
    // State 2 means the start is set and the end is awaited, the same state in which Paint draws
    // the line.
    Hint = GetState() == 2 ? "请选择分割线终点" : "请选择分割线起点";
}

void TCaLineCutBoardCommand::MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint)
{
    if (Button == TCaMouseButton::Left)
        kvld::PickDown(*this, FMediator, Shift, X, Y, ImagePoint, FTarget,
                       {"分割线起点必须为可捕捉吸附的点！", "分割线的终点与起点不能是同一点！",
                       "未开启精确定位终点功能,分割线终点必须为可捕捉吸附的点！"});
}

void TCaLineCutBoardCommand::MouseMove(int Shift, int, int, TCaImagePoint ImagePoint)
{
    kvld::TrackMouse(*this, FMediator, Shift, ImagePoint, FTarget);
}

void TCaLineCutBoardCommand::MouseUp(TCaMouseButton Button, int, int, int, TCaImagePoint ImagePoint)
{
    // Only the snap symbol on the sheet follows the release.
    if (Button != TCaMouseButton::Left || GetPoints().GetCount() != 1)
        return;
    GPointF model;
    kvld::SnapPickPoint(FMediator, ImagePoint, model);
}

void TCaLineCutBoardCommand::Paint(kvld::TBitmap32& Buffer, int, int, TCaImagePoint)
{
    TCaBluePrint* sheet = Sheet();
    // The preview needs exactly one stored point: it runs from that point to FTarget, which the
    // mouse methods pass to the pick helpers.
    if (GetPoints().GetCount() != 1 || GetState() != 2 || !FProxy || !sheet)
        return;
    const TCaCommandPoint* first = GetPoints().GetPoint(0);
    kvld::PaintPickLine(Buffer, *FProxy, *sheet, {first->ImageX, first->ImageY}, FTarget);
}

// ---- The cut ----------------------------------------------------------------

void TCaLineCutBoardCommand::CutSelectedSlab()
{
    TCaBluePrint* sheet = Sheet();
    auto* shape = sheet ? dynamic_cast<TCaDigitizerShape*>(sheet->GetCurrentShape()) : nullptr;
    // These early exits, and the one for too few vertices, leave the selection as it was; once a
    // cut has been tried, the shapes are unselected whether it worked or not.
    if (!shape || GetPoints().GetCount() < 2)
        return;
    const std::vector<GPointF> vertices = VerticesOf(*shape);
    if (vertices.size() < 3) {
        kvld::ShowInformation("所选板无法分割！");
        return;
    }
    const TCaCommandPoint* a = GetPoints().GetPoint(0);
    const TCaCommandPoint* b = GetPoints().GetPoint(1);
    // The cut is made in model coordinates, the same space as the outline vertices.
    TPointLC start(a->ModelX, a->ModelY);
    TPointLC end(b->ModelX, b->ModelY);
    TLCLineSeg segment(&start, &end);
    TBoLoopLC outline;
    for (const GPointF& vertex : vertices)
        outline.AddPoint(vertex.X, vertex.Y);
    TCaLineCutPolygon cut;
    if (!cut.Cut(&segment, outline, false)) {
        kvld::ShowInformation("分割板未成功，请重试！");
    } else {
        const int pieces = CreatePieces(*sheet, *shape, cut);
        kvld::ShowInformation("所选板已被成功分割为 " + std::to_string(pieces) + " 片！");
    }
    sheet->UnselectAllShapes();
}

// Makes one more slab from the source's component, definition and shape, with Points as its
// outline. It serves both the loops of the cut and the separate parts left by a hole.
TCaDigitizerShape* TCaLineCutBoardCommand::CreatePiece(TCaProject& Project, TCaBluePrint& Sheet,
                                                       TCaBluePrintComponent& Source, TCaComponentSet& Definition,
                                                       TCaDigitizerShape& SourceShape,
                                                       const std::vector<GPointF>& Points)
{
    TCaBluePrintComponent* component = Definition.AddNewInstance();
    if (!component)
        return nullptr;
    // The source's fields and parameters without its sections, which belong
    // to the source's own shapes; the definition link, which the copy drops,
    // is the new instance's own.
    component->AssignAsSub(&Source);
    component->SetComponentSet(&Definition);
    TCaBluePrintComponentList* list = Project.GetBluePrintComponentList();
    component->SetOwner(list);
    // Each new component goes directly behind the source, so later ones push earlier ones back:
    // with the source at index 4, the first piece lands at 5 and moves to 6 when the second
    // arrives.
    list->Insert(list->IndexOf(&Source) + 1, component);
    component->SetBluePrintIDPath(Sheet.GetIDPath());

    TCaSectionShape* section = FMediator->CreateSectionShape(component);
    TCaDigitizerShape* shape = FMediator->CreateShapeForDigitizerType(&Sheet, component->GetDigitizerType());
    if (!section || !shape)
        return nullptr;
    if (TCaExtendShapeData* own = ExtendDataOf(SourceShape))
        if (TCaExtendShapeData* theirs = ExtendDataOf(*shape))
            theirs->Assign(own);
    shape->AssignGraphic(SourceShape.GetShapeGraphic());
    FMediator->LinkSectionToShape(section, shape);
    TCaPointList* sourcePoints = SourceShape.GetPointList();
    // The new vertices take the class of the source shape's first vertex.
    const kvld::TClassInfo* pointClass =
        sourcePoints && sourcePoints->GetCount() > 0 ? &sourcePoints->GetPoint(0)->ClassInfo() : nullptr;
    SetVertices(*shape, pointClass, Points);
    // The slope values are carried over unchanged and switched on; the heights are applied by
    // CreatePieces after the holes have been dealt with.
    if (SlopeActive(SourceShape) && shape->GetSlopeBoardData()) {
        const TCaSlopeBoardData& from = *SourceShape.GetSlopeBoardData();
        TCaSlopeBoardData& to = *shape->GetSlopeBoardData();
        to.A = from.A;
        to.B = from.B;
        to.C = from.C;
        to.D = from.D;
        to.IFE = true;
    }
    FMediator->CreateFloorComponents(&Project, &Sheet, component);
    TCaImageMediator::CopyFloorParams(&Source, component);
    // Sent once the outline, slope and floor data are in place, so receivers see the finished
    // piece.
    SendManagerChangeNotify(shape, cdUpward, kGeometryChanged);
    return shape;
}

int TCaLineCutBoardCommand::CreatePieces(TCaBluePrint& Sheet, TCaDigitizerShape& Shape, const TCaLineCutPolygon& Cut)
{
    TCaProject* project = TCaBaseImageMediator::GetProject();
    TCaBluePrintComponent* source = FMediator->GetComponentOfShape(&Shape);
    TCaComponentSet* definition = source ? dynamic_cast<TCaComponentSet*>(source->GetComponentSetObj()) : nullptr;
    if (!project || !source || !definition)
        return 0;
    TCaPointList* points = Shape.GetPointList();
    // Read before SetVertices deletes the old points. Index 0 exists because CutSelectedSlab has
    // already required three vertices.
    const kvld::TClassInfo* pointClass = &points->GetPoint(0)->ClassInfo();
    // Loop 0 reuses the original shape and its component, so only loops from index 1 on need new
    // instances.
    SetVertices(Shape, pointClass, PointsOf(*Cut.GetLoops().Get(0)));
    SendManagerChangeNotify(&Shape, cdUpward, kGeometryChanged);

    std::vector<TCaDigitizerShape*> pieces{&Shape};
    for (int i = 1; i < Cut.GetLoops().Count(); ++i) {
        TCaDigitizerShape* part =
            CreatePiece(*project, Sheet, *source, *definition, Shape, PointsOf(*Cut.GetLoops().Get(i)));
        // Without a new instance the cut stops here: the pieces made so far stay.
        if (!part)
            return static_cast<int>(pieces.size());
        pieces.push_back(part);
    }
    // May append to pieces: a cut into two, where a hole splits one half again, ends with three,
    // and the returned count includes that third piece.
    ApplyHoleShapes(*project, Sheet, *source, *definition, pieces);
    // Slope heights depend on the vertices, which SetVertices has just replaced, so they are
    // applied after the last outline change.
    for (TCaDigitizerShape* part : pieces)
        if (SlopeActive(*part))
            part->ApplySlopeHeights();
    project->Calculate();
    project->NotifyObservers(this);
    return static_cast<int>(pieces.size());
}

namespace {

// A hole of a part: a section and shape of the part's component that do
// not count in the model.
void AddHoleShape(TCaImageMediator& Mediator, TCaBluePrint& Sheet, TCaDigitizerShape& Piece,
                  const kvld::TClassInfo* PointClass, const std::vector<GPointF>& Points)
{
    // The hole joins the component that owns the piece, so a hole of a new piece does not end up
    // under the source.
    TCaBluePrintComponent* component = Mediator.GetComponentOfShape(&Piece);
    TCaSectionShape* section = component ? Mediator.CreateSectionShape(component) : nullptr;
    TCaDigitizerShape* hole =
        section ? Mediator.CreateShapeForDigitizerType(&Sheet, component->GetDigitizerType()) : nullptr;
    if (!hole)
        return;
    // The cleared flag on the shape is how ApplyHoleShapes recognises a hole, so a later cut of
    // this piece can find it again.
    section->SetIsAdded(false);
    hole->SetIsAdded(false);
    hole->AssignGraphic(Piece.GetShapeGraphic());
    Mediator.LinkSectionToShape(section, hole);
    SetVertices(*hole, PointClass, Points);
}

} // namespace

// Moves the source's holes onto the pieces. A hole wholly inside a piece comes back as an inner
// loop, one crossing the cut line becomes a notch in the outline, and one spanning a piece splits
// it.
void TCaLineCutBoardCommand::ApplyHoleShapes(TCaProject& Project, TCaBluePrint& Sheet, TCaBluePrintComponent& Source,
                                             TCaComponentSet& Definition, std::vector<TCaDigitizerShape*>& Pieces)
{
    TCaMultiPolygonList holes;
    std::vector<TCaDigitizerShape*> holeShapes;
    TCaSectionShapeList* sections = Source.GetSectionShapeList();
    // A missing section list starts the index at -1, which skips the loop.
    for (int i = sections ? sections->GetCount() - 1 : -1; i >= 0; --i) {
        TCaSectionShape* section = sections->Items(i);
        auto* hole = section ? dynamic_cast<TCaDigitizerShape*>(section->GetDigitizerShape()) : nullptr;
        if (!hole || hole->GetIsAdded())
            continue;
        // The outline is copied now because the hole shapes are removed right after this loop.
        FillMultiPolygon(holes.AddNew(), VerticesOf(*hole));
        holeShapes.insert(holeShapes.begin(), hole);
    }
    kvld::RemovePlacedShapes(&Project, Sheet, holeShapes);
    if (holes.GetCount() == 0 || Pieces.empty())
        return;
    TCaPointList* points = Pieces.front()->GetPointList();
    const kvld::TClassInfo* pointClass = &points->GetPoint(0)->ClassInfo();
    TCa2DBoolOperManage& boolean = Get2DBoolOperManage();
    // The count is fixed before the loop because Pieces grows inside it; appended parts already
    // have the holes subtracted and must not be processed again.
    const std::size_t cutPieces = Pieces.size();
    for (std::size_t p = 0; p < cutPieces; ++p) {
        TCaDigitizerShape* part = Pieces[p];
        TCaMultiPolygonList remaining;
        FillMultiPolygon(remaining.AddNew(), VerticesOf(*part));
        // Holes are subtracted one after another, each from everything the previous ones left,
        // since an earlier hole may already have split the piece.
        for (int h = 0; h < holes.GetCount(); ++h) {
            TCaMultiPolygonList next;
            for (int r = 0; r < remaining.GetCount(); ++r) {
                TCaMultiPolygon* polygon = remaining.GetPolygon(r);
                // An outline of two points or fewer encloses no area and is dropped.
                if (polygon->GetOuterLoop().Count() <= 2)
                    continue;
                boolean.Execute(TCa2DBoolOperManage::opDifference, polygon, holes.GetPolygon(h));
                // The result is copied because the same manager object runs the next difference.
                next.AddCopies(boolean.GetResult());
            }
            remaining.ClearAndMoveFrom(next);
        }
        for (int r = 0; r < remaining.GetCount(); ++r) {
            const TCaMultiPolygon& polygon = *remaining.GetPolygon(r);
            const std::vector<GPointF> outline = polygon.GetOuterLoop().GetPointArray();
            TCaDigitizerShape* target = part;
            // The first remainder rewrites the piece in place and the others become new
            // components. A 4000 by 3000 piece crossed by a hole 1000 wide leaves two outlines:
            // one stays in part, the other goes through CreatePiece.
            if (r == 0) {
                SetVertices(*part, pointClass, outline);
                SendManagerChangeNotify(part, cdUpward, kGeometryChanged);
            } else {
                target = CreatePiece(Project, Sheet, Source, Definition, *part, outline);
                if (!target)
                    return;
                Pieces.push_back(target);
            }
            // Inner loops become hole shapes of the slab that received this outline, which is the
            // new piece when r is above 0; loops of two points or fewer are left out.
            for (int i = 0; i < polygon.GetInnerLoopCount(); ++i)
                if (polygon.GetInnerLoop(i)->Count() > 2)
                    AddHoleShape(*FMediator, Sheet, *target, pointClass, polygon.GetInnerLoop(i)->GetPointArray());
        }
    }
}
