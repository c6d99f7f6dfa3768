/*
 * Turns picked entities and clicked image points into changes of the sheet's CAD drawing in
 * memory. Picks gather in FSelection; the edits resolve these handles against the drawing, work in
 * drawing coordinates and write back through the drawing's own methods. Only model-space entities
 * (Block below 0) are changed, though a line inside a block can still serve as a boundary.
 * StageSelection has to come before ChangeStagedLayer, since it frees the selection for the target
 * entity.
 */
#include "BusiModel/Commands/CadRecognition/unCaCADEntityEditOper.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/BluePrint/unCaLayersItem.h"
#include "BusiModel/Cad/kvldCadEntityClass.h"
#include "BusiModel/Commands/CadRecognition/kvldCadSelectionPaint.h"
#include "BusiModel/BluePrint/kvldDrawingLayer.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Geometry/unCaFuncGeometer.h"
#include "BusiModel/Render/unCaImageProxy.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>
#include <cmath>

using kvld::cad::TCadEntity;
using kvld::cad::TCadEntityKind;
using kvld::cad::TCadPoint;

namespace {

// Palette colour 5, the drawing's pure blue.
constexpr int kBlue = 5;

GPointF G(TCadPoint P) { return {P.X, P.Y}; }
TCadPoint C(GPointF P) { return {P.X, P.Y}; }

// The positions of a group that stay, moved up past the removed ones (sorted).
void DropRemoved(std::vector<std::size_t>& Group, const std::vector<std::size_t>& Removed)
{
    std::vector<std::size_t> kept;
    for (const std::size_t index : Group) {
        // The distance to the lower bound is the number of removed positions before index, and so
        // how far it moves up. With Removed {2, 4} the group {1, 4, 6} becomes {1, 4}: 1 stays, 4
        // is dropped and 6 moves up by two.
        const auto below = std::lower_bound(Removed.begin(), Removed.end(), index);
        if (below == Removed.end() || *below != index)
            kept.push_back(index - static_cast<std::size_t>(below - Removed.begin()));
    }
    Group = std::move(kept);
}

} // namespace

TCaBluePrint* TCaCADEntityEditOper::CurrentSheet() const
{
    TCaImageMediator* mediator = FAccess.GetMediator();
    return mediator ? mediator->GetBluePrint() : nullptr;
}

TCadPoint TCaCADEntityEditOper::ToCad(TCadPoint ImagePoint) const
{
    const TCaCadImage* image = GetCadImage();
    // Without a CAD image the point passes through unconverted.
    return image ? image->ImageToCad(ImagePoint.X, ImagePoint.Y) : ImagePoint;
}

void TCaCADEntityEditOper::Append(const THandle& Entity)
{
    // New entities go to the back, so the pick order holds. Extend and trim rely on it: they take
    // the boundary at position 0 and the line at position 1.
    if (std::find(FSelection.begin(), FSelection.end(), Entity) == FSelection.end())
        FSelection.push_back(Entity);
}

void TCaCADEntityEditOper::SelectSingle(const THandle& Entity) { Append(Entity); }

bool TCaCADEntityEditOper::IsVisibleInWorkArea(const TCaCadGraphic& Drawing, std::size_t Index) const
{
    return Drawing.IsEntityVisible(Index) && Drawing.IsEntityInWorkArea(Index);
}

void TCaCADEntityEditOper::SelectSameClassOnLayer(const THandle& Entity)
{
    const TCaCadGraphic* drawing = GetCadDrawing();
    const TCadEntity* picked = drawing ? drawing->Resolve(Entity) : nullptr;
    // An entity inside a block, or one without a layer, selects nothing.
    const kvld::cad::TCadLayer* layer = picked && Entity.Block < 0 ? drawing->LayerOfEntity(Entity.Index) : nullptr;
    if (!layer)
        return;
    const std::string_view className = kvld::cad::CadClassOf(*picked).Name;
    const auto& entities = drawing->GetDocument().Entities;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const kvld::cad::TCadLayer* other = drawing->LayerOfEntity(i);
        // The picked entity has to pass the same tests as the rest, so it is not added when it is
        // hidden or outside the work area.
        if (other && IsVisibleInWorkArea(*drawing, i) &&
            kvld::SameText(kvld::cad::CadClassOf(entities[i]).Name, className) &&
            kvld::SameText(other->Name, layer->Name))
            Append(drawing->HandleOf(-1, i));
    }
}

