// The custom shape as the section editor works on it: selecting and moving its
// vertices and sketch, its editor picture with the edge lengths and its example
// picture.
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"

#include "BusiModel/BluePrint/unCaCustomBackgroundImage.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Geometry/unCaPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <algorithm>

namespace {

// Used for the edge labels when no background picture lies behind them.
constexpr kvld::TColor kPlatformWhite = 0xFFFFFF;

GPointF VertexAt(const TCaPointList& Points, int Index)
{
    const TCaPoint* point = Points.GetPoint(Index);
    return {point->GetX(), point->GetY()};
}

} // namespace

// ---- Selecting and moving ------------------------------------------------------

bool TCaCustomParameterizeShape::GetSelected() const { return FOutlineLine && FOutlineLine->GetSelected(); }

// GetSelected asks the line alone, so without a line the shape reports itself unselected even
// after SetSelected(true).
void TCaCustomParameterizeShape::SetSelected(bool Value)
{
    TCaListParameterizeShape::SetSelected(Value);
    if (FOutlineLine)
        FOutlineLine->SetSelected(Value);
}

TCaPoint* TCaCustomParameterizeShape::GetSelectedVertex() const
{
    return FOutlineLine ? FOutlineLine->GetSelectedPoint() : nullptr;
}

// Hits are added to the selection: elements that are missed keep their state, and the search goes
// on after the first hit, so overlapping elements are all selected.
bool TCaCustomParameterizeShape::SelectDrawingsAt(double X, double Y, double Scale)
{
    bool any = false;
    const TCaParamDrawingList& list = *GetDrawingList();
    for (int i = 0; i < list.Count(); ++i) {
        TCaBaseParamDrawing* drawing = list.GetDrawing(i);
        if (drawing->HitTest(X, Y, Scale) != 0) {
            drawing->SetSelected(true);
            any = true;
        }
    }
    return any;
}

// Runs from the last vertex down because each deletion shifts the later ones: going upwards with
// vertices 1 and 2 selected, deleting 1 would move 2 into its place and the loop would step over
// it. FinishOutline then recomputes the base point and results, provided three vertices are left.
void TCaCustomParameterizeShape::DeleteSelectedOutlinePoints()
{
    if (!FOutlineLine)
        return;
    TCaPointList& points = *FOutlineLine->GetPointList();
    for (int i = points.GetCount() - 1; i >= 0; --i)
        if (points.GetPoint(i)->GetSelected())
            points.Delete(i);
    FinishOutline();
}

void TCaCustomParameterizeShape::MoveSelectedVertex(double DX, double DY)
{
    if (TCaPoint* vertex = GetSelectedVertex())
        vertex->MoveBy(DX, DY);
    FinishOutline();
}

// Moving one vertex can shift the expressions of all the others. If the right side of a sketch
// from X 0 to 400 is pulled out by 100, the base point goes from 200 to 250, and a vertex at X 0
// that never moved changes from -200 to -250.
void TCaCustomParameterizeShape::MoveOutlineVertex(std::int32_t Index, double DX, double DY)
{
    if (!FOutlineLine || Index < 0 || Index >= GetVertexCount())
        return;
    FOutlineLine->GetPointList()->GetPoint(Index)->MoveBy(DX, DY);
    // A cross without a point means no base point has been marked yet, and then the current one is
    // kept.
    if (FBaseCross && FBaseCross->GetPointList()->GetCount() > 0) {
        TCaShapeBounds bounds;
        GetDrawingBounds(bounds);
        SetBasePoint((static_cast<double>(bounds.MinX) + bounds.MaxX) / 2,
                     (static_cast<double>(bounds.MinY) + bounds.MaxY) / 2);
    }
    // This has to follow SetBasePoint, since the distances are taken from it, and precede
    // BuildOutlinePoints, which works on the rebuilt outline.
    RebuildFromOutline();
    BuildOutlinePoints();
    FOutlineChanged = true;
}

void TCaCustomParameterizeShape::MoveSketch(double DX, double DY) { GetDrawingList()->MoveAll(DX, DY); }

void TCaCustomParameterizeShape::MoveDrawings(double DX, double DY) { FBackDrawingList->MoveAll(DX, DY); }

// The list takes ownership through release(); a null drawing is ignored.
void TCaCustomParameterizeShape::AddBackDrawing(std::unique_ptr<TCaBaseParamDrawing> Drawing)
{
    if (!Drawing)
        return;
    Drawing->SetOwner(FBackDrawingList.get());
    FBackDrawingList->Add(Drawing.release());
}

// ---- Pictures ------------------------------------------------------------------

void TCaCustomParameterizeShape::DrawEditor(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View)
{
    GetDrawingList()->DrawAll(Bitmap, View);
    kvld::TBitmapShapeCanvas canvas(Bitmap);
    DrawEdgeLabels(canvas, View);
}

