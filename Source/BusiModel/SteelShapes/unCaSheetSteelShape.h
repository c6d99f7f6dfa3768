#pragma once
// The steel drawn on a drawing sheet beside the plan shapes: the hanging bars
// and additional hoops placed where a secondary beam meets a girder. A girder
// label names its shapes by ID path; they leave their sheet with the label.
// A digitizer shape pairs its data (points, extended data) with a graphic
// chosen by the bar's category, sub-class and steel kind, and is stored as a
// "Shape" element of the sheet's "SDShapeList".
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphic.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class ICaBluePrint;
class TCaPointList;
class TCaSteelDigitShapeData;

class TCaBaseSteelShape : public TCaBaseItemNotify, public ICaLabelSteelShape {
    KVLD_CLASS(TCaBaseSteelShape, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseSteelShape() = default;

    // The sheet up the owner chain, kept once found; nullptr while the shape
    // lies on no sheet.
    ICaBluePrint* GetBluePrintIntf();

    // ICaLabelSteelShape: the sheet frees it from its list of steel shapes;
    // nothing off a sheet.
    void RemoveFromSheet() override;
    void SetLabelFlag(bool Value) override { SetFlag(Value); }

    // The flag a drawing board sets on the steel of a selected beam.
    virtual void SetFlag(bool) {}

private:
    ICaBluePrint* FBluePrint = nullptr;
};

class TCaSteelDigitizerShape : public TCaBaseSteelShape {
    KVLD_CLASS(TCaSteelDigitizerShape, TCaBaseSteelShape)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaSteelDigitizerShape();
    ~TCaSteelDigitizerShape() override;

    // The section shape the steel refers to; empty when none.
    std::string GetSectionShapeIdPath() const { return FSectionShapeIdPath.str(); }
    void SetSectionShapeIdPath(std::string_view Value) { FSectionShapeIdPath = Value; }
    // The drawn component whose steel the shape shows (a girder's).
    std::string GetBPCompIDPath() const { return FBPCompIDPath.str(); }
    void SetBPCompIDPath(std::string_view Value) { FBPCompIDPath = Value; }

    // The flag shows as the shape's selection.
    void SetFlag(bool Value) override { SetSelected(Value); }
    // A sheet steel shape is never being drawn: csNone.
    virtual TCaSteelStoreShapeState GetSteelShapeState() const { return csNone; }

    // ---- Data and graphic ----
    TCaSteelDigitShapeData* GetShapeData() const { return FShapeData; }
    TCaPointList* GetPointList();
    // The graphic; an empty one is made over the data when none is set.
    TCaShapeGraphic* GetGraphic();
    // Nothing for nullptr or the current class; else the old graphic is freed
    // and one of the class is made over the data.
    void SetGraphicClass(const kvld::TShapeGraphicClass* GraphicClass);
    // The steel kind of a steel graphic; empty for any other.
    std::string GetSteelType();
    bool GetVisible() { return GetGraphic()->GetVisible(); }
    void SetVisible(bool Value) { GetGraphic()->SetVisible(Value); }
    int AddPoint(double X, double Y);
    // ---- Layouts at a girder crossing (unCaSheetSteelShapeSymbols.cpp) ----
    // Points appended around the crossing (X0, Y0) of a girder of that slope
    // (0 horizontal, 1.7e308 vertical, else dy/dx) and width, scaled by the
    // sheet the shape lies on. A hanging bar: six points of the bent bar.
    // Additional hoops: two points a hoop, Ceil(Count / 2) on the first side
    // and Trunc(Count / 2) on the second; a count below one lays none.
    void LayoutAdditionalHoops(double X0, double Y0, int Count, double Slope, double Width);
    void LayoutAdditionalHoopsHorizontal(double X0, double Y0, int Count, double Width);
    void LayoutAdditionalHoopsVertical(double X0, double Y0, int Count, double Width);
    void LayoutHangingBar(double X0, double Y0, double Slope, double Width);
    void LayoutHangingBarHorizontal(double X0, double Y0, double Width);
    void LayoutHangingBarVertical(double X0, double Y0, double Width);
    // Every point, and what the graphic moves with them.
    bool MoveBy(double DX, double DY) { return GetGraphic()->MoveBy(DX, DY); }
    void Draw(kvld::TBitmap32& Bitmap, bool Plain, const kvld::TViewTransform& View)
    {
        GetGraphic()->Draw(Bitmap, Plain, View);
    }

    // ---- Storage (unCaSheetSteelShapeXml.cpp) ----
    std::string GetElementName() override { return "Shape"; }
    // <Shape ID SteelShapeType SSIP BPCIP><SteelShapeGraphic/><SteelShapeData/></Shape>
    int SaveToStream(kvld::TStream* Stream) override;
    // A missing or malformed ID raises the conversion error.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A "SteelShapeGraphic" without "SteelGraphicType" raises an error.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // At its own end tag the shape is complete: its list takes it.
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // A change towards the owners goes on to the owner; others stop here.
    bool DispatchMessage(TMessage& Message) override;
    // The graphic's "SteelShapeGraphic" and the data's "SteelShapeData".
    void WriteGraphic(kvld::TStream* Stream);
    void WriteShapeData(kvld::TStream* Stream);
    // The element closes the element of the shape's own name.
    void WriteClosed(kvld::TStream* Stream, const std::string& Head, bool GraphicFirst);

private:
    void AddLayoutPoint(double X, double Y);
    // Hoops across a level (or, Vertical, an upright) girder: the first side
    // before the crossing, the second after it, two points a hoop Gap beyond
    // the half width H on either side.
    void LayoutLevelHoops(double Along0, double Across0, int Count, double D, double H, double Gap, bool Vertical);
    // The scales of the sheet the shape lies on; 1 off a sheet.
    double SheetHorzScale();
    double SheetVertScale();

    TCaSteelDigitShapeData* FShapeData;
    TCaShapeGraphic* FGraphic = nullptr;
    kvld::PageString FSectionShapeIdPath;
    kvld::PageString FBPCompIDPath;
};