void TCaCADEntityEditOper::SelectSameColorOnLayer(const THandle& Entity)
{
    const TCaCadGraphic* drawing = GetCadDrawing();
    const TCadEntity* picked = drawing ? drawing->Resolve(Entity) : nullptr;
    if (!picked || Entity.Block >= 0 || !drawing->LayerOfEntity(Entity.Index))
        return;
    const auto& entities = drawing->GetDocument().Entities;
    // Layers are compared by index here, so two layers whose names differ only in letter case stay
    // apart, while SelectSameClassOnLayer treats them as one.
    for (std::size_t i = 0; i < entities.size(); ++i)
        if (entities[i].Layer == picked->Layer && entities[i].Color == picked->Color &&
            IsVisibleInWorkArea(*drawing, i))
            Append(drawing->HandleOf(-1, i));
}

std::optional<TCaCADEntityEditOper::THandle> TCaCADEntityEditOper::EntityAt(double X, double Y) const
{
    return FAccess.PickEntityAt(X, Y);
}

void TCaCADEntityEditOper::AddCustomLine(TCadPoint P1, TCadPoint P2)
{
    TCaCadGraphic* drawing = GetCadDrawing();
    if (!drawing)
        return;
    TCadEntity line;
    line.Kind = TCadEntityKind::Line;
    line.Color = kBlue;
    line.Points = {ToCad(P1), ToCad(P2)};
    line.Layer = drawing->EnsureLayer(kNewLineLayer);
    drawing->AddEntity(std::move(line));
    TCaBluePrint* sheet = CurrentSheet();
    // The sheet lists the layer once; later lines find it by name and stop here.
    if (!sheet || sheet->GetLayerList().FindByName(kNewLineLayer))
        return;
    const kvld::cad::TCadLayer& layer =
        drawing->GetDocument().Layers[static_cast<std::size_t>(drawing->EnsureLayer(kNewLineLayer))];
    kvld::AddListedLayer(sheet->GetLayerList(), layer);
}

bool TCaCADEntityEditOper::OffsetEntity(TCadEntity& Entity, double DX, double DY)
{
    const auto offset = [&](TCadPoint& P) {
        P.X += DX;
        P.Y += DY;
    };
    switch (Entity.Kind) {
    case TCadEntityKind::Point:
        // Leaves before the loop below, so the entity is untouched and MoveSelection does not
        // write it back.
        return false;
    case TCadEntityKind::Text:
        // The alignment point is held apart from Points and has to shift too, or it would stay
        // behind when the text moves.
        if (Entity.AlignPoint)
            offset(*Entity.AlignPoint);
        break;
    default:
        break;
    }
    for (TCadPoint& p : Entity.Points)
        offset(p);
    return true;
}

void TCaCADEntityEditOper::MoveSelection(TCadPoint Base, TCadPoint Target)
{
    TCaCadGraphic* drawing = GetCadDrawing();
    if (!drawing)
        return;
    // Both points are converted before the subtraction, so the offset is in drawing units. If they
    // convert to (100, 50) and (130, 45), the entities shift by (30, -5).
    const TCadPoint b = ToCad(Base);
    const TCadPoint t = ToCad(Target);
    std::vector<std::pair<std::size_t, TCadEntity>> moved;
    for (const THandle& handle : FSelection)
        if (const TCadEntity* entity = drawing->Resolve(handle); entity && handle.Block < 0) {
            TCadEntity shifted = *entity;
            if (OffsetEntity(shifted, t.X - b.X, t.Y - b.Y))
                moved.emplace_back(handle.Index, std::move(shifted));
        }
    drawing->ReplaceEntities(std::move(moved));
}

