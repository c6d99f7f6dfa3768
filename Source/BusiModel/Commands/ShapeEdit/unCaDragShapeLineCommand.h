#pragma once
// Dragging a vertex or the middle of an edge of a slab steel area on the plan,
// or moving it by a typed distance, with a rubber-band preview of the new
// outline. The release is refused unless the new area still lies on slabs
// (top bars excepted). The board starts it when the left button goes down on
// a grip of the selected steel line, and its floating box takes the typed
// distance.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;
class TCaShapeSteelLine;

class TCaDragShapeLineCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaDragShapeLineCommand, TCaBaseCommand)

public:
    enum TMode : std::uint8_t { kNone = 0, kEdgeDrag = 1, kVertexDrag = 2 };

    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool DoReset() override;
    bool Start() override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    void KeyPress(char32_t Key) override;
    void KeyDown(int Key) override;

    // The board accepted D in [-999999, 999999]: 0 only resets; otherwise the
    // grip moves by |D| toward the cursor (away from it for D < 0).
    void ApplyTypedDistance(double Distance);
    void SetRefreshBox(bool Value) { FRefreshBox = Value; }
    bool GetRefreshBox() const { return FRefreshBox; }
    bool HasPickedPoints() { return GetPoints().GetCount() > 0; }

    // The floating box: shown at an image point with its text, hidden, and
    // handed the keys typed while dragging.
    std::function<void(double ImageX, double ImageY, const std::string& Text)> OnShowBox;
    std::function<void()> OnHideBox;
    std::function<void(char32_t Key)> OnBoxKey;

    TMode GetMode() const { return FMode; }
    int GetVertexIndex() const { return FVertexIndex; }
    TCaShapeSteelLine* GetSteelGraphic() const { return FGraphic; }
    const std::vector<GPointF>& GetNewOutline() const { return FNewOutline; }

    // The outline with vertex Index at Target.
    static std::vector<GPointF> BuildVertexDragOutline(const std::vector<GPointF>& Outline, int Index,
                                                       const GPointF& Target);
    // The outline with the edge Start -> End moved parallel through Target;
    // MovedEdge the moved edge as shown.
    static std::vector<GPointF> BuildEdgeDragOutline(const std::vector<GPointF>& Outline, int Start, int End,
                                                     const GPointF& Target, bool TopBar, GLineSeg& MovedEdge);

private:
    TCaBluePrint* Sheet() const;
    TCaDigitizerShape* SteelShape() const;
    std::vector<GPointF> Outline() const;
    bool IsTopBar() const;
    std::string SubClass() const;
    // The grab at the model point; false when nothing of the current steel
    // line is near.
    bool FindGrip(const GPointF& Point);
    void UnselectSlabSteel();
    void BuildOutline(const GPointF& Target);
    bool IsOnSlabs() const;
    void HideBox();

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    TMode FMode = kNone;
    GPointF FGripPoint;
    GLineSeg FMovedEdge;
    int FVertexIndex = -1;
    int FEdgeStart = -1;
    int FEdgeEnd = -1;
    TCaShapeSteelLine* FGraphic = nullptr;
    std::vector<GPointF> FNewOutline;
    bool FRefreshBox = false;
    GPointF FCurrent;
    int FRightPressX = 0;
    int FRightPressY = 0;
    bool FGripFound = false;
};
