#pragma once
// The coordinate grid of the section editor: horizontal and vertical axis lines
// with their distance labels and a lattice of points the cursor snaps to, laid
// out from the grid's size and spacing.
#include "BusiModel/Foundation/unCaBaseCustomObject.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "BusiModel/ParamShapes/unCaShapeScaleIntf.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class IShapeCanvas;
class TBitmap32;
struct TViewTransform;
}

class TCaCoordinatePoint : public TCaBaseCustomObject {
    KVLD_CLASS(TCaCoordinatePoint, TCaBaseCustomObject)

public:
    virtual void SetX(double Value);
    virtual void SetY(double Value);
    double GetX() const { return FX; }
    double GetY() const { return FY; }
    // The first owner up the chain with the custom shape's scales, nullptr when none.
    virtual ICaShapeScale* FindScaleSource() const;
    // 1.0 without a scale source.
    virtual double GetHorzScale() const;
    virtual double GetVertScale() const;
    ICaShapeCoordinate* FindGrid() const;
    // (0, 0) without a grid.
    void GetOrigin(double& X, double& Y) const;
    virtual double ToViewX(double X) const;
    virtual double ToViewY(double Y) const;

private:
    double FX = 0;
    double FY = 0;
};

// An axis line of the grid: a label and two points owned by the axis.
class TCaCoordinateAxis : public TCaBaseCustomObject {
    KVLD_CLASS(TCaCoordinateAxis, TCaBaseCustomObject)

public:
    TCaCoordinateAxis();
    ~TCaCoordinateAxis() override;

    void SetStartPoint(double X, double Y);
    void SetEndPoint(double X, double Y);
    void SetLabel(std::string_view Text) { FLabel = Text; }
    const std::string& GetLabel() const { return FLabel; }
    const TCaCoordinatePoint& GetStartPoint() const { return *FStart; }
    const TCaCoordinatePoint& GetEndPoint() const { return *FEnd; }
    // The distance from (X, Y) to the line is at most 12 / Scale.
    bool IsNear(double X, double Y, double Scale) const;
    // The line in opaque red and the label in red Tahoma 8 beside it; labels
    // of vertical axes stay 13 pixels above ClipBottom.
    virtual void DrawOn(kvld::IShapeCanvas&, const kvld::TViewTransform&, int /*ClipBottom*/) const {}
    void Draw(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const;

protected:
    // The line from the start to the end point, and the label's font and width.
    int DrawLine(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View) const;

private:
    std::string FLabel;
    std::unique_ptr<TCaCoordinatePoint> FStart;
    std::unique_ptr<TCaCoordinatePoint> FEnd;
};

// Labelled right-aligned left of its start.
class TCaHorzAxis : public TCaCoordinateAxis {
    KVLD_CLASS(TCaHorzAxis, TCaCoordinateAxis)

public:
    void DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const override;
};

// Labelled centred under its end.
class TCaVertAxis : public TCaCoordinateAxis {
    KVLD_CLASS(TCaVertAxis, TCaCoordinateAxis)

public:
    void DrawOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const override;
};

namespace kvld {

// The owning list of the axes of one kind.
template <class TAxis> class TCoordinateAxisList {
public:
    // Answers the index; -1 for nil.
    int Add(std::unique_ptr<TAxis> Axis)
    {
        if (!Axis)
            return -1;
        FItems.push_back(std::move(Axis));
        return Count() - 1;
    }
    void Clear()
    {
        while (!FItems.empty())
            FItems.pop_back(); // last first
    }
    int Count() const { return static_cast<int>(FItems.size()); }
    // nullptr outside 0..Count-1.
    TAxis* Items(int Index) const { return Index >= 0 && Index < Count() ? FItems[Index].get() : nullptr; }
    // True as soon as one axis is near, in list order.
    bool IsNear(double X, double Y, double Scale) const
    {
        for (const auto& axis : FItems)
            if (axis->IsNear(X, Y, Scale))
                return true;
        return false;
    }
    // Every axis in list order.
    void DrawAll(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const
    {
        for (const auto& axis : FItems)
            axis->DrawOn(Canvas, View, ClipBottom);
    }

private:
    std::vector<std::unique_ptr<TAxis>> FItems;
};

} // namespace kvld

using TCaHorzAxisList = kvld::TCoordinateAxisList<TCaHorzAxis>;
using TCaVertAxisList = kvld::TCoordinateAxisList<TCaVertAxis>;

class TCaCustomShapeCoordinate : public TCaBaseCustomObject, public ICaShapeCoordinate {
    KVLD_CLASS(TCaCustomShapeCoordinate, TCaBaseCustomObject)

public:
    TCaCustomShapeCoordinate();
    ~TCaCustomShapeCoordinate() override;

    // Stores the four values, then Rebuild.
    void SetGrid(int Width, int XSpacing, int Height, int YSpacing);
    void SetOrigin(double X, double Y);
    void GetOrigin(double& X, double& Y) const override;
    int GetWidth() const override { return FWidth; }
    int GetHeight() const override { return FHeight; }
    int GetXSpacing() const override { return FXSpacing; }
    int GetYSpacing() const override { return FYSpacing; }
    virtual double GetOriginX() const { return FOriginX; }
    virtual double GetOriginY() const { return FOriginY; }
    // The axes and grid points for the size and spacing; spacings of 0 or less
    // leave the grid empty (nothing to divide by).
    virtual void Rebuild();
    virtual GPointF ModelToView(double X, double Y, double ScaleX, double ScaleY) const;
    virtual GPointF ModelToViewUnflipped(double X, double Y, double ScaleX, double ScaleY) const;
    virtual GPointF ViewToModel(double X, double Y, double ScaleX, double ScaleY) const;
    // The first grid point in list order within Tolerance of (X0, Y0) in both
    // coordinates (bounds included); X and Y start as X0, Y0.
    bool SnapToGridPoint(double& X, double& Y, double X0, double Y0, double Tolerance) const;
    bool IsNearAxis(double X, double Y, double Scale) const;
    // The horizontal axes, then the vertical ones.
    virtual void DrawAxes(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) const;
    void DrawAxesOn(kvld::IShapeCanvas& Canvas, const kvld::TViewTransform& View, int ClipBottom) const;

    const TCaHorzAxisList& GetHorzAxes() const { return FHorzAxes; }
    const TCaVertAxisList& GetVertAxes() const { return FVertAxes; }
    int GetGridPointCount() const { return static_cast<int>(FGridPoints.size()); }
    const TCaCoordinatePoint& GetGridPoint(int Index) const { return *FGridPoints.at(Index); }

    bool GetSelected() const override { return FGridSelected; }
    void SetSelected(bool Value) override { FGridSelected = Value; }

protected:
    // For grids laid out otherwise: the lists a Rebuild of their own refills.
    TCaHorzAxisList& HorzAxes() { return FHorzAxes; }
    TCaVertAxisList& VertAxes() { return FVertAxes; }
    std::vector<std::unique_ptr<TCaCoordinatePoint>>& GridPoints() { return FGridPoints; }

private:
    double FOriginX = 0;
    double FOriginY = 0;
    int FWidth = 1000;
    int FHeight = 1000;
    TCaHorzAxisList FHorzAxes;
    TCaVertAxisList FVertAxes;
    int FYSpacing = 0;
    int FXSpacing = 0;
    std::vector<std::unique_ptr<TCaCoordinatePoint>> FGridPoints;
    bool FGridSelected = false;
};
