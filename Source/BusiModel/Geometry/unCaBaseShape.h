#pragma once
// The root of everything drawn on a drawing sheet: the properties property views
// read from any shape, the sheet the shape lies on (found once and kept), the
// notice to the sheet before the shape leaves, and defaults for what drawn
// shapes and notes override.
#include "BusiModel/Foundation/kvldReadCache.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <array>
#include <string>

class ICaBluePrint;
class TCaPointList;
class TCaPoint;

// A corner of a hit square, in single precision as the drawing code uses it.
struct TFloatPoint {
    float X;
    float Y;
};

class TCaBaseShape : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseShape, TCaBaseItemNotify)

public:
    TCaBaseShape() = default;
    ~TCaBaseShape() override;

    virtual std::string GetPrompt() const { return {}; }
    virtual std::string GetHint() const { return {}; }
    virtual TCaPointList* GetPointList() = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool Value) = 0;
    virtual void SetIsAdded(bool Value) { FIsAdded = Value; }
    virtual bool GetIsAdded() const { return FIsAdded; }
    virtual bool GetLocked() const { return false; }
    virtual void SetLocked(bool) {}
    virtual bool GetLockedPoint() const { return false; }
    virtual void SetLockedPoint(bool) {}
    virtual bool GetAutoDeleted() const { return false; }
    virtual bool GetIsNeedScale() const { return false; }
    // The sheet's scales; 1 without a sheet.
    virtual double GetHorizontalScale();
    virtual double GetVerticalScale();
    virtual double GetDistanceXY(double X1, double Y1, double X2, double Y2) const;
    // The 9 x 9 square around a position: top left, top right, bottom right,
    // bottom left (Y up).
    virtual std::array<TFloatPoint, 4> GetHitSquare(float X, float Y) const;
    // The shape's point at a position; nil here.
    virtual TCaPoint* GetPointAt(float X, float Y, float Scale);
    // Clears the Selected flag of every point of the point list.
    virtual void UnselectAllPoints();

    // The sheet the shape lies on: found on the first call and kept, also after
    // the shape has moved elsewhere, until undo or redo writes pages back.
    ICaBluePrint* GetBluePrint();

    void Assign(TObject* Source) override;
    // Tells the nearest owner that takes the sheet's removal notice.
    void BeforeRemove(TObject* Sender) override;

    // Published-property accessors.
    bool PropVisible() const { return GetVisible(); }
    void PropSetVisible(bool Value) { SetVisible(Value); }

private:
    // Found while the shape is only read (painting, bounds): a cache outside
    // the undo pages.
    kvld::TReadCache<ICaBluePrint> FBluePrint;
    bool FIsAdded = true;
};
