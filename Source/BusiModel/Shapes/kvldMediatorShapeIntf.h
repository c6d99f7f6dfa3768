#pragma once
// What the calculation mediators and the overlap checkers ask of a placed plan
// shape: its kind, length, sheet component, outline, floor sheets and default
// polygons. Declared here, below the rules, so that the plan shape answers it.
#include <vector>

class TObject;
class TCaMultiPolygonList;

namespace kvld {

// A placed shape.
class IMediatorShape {
public:
    // Category "墙", sub-class "砼墙", "填充墙" or "砖墙", and a line-area graphic.
    virtual bool IsWallLineArea() = 0;
    // The drawn centre-line length (mm).
    virtual double GetCentreLineLength() = 0;
    // The sheet component (offering IMediatorSheetComponent and, for the
    // checkers, IDeductionPrjComponent); nullptr when none.
    virtual TObject* GetPrjComponent() = 0;
    // The drawn outline's vertices (mm).
    virtual int GetVertexCount() = 0;
    virtual void GetVertex(int Index, double& X, double& Y) = 0;
    // The sheets sharing the floor of the shape's sheet (the sheet itself
    // among them); empty when the shape lies on no sheet.
    virtual std::vector<TObject*> GetSameFloorBluePrints() = 0;
    // The default multi-polygon list; nullptr when none.
    virtual TCaMultiPolygonList* GetDefaultMPList() = 0;

protected:
    ~IMediatorShape() = default;
};

} // namespace kvld
