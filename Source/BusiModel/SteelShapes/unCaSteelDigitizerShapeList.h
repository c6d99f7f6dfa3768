#pragma once
// The list of steel shapes a drawing sheet owns (made by the sheet by class
// name, since the sheet lies below the steel shapes), stored as the sheet's
// "SDShapeList" element with one "Shape" per shape.
#include "BusiModel/BluePrint/unCaSheetSteelShapesIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaSteelDigitizerShape;

class TCaSteelDigitizerShapeList : public TCaBaseItemList, public ICaSheetSteelShapes {
    KVLD_CLASS(TCaSteelDigitizerShapeList, TCaBaseItemList)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitizerShapeList() = default;
    ~TCaSteelDigitizerShapeList() override;

    // The first shape at a time is told it is removed, with the list as
    // sender, and freed; stops when a deletion does not shorten the list.
    void Clear() override;

    // ICaSheetSteelShapes.
    void MoveAllBy(double DX, double DY) override;
    int QueryShape(TObject* Shape) override { return IndexOf(Shape); }
    void DrawShapes(kvld::TBitmap32& Bitmap, bool Selected, bool Plain, const kvld::TViewTransform& View) override;

    std::string GetElementName() override { return "SDShapeList"; }
    // <SDShapeList ID NM><Shape/>...</SDShapeList>
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing or malformed ID raises the conversion error; NM is not read.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A "Shape" reads into a new shape, which the list takes only once its
    // element has ended whole (ShapeRead): a failed or cut-off read leaves
    // nothing half-read in the list.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    void ShapeRead(TCaSteelDigitizerShape* Shape);

private:
    void DropUnfinished();

    // The shape being read, owned until its element ends.
    TCaSteelDigitizerShape* FReading = nullptr;
};

// Lets the sheets make their steel-shape list by name.
void RegisterSheetSteelShapeClasses();