void TCaCADEntityEditOper::CopySelection(TCadPoint Base, TCadPoint Target)
{
    TCaCadGraphic* drawing = GetCadDrawing();
    if (!drawing)
        return;
    const TCadPoint b = ToCad(Base);
    const TCadPoint t = ToCad(Target);
    // The copies are gathered first and added after the loop, so the drawing does not change while
    // handles are still being resolved. The selection is left alone, which lets the next call copy
    // the same sources again.
    std::vector<TCadEntity> copies;
    for (const THandle& handle : FSelection)
        if (const TCadEntity* entity = drawing->Resolve(handle); entity && handle.Block < 0) {
            copies.push_back(*entity);
            OffsetEntity(copies.back(), t.X - b.X, t.Y - b.Y);
        }
    drawing->AddEntities(std::move(copies));
}

bool TCaCADEntityEditOper::DeleteSelection()
{
    TCaCadGraphic* drawing = GetCadDrawing();
    if (!drawing || FSelection.empty())
        return false;
    std::vector<std::size_t> removed;
    for (const THandle& handle : FSelection)
        if (handle.Block < 0 && drawing->Resolve(handle))
            removed.push_back(handle.Index);
    // Handles name entities by position, and the removal shifts positions, so neither list may
    // outlive it.
    FSelection.clear();
    FStaged.clear();
    // Has to be read before the removal: the hidden groups below are fetched by the generation
    // their positions belong to.
    const std::uint64_t before = drawing->GetGeneration();
    drawing->RemoveEntities(removed);
    // The hidden groups name model-space positions: the removed ones leave
    // them, the later ones move up with the drawing, and a group left empty
    // has nothing to show again.
    std::sort(removed.begin(), removed.end());
    if (TCaImageMediator* mediator = FAccess.GetMediator()) {
        for (auto* stack : {&mediator->GetHiddenLayerStack(before), &mediator->GetHiddenEntityStack(before)}) {
            for (std::vector<std::size_t>& group : *stack)
                DropRemoved(group, removed);
            std::erase_if(*stack, [](const std::vector<std::size_t>& Group) { return Group.empty(); });
        }
        // The groups now hold the new positions, so they are tied to the drawing's present
        // generation.
        mediator->SetHiddenGeneration(drawing->GetGeneration());
    }
    return true;
}

bool TCaCADEntityEditOper::IsLineEntity(const TCadEntity& Entity)
{
    return (Entity.Kind == TCadEntityKind::Line || Entity.Kind == TCadEntityKind::Polyline) &&
           Entity.Points.size() == 2;
}

std::optional<TCaCADEntityEditOper::TLinePair> TCaCADEntityEditOper::BoundaryAndLine() const
{
    const TCaCadGraphic* drawing = GetCadDrawing();
    if (!drawing || FSelection.size() != 2)
        return std::nullopt;
    const TCadEntity* boundary = drawing->Resolve(FSelection[0]);
    const TCadEntity* line = drawing->Resolve(FSelection[1]);
    // The boundary is only read and may lie in a block; the line is written back by its
    // model-space index and may not.
    if (!boundary || !line || FSelection[1].Block >= 0 || !IsLineEntity(*boundary) || !IsLineEntity(*line))
        return std::nullopt;
    TLinePair pair;
    const bool boundaryIsLine = boundary->Kind == TCadEntityKind::Line;
    pair.B1 = boundary->Points[boundaryIsLine ? 1 : 0];
    pair.B2 = boundary->Points[boundaryIsLine ? 0 : 1];
    pair.Line = FSelection[1];
    // A copy, so the drawing keeps the old line until EditLine replaces it.
    pair.Edited = *line;
    pair.A1 = line->Kind == TCadEntityKind::Line ? 1 : 0;
    pair.A2 = 1 - pair.A1;
    return pair;
}

