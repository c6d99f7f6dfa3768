#pragma once
// Regions of a sheet that carry a text (the region text a position names) and
// are shown or hidden together. A sheet keeps them in its region shape list,
// which answers the region under a point.
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "BusiModel/Shapes/unCaShapeData.h"

#include <string>

class ICaRegionShape {
public:
    virtual void SetVisible(bool Value) = 0;
    virtual void GetRegionText(std::string& Text) = 0;

protected:
    ~ICaRegionShape() = default;
};

// The shape data of a region: plan points, copied with their lock only.
class TCaRegionShapeData : public TCaShapeData {
    KVLD_CLASS(TCaRegionShapeData, TCaShapeData)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaRegionShapeData();
    // Only from another region's data: the points and Locked.
    void Assign(TObject* Source) override;
};

class TCaRegionShape : public TCaDrawingShape, public ICaRegionShape {
    KVLD_CLASS(TCaRegionShape, TCaDrawingShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaRegionShape();

    // ICaRegionShape
    void SetVisible(bool Value) override { TCaDrawingShape::SetVisible(Value); }
    // The graphic's extra text.
    void GetRegionText(std::string& Text) override;

    bool CanEditPoints() const { return !GetLocked(); }
    bool GetIsNeedScale() const override { return true; }
    // The graphic's inside test answers other than 0.
    bool HitTestInsideAt(double X, double Y, double Scale);
    // The graphic's reserved test answers other than 0 (no graphic kind does).
    bool HitTestReservedAt(double X, double Y, double Scale);
    TObject* GetNextRelative(TObject*) override { return nullptr; }
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    std::string GetElementName() override { return "RegionShape"; }
    // <RegionShape ID><ShapeData .../><ShapeGraphic .../></RegionShape>
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};

class TCaRegionShapeList : public TCaShapeList {
    KVLD_CLASS(TCaRegionShapeList, TCaShapeList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaRegionShapeList() = default;
    ~TCaRegionShapeList() override;

    TCaRegionShape* GetShape(int Index) const;
    void SetAllVisible(bool Value);
    // From the last to the first, the first region whose inside holds the
    // point, shown or hidden; nullptr when none.
    TCaRegionShape* FindAt(double X, double Y, double Scale) const;
    // The same over the hidden regions only, by their inside test.
    TCaRegionShape* FindHiddenAt(double X, double Y, double Scale) const;

    std::string GetElementName() override { return "RegionShapeList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
};
