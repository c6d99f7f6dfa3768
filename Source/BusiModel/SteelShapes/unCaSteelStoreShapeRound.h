#pragma once
// The circle element of a bar figure: a closed outline of many points placed
// by the circle command, with preview points while it is drawn and its marks
// at the four quarter points.
#include "BusiModel/SteelShapes/unCaSteelStoreShapeLine.h"

#include <memory>

class TCaSteelStorePointList;

class TCaSteelStoreShapeRound : public TCaSteelStoreShapeLine {
    KVLD_CLASS(TCaSteelStoreShapeRound, TCaSteelStoreShapeLine)

public:
    TCaSteelStoreShapeRound();
    ~TCaSteelStoreShapeRound() override;

    // "圆线宽度" and "圆颜色".
    int GetLineWidth(double Scale) const override;
    kvld::TColor32 GetLineColor() const override;
    TCaSteelStorePointList* GetGuidePoints() const { return FGuidePoints.get(); }
    const TCaSteelBounds& GetFrameRect() const { return FFrameRect; }
    // The indices 0, (n - 1) / 4, (n - 1) / 2 and (3n - 3) / 4 of n points.
    static std::vector<int> QuarterIndices(int Count);

    // Takes the group "圆".
    void SetSteelPropertyParamList(TCaSteelPropertyParamList* List) override;
    void SetFrameRect(const TCaSteelBounds& Rect) override { FFrameRect = Rect; }
    int AddGuidePoint(double X, double Y) override;
    void ClearGuidePoints() override;
    void EndDrawing() override;
    // Also the mouse point while drawing.
    TCaSteelBounds GetBounds() override;
    void Draw(kvld::TBitmap32& Bitmap, bool Flag, const kvld::TViewTransform& View) override;
    // The marks of the quarter points only.
    void DrawPointMarks(kvld::TBitmap32& Bitmap, const kvld::TViewTransform& View) override;

private:
    std::unique_ptr<TCaSteelStorePointList> FGuidePoints;
    TCaSteelBounds FFrameRect;
};