void TCaCADEntityEditOper::EditLine(const TLineEdit& Edit)
{
    std::optional<TLinePair> pair = BoundaryAndLine();
    if (!pair)
        return;
    // These refer into the copy, so what the edit assigns to A1 or A2 is what ReplaceEntity writes
    // back.
    TCadPoint& a1 = pair->Edited.Points[pair->A1];
    TCadPoint& a2 = pair->Edited.Points[pair->A2];
    const bool changed = Edit(G(pair->B1), G(pair->B2), a1, a2);
    if (changed)
        if (TCaCadGraphic* drawing = GetCadDrawing())
            drawing->ReplaceEntity(pair->Line.Index, pair->Edited);
    // The boundary stays behind alone, and the next line picked becomes the second of the pair
    // again. This also happens when the edit changed nothing.
    std::erase(FSelection, pair->Line);
}

void TCaCADEntityEditOper::ExtendToBoundary()
{
    EditLine([](GPointF B1, GPointF B2, TCadPoint& A1, TCadPoint& A2) {
        GPointF crossing;
        // Both are taken as endless lines, so the boundary need not reach the crossing. Take a
        // boundary along x = 10 and a line from A1 (0, 0) to A2 (6, 0): they cross at (10, 0), at
        // distances 10 and 4, so A2 moves there. A crossing already on the line leaves it
        // unchanged.
        if (!GetLinesIntersection(GetLineEquation(B1, B2), GetLineEquation(G(A1), G(A2)), crossing) ||
            IsPointOnSegmentPts(G(A1), G(A2), crossing))
            return false;
        (GetPointDistance(G(A1), crossing) > GetPointDistance(G(A2), crossing) ? A2 : A1) = C(crossing);
        return true;
    });
}

void TCaCADEntityEditOper::TrimAtBoundary(TCadPoint Click)
{
    const GPointF click = G(ToCad(Click));
    EditLine([&](GPointF B1, GPointF B2, TCadPoint& A1, TCadPoint& A2) {
        GPointF crossing;
        // Unlike extending, trimming needs the two segments themselves to cross.
        if (!GetSegmentsIntersection({B1, B2}, {G(A1), G(A2)}, crossing))
            return false;
        // The ratio tells where the click falls between A1 (0) and the crossing (1). For a line
        // from A1 (0, 0) to A2 (10, 0) crossed at (6, 0), a click at (3, 0) gives 0.5 and A1 moves
        // to the crossing; a click at (9, 0) gives 1.5 and A2 moves instead.
        const double t = GetProjectionRatio(click, {G(A1), crossing});
        (t > 0 && t < 1 ? A1 : A2) = C(crossing);
        return true;
    });
}

void TCaCADEntityEditOper::StageSelection()
{
    FStaged = FSelection;
    FSelection.clear();
}

void TCaCADEntityEditOper::ChangeStagedLayer()
{
    TCaCadGraphic* drawing = GetCadDrawing();
    if (!drawing)
        return;
    int target = -1;
    if (!FSelection.empty())
        if (const TCadEntity* first = drawing->Resolve(FSelection.front());
            first && FSelection.front().Block < 0 && drawing->LayerOfEntity(FSelection.front().Index))
            target = first->Layer;
    // Also the way out when the first selected entity lies in a block or has no layer, not just
    // when none is selected.
    if (target < 0)
        target = drawing->EnsureLayer(kNewEntityLayer);
    for (const THandle& handle : FStaged)
        if (handle.Block < 0 && drawing->Resolve(handle))
            drawing->SetEntityLayer(handle.Index, target);
}

void TCaCADEntityEditOper::PaintSelection(kvld::TBitmap32& Bitmap) const
{
    const TCaCadImage* image = GetCadImage();
    TCaImageProxy* proxy = FAccess.GetImageProxy();
    if (image && proxy)
        kvld::PaintCadSelection(Bitmap, image->GetCadGraphic(), *proxy, FSelection, {5, true});
}