void TCaCustomParameterizeShape::DrawEdgeLabels(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View)
{
    if (!FShowEdgeLengths || !FOutlineLine)
        return;
    const kvld::TNoteDefaults& setting = kvld::ShapeDrawSettings().LabelSetting;
    // The configured colour is used only over a background picture; otherwise the labels are
    // white.
    const kvld::TTextFont font{setting.FontName, setting.FontSize,
                               FBackgroundImage->HasPicture() ? setting.FontColor : kPlatformWhite};
    const auto label = [&](GPointF A, GPointF B) {
        const std::string text = EdgeLabelText(A, B);
        // Matches the start of what EdgeLabelText writes for a length of exactly 0. The two spaces
        // are part of the test, so "0.50  " is still drawn.
        if (text.starts_with("0  "))
            return;
        // The view's directions turn the edge before it is mapped.
        Canvas.DrawTextAlongSegment(kvld::WorldToScreenX(A.X, View), kvld::WorldToScreenY(A.Y, View),
                                    kvld::WorldToScreenX(B.X, View), kvld::WorldToScreenY(B.Y, View), 2, 0, 2, font,
                                    text);
    };
    const TCaPointList& points = *FOutlineLine->GetPointList();
    const int count = points.GetCount();
    // While drawing, only the edge that follows the cursor is labelled; before the first vertex
    // there is none.
    if (IsDrawing()) {
        if (count > 0) {
            const GPointF track = FOutlineLine->GetTrackPoint();
            label(VertexAt(points, count - 1), {track.X, track.Y});
        }
        return;
    }
    if (count < 2)
        return;
    // The loop covers the edges between neighbours and the call after it the closing one: with 4
    // vertices, three here and then 3 to 0.
    for (int i = 0; i + 1 < count; ++i)
        label(VertexAt(points, i), VertexAt(points, i + 1));
    label(VertexAt(points, count - 1), VertexAt(points, 0));
}

// Fits the sketch by the tighter axis: in a picture of 300 by 300, a sketch of 400 by 200 gives
// the ratios 0.5 and 1, so it is drawn 200 by 100 without distortion.
bool TCaCustomParameterizeShape::DrawExample(kvld::TBitmap32& Picture)
{
    if (Picture.Width() == 0 || Picture.Height() == 0)
        return true;
    TCaShapeBounds bounds;
    GetDrawingBounds(bounds);
    const double width = static_cast<double>(bounds.MaxX) - bounds.MinX;
    const double height = static_cast<double>(bounds.MaxY) - bounds.MinY;
    // A sketch without extent on an axis gives 1 instead of a division by zero. An empty sketch,
    // whose bounds are inverted, has a negative width and takes the same way.
    const double ratioX = width > 0 ? Picture.Width() * 2.0 / 3.0 / width : 1;
    const double ratioY = height > 0 ? Picture.Height() * 2.0 / 3.0 / height : 1;
    // The sketch's centre on the picture's centre, one factor for both axes.
    kvld::TViewTransform view;
    view.Scale = std::min(ratioX, ratioY);
    view.OriginX = -(static_cast<double>(bounds.MinX) + bounds.MaxX) / 2;
    view.OriginY = -(static_cast<double>(bounds.MinY) + bounds.MaxY) / 2;
    view.OffsetX = -Picture.Width() / 2.0;
    view.OffsetY = -Picture.Height() / 2.0;
    if (FOutlineLine) {
        // Declared before the area so that it is destroyed after it: building and freeing this
        // temporary element both happen with undo suspended. The area never joins the drawing
        // list, so the sketch itself is unchanged.
        const kvld::TUndoSuspendScope noUndo;
        auto area = kvld::MakeObject<TCaParamDrawingArea>();
        const TCaPointList& points = *FOutlineLine->GetPointList();
        for (int i = 0; i < points.GetCount(); ++i)
            area->GetPointList()->AddXY(nullptr, points.GetPoint(i)->GetX(), points.GetPoint(i)->GetY());
        area->Draw(Picture, view);
    }
    // Drawn after the filled area, which would otherwise cover it.
    if (FBaseCross)
        FBaseCross->Draw(Picture, view);
    return true;
}

std::filesystem::path TCaCustomParameterizeShape::GetCustomShapeFolder()
{
    // The user's shapes are the user's data: never written beside the program.
    return kvld::CustomShapeFolderOf(kvld::UserProgramFolder() / "系统数据");
}

namespace kvld {

// Only composes the path; nothing is created or checked on disk.
std::filesystem::path CustomShapeFolderOf(const std::filesystem::path& DataFolder)
{
    return DataFolder / "参数化图形" / "自定义";
}

} // namespace kvld
