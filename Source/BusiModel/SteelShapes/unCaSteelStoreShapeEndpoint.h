#pragma once
// The mark at one end of a bar line: a bend or a hook to either side, or an
// arrow. The line computes the mark's points from its end segment (the point
// functions below) and the mark draws them; the mark itself has no editable
// geometry and is never selected.
#include "BusiModel/LineArea/unCaSteelLineEndMarkIntf.h"
#include "BusiModel/SteelShapes/unCaBaseSteelStoreShape.h"

#include <cstdint>
#include <memory>
#include <vector>

class TCaSteelStoreDigitPointList;

enum TCaEndpointType : std::uint8_t { EPNone, EPBendedDirect, EPBended, EPKinkDirect, EPKink, EPArrow };

namespace kvld {

// E is the bar's end, N its neighbour towards the inside, S the mark size, Dir
// +1 or -1. A zero-length segment leaves Result as it was.
// The point 2S from E at right angles to the bar.
void BendPoint(double Dir, TGPointF E, TGPointF N, double S, TGPointF& Result);
// The middle of the half circle over E-P1, away from the bar.
void HookArcPoint(double Dir, TGPointF E, TGPointF P1, double S, TGPointF& Result);
// The two barbs of an arrow at E, S * sqrt(2) long at 45 degrees to the bar.
void ArrowBarbPoints(TGPointF E, TGPointF N, double S, TGPointF& First, TGPointF& Second);
// The segments between consecutive points, mapped by the view, outlined in
// Color and filled with it at Alpha, Width pixels wide.
void DrawFigureSegments(TBitmap32& Bitmap, const std::vector<TGPointF>& Points, double Width, TColor32 Color,
                        std::uint8_t Alpha, const TViewTransform& View);

} // namespace kvld

// Also the end hook of a bar line on the plan: there its owner is the line,
// which brings the model points onto its sheet.
class TCaSteelStoreShapeEndpoint : public TCaBaseSteelStoreShape, public ICaSteelLineEndMark {
    KVLD_CLASS(TCaSteelStoreShapeEndpoint, TCaBaseSteelStoreShape)

public:
    TCaSteelStoreShapeEndpoint();
    ~TCaSteelStoreShapeEndpoint() override;

    TCaEndpointType GetEndpointType() const { return FEndpointType; }
    void SetEndpointType(TCaEndpointType Value) { FEndpointType = Value; }
    std::uint8_t GetTransparency() const { return FTransparency; }
    void SetTransparency(std::uint8_t Value) { FTransparency = Value; }
    double GetLineWidth() const { return FLineWidth; }
    void SetLineWidth(double Value) { FLineWidth = Value; }
    kvld::TColor32 GetLineColor() const { return FLineColor; }
    void SetLineColor(kvld::TColor32 Value) { FLineColor = Value; }
    bool GetBDirect() const { return FBDirect; }
    void SetBDirect(bool Value) { FBDirect = Value; }
    TCaSteelStoreDigitPointList* GetMarkPoints() const { return FMarkPoints.get(); }

    void ClearMarkPoints();
    int AddMarkPoint(bool IsArc, double X, double Y);
    int GetLayerCode() const { return FLayerCode; }

    void ClearMarks() override { ClearMarkPoints(); }
    int AddMark(bool Flag, double X, double Y) override { return AddMarkPoint(Flag, X, Y); }
    void SetMarkLayerCode(int Value) override { FLayerCode = Value; }
    void SetMarkColor(kvld::TColor32 Value) override { FLineColor = Value; }
    void SetMarkDirect(bool Value) override { FBDirect = Value; }
    int GetMarkCount() const override;
    void DrawMark(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override { Draw(Bitmap, false, View); }
    // The strokes through the mark points (the hook's arc expanded) in the
    // line colour; nothing for more than four points or without an owner.
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;

    TCaSteelStorePoint* GetLastPickPoint() const override { return nullptr; }
    TCaSteelStoreShapeState GetSteelShapeState() const override { return csNone; }
    TCaSteelStorePointList* GetSteelPointList() const override { return nullptr; }
    TCaPointHitState GetPointHitState() const override { return phPoint; }
    TCaSteelStorePoint* GetMousePoint() const override { return nullptr; }
    void RotateAndOffset(double, double, double, double, double) override {}
    void Rotate(double) override {}
    void BeginDrawing() override {}
    void EndDrawing() override {}
    TCaSteelBounds GetBounds() override { return {}; }
    void ClearPointSelection() override {}
    int GetSelectedPointCount() const override { return 0; }
    bool IsHitAt(float, float, float) override { return false; }
    TCaPointHitState HitTest(float, float, float) override { return phPoint; }
    TCaPointHitState GetHitStateAt(float, float, float) override { return phPoint; }
    bool HitTestAux(float, float, float) override { return true; }
    int GetHitIndex(float, float, float) override { return -1; }
    void MoveBy(double, double) override {}
    bool MovePoint(int, double, double) override { return false; }
    void OffsetBy(double, double) override {}
    // Never selected.
    void SetSelected(bool) override { TCaBaseItemNotify::SetSelected(false); }

private:
    TCaEndpointType FEndpointType = EPNone;
    std::uint8_t FTransparency = 255;
    double FLineWidth = 4.0;
    kvld::TColor32 FLineColor = 0;
    bool FBDirect = false;
    int FLayerCode = 0;
    std::unique_ptr<TCaSteelStoreDigitPointList> FMarkPoints;
};
