#pragma once
// The edits of the shown sheet's CAD drawing behind the CAD edit commands: the
// selection (in the order picked, each entity once) and its ways of growing,
// new lines, moves and copies, deletion, extending and trimming a line at a
// boundary line, layer changes and the marks of the selection. The drawing
// held in memory changes; its file does not, nor does the undo store.
// Points come in image coordinates of the backdrop.
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Commands/CadRecognition/unCaImageLayerCADOper.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <optional>
#include <vector>

namespace kvld {
class TBitmap32;
}

class TCaCADEntityEditOper {
public:
    using THandle = kvld::cad::TCadEntityHandle;
    // Layers that take what the edits add or move without a target.
    static constexpr const char* kNewLineLayer = "NewCustomLine";
    static constexpr const char* kNewEntityLayer = "NewCustomEntity";

    void SetMediator(TCaImageMediator* Mediator) { FAccess.SetMediator(Mediator); }
    void SetImageProxy(TCaImageProxy* Proxy) { FAccess.SetImageProxy(Proxy); }
    TCaCadImage* GetCadImage() const { return FAccess.GetCadImage(); }
    // The drawing, read again from the sheet's file when not loaded yet.
    TCaCadGraphic* GetCadDrawing() const { return FAccess.GetCadDrawing(); }

    std::vector<THandle>& Selection() { return FSelection; }
    const std::vector<THandle>& Selection() const { return FSelection; }
    const std::vector<THandle>& StagedEntities() const { return FStaged; }

    void SelectSingle(const THandle& Entity);
    // Every visible entity of E's class on a layer of E's name (letter case
    // aside), inside the work area, in drawing order.
    void SelectSameClassOnLayer(const THandle& Entity);
    // Every visible entity on E's very layer with E's colour value, of any class.
    void SelectSameColorOnLayer(const THandle& Entity);
    // The entity drawn at the drawing point.
    std::optional<THandle> EntityAt(double X, double Y) const;

    // A blue line from P1 to P2 on the layer "NewCustomLine", which the sheet's
    // layer list is given when it lacks it.
    void AddCustomLine(kvld::cad::TCadPoint P1, kvld::cad::TCadPoint P2);
    void MoveSelection(kvld::cad::TCadPoint Base, kvld::cad::TCadPoint Target);
    // Copies of the selected entities, offset from them; the selection keeps the sources.
    void CopySelection(kvld::cad::TCadPoint Base, kvld::cad::TCadPoint Target);
    // False when nothing was selected.
    bool DeleteSelection();
    // The selection is [boundary, line]: the line's nearer end moves onto the
    // boundary's line unless they cross already; the line leaves the selection.
    void ExtendToBoundary();
    // The same pair: the part of the line on the clicked side of the crossing
    // is cut off.
    void TrimAtBoundary(kvld::cad::TCadPoint Click);
    void StageSelection();
    // The staged entities go onto the first selected entity's layer, or onto
    // "NewCustomEntity" without one.
    void ChangeStagedLayer();
    void ClearStaged() { FStaged.clear(); }

    void PaintSelection(kvld::TBitmap32& Bitmap) const;

    // A line entity for extend and trim: a line, or a polyline of two vertices.
    static bool IsLineEntity(const kvld::cad::TCadEntity& Entity);
    // The entity moved by (DX, DY) where its kind is moved; false for the kinds left alone.
    static bool OffsetEntity(kvld::cad::TCadEntity& Entity, double DX, double DY);

private:
    TCaBluePrint* CurrentSheet() const;
    kvld::cad::TCadPoint ToCad(kvld::cad::TCadPoint ImagePoint) const;
    void Append(const THandle& Entity);
    bool IsVisibleInWorkArea(const TCaCadGraphic& Drawing, std::size_t Index) const;
    // The selected boundary and line for extend and trim, when both are line entities.
    struct TLinePair {
        kvld::cad::TCadPoint B1, B2;
        THandle Line;
        kvld::cad::TCadEntity Edited;
        // The line's ends as the edits name them: A1 is a line's end point or
        // a polyline's first vertex, A2 the other.
        std::size_t A1 = 0, A2 = 0;
    };
    std::optional<TLinePair> BoundaryAndLine() const;
    // The edit moves the line's ends (A1, A2) against the boundary through
    // B1 and B2 and answers whether it did; the line is written back then and
    // leaves the selection either way.
    using TLineEdit = std::function<bool(GPointF B1, GPointF B2, kvld::cad::TCadPoint& A1, kvld::cad::TCadPoint& A2)>;
    void EditLine(const TLineEdit& Edit);

    TCaImageLayerCADOper FAccess;
    std::vector<THandle> FSelection;
    std::vector<THandle> FStaged;
};
