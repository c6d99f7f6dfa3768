#pragma once
// One element of a bar figure (a point, line, arc, circle, dimension, note or
// end mark): what the figure, its lists and the editor ask of every element.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"

class TCaSteelStorePoint;
class TCaSteelStorePointList;

class TCaBaseSteelStoreShape : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseSteelStoreShape, TCaBaseItemNotify)

public:
    TCaBaseSteelStoreShape() = default;

    virtual TCaSteelStorePoint* GetLastPickPoint() const = 0;
    virtual TCaSteelStoreShapeState GetSteelShapeState() const = 0;
    virtual TCaSteelStorePointList* GetSteelPointList() const = 0;
    virtual TCaPointHitState GetPointHitState() const = 0;
    virtual TCaSteelStorePoint* GetMousePoint() const = 0;
    // About (CX, CY) by Angle in radians, then moved by (DX, DY).
    virtual void RotateAndOffset(double CX, double CY, double Angle, double DX, double DY) = 0;
    // About the middle of the element's points.
    virtual void Rotate(double Angle) = 0;
    virtual void BeginDrawing() = 0;
    virtual void EndDrawing() = 0;
    virtual TCaSteelBounds GetBounds() = 0;
    virtual void ClearPointSelection() = 0;
    // The selected points of the element's point list.
    virtual int GetSelectedPointCount() const;
    virtual TCaSteelStorePoint* FindSelectedPointAt(float, float, float) { return nullptr; }
    virtual bool IsHitAt(float X, float Y, float Scale) = 0;
    // Records the state it answers.
    virtual TCaPointHitState HitTest(float X, float Y, float Scale) = 0;
    virtual TCaPointHitState GetHitStateAt(float X, float Y, float Scale) = 0;
    virtual bool HitTestAux(float X, float Y, float Scale) = 0;
    virtual int GetHitIndex(float X, float Y, float Scale) = 0;
    virtual void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) = 0;
    virtual void MoveBy(double DX, double DY) = 0;
    virtual bool MovePoint(int Index, double DX, double DY) = 0;
    virtual void OffsetBy(double DX, double DY) = 0;

    // Widens the bounds by the element's points.
    void GetExtent(double& MaxX, double& MinX, double& MinY, double& MaxY, bool Initialise) const;
};
