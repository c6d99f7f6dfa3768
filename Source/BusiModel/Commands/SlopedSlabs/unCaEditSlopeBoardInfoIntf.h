#pragma once
// The edge table of "按坡度系数批量定义斜板" as the roof command sees it: a grid
// with a title row and one row per roof-outline edge (column 0 the edge name,
// 1 the slope coefficient or angle, 2 the overhang in mm, 3 the edge
// elevation in m), the coefficient/angle choice and the flat-roof elevation.
// The table checks its cells itself before it calls the confirmation back.
#include <functional>
#include <string>

class ICaEditSlopeBoardInfo {
public:
    enum : int { colName = 0, colSlope = 1, colOverhang = 2, colElevation = 3 };
    enum : int { modeCoefficient = 0, modeAngle = 1 };

    virtual ~ICaEditSlopeBoardInfo() = default;

    // Confirmed (cells checked), cancelled, and changed (current row or cells).
    virtual void SetCallbacks(std::function<void()> Confirmed, std::function<void()> Cancelled,
                              std::function<void()> Changed) = 0;
    // Rows including the title row.
    virtual int GetRowCount() const = 0;
    virtual void SetRowCount(int Count) = 0;
    virtual std::string GetCell(int Column, int Row) const = 0;
    virtual void SetCell(int Column, int Row, const std::string& Text) = 0;
    // The choice of the combo box, and the one the table keeps between uses.
    virtual int GetMode() const = 0;
    virtual void SetMode(int Mode) = 0;
    virtual int GetKeptMode() const = 0;
    // "平屋顶标高(m)："
    virtual std::string GetFlatRoofElevation() const = 0;
    // The grid's current row (0 the title row).
    virtual int GetCurrentRow() const = 0;
    virtual bool IsVisible() const = 0;
    // Placed with its top left corner at the screen point and shown.
    virtual void ShowAt(int X, int Y) = 0;
    virtual void Hide() = 0;
};
