#pragma once
// The graphic of a placed component instance: it finds the component the plan
// shape stands for (through the shape's component ID path) and takes the shape's
// colour, visibility, name and digitizer type from it, and words the drawing
// prompts with the component's name. Every lookup may fail; the answers are then
// the defaults (colour 0xFF007F00, visible, empty texts, DtNone).
#include "BusiModel/Shapes/unCaShapeComponentIntf.h"
#include "BusiModel/Shapes/unCaShapeGraphic.h"

class TCaBaseItem;

class TCaDigitizerShapeGraphic : public TCaShapeGraphic {
    KVLD_CLASS(TCaDigitizerShapeGraphic, TCaShapeGraphic)

public:
    explicit TCaDigitizerShapeGraphic(TCaShapeData* Data) : TCaShapeGraphic(Data) {}
    ~TCaDigitizerShapeGraphic() override;

    // "单击开始画构件[name]" before the first vertex, "左键继续/右键暂停[name]" after.
    std::string GetPromptText() override;
    // While drawing: "(dx, dy)" in "0.00"; empty when both offsets are 0.
    std::string GetHintText() override;
    // The component's digitizer colour made opaque; 0xFF007F00 without one.
    kvld::TColor32 GetColor() override;
    std::string GetDigitizerName() override;
    bool GetVisible() override;
    void SetVisible(bool Value) override;
    // Through the axis nets' position service, on a sheet with axis nets.
    std::string GetLocationText() override;
    // The sheet has a current shape that is not being drawn, and the component
    // is of the definition of the project's current component.
    bool IsOfCurrentComponentSet() override;
    // Inside or on the polygon of the vertices.
    bool ContainsPoint(double X, double Y) override;

    // The item at the plan shape's component ID path, looked up afresh.
    TCaBaseItem* GetComponent();
    // The component's drawing side, fetched on every call; nullptr when none.
    ICaComponentDrawing* GetComponentColorSource();
    // The TDigitizerType code; 0 (DtNone) without a component.
    std::int32_t GetComponentDigitizerType();
    // The section's outline points at the insertion point for a shape placed
    // from a parameterized section; empty for other shapes. They are read from
    // the section on each call, so they follow its parameters and are not saved.
    TArrayGPointF GetSectionPointList();
    // Returns the vertex count and sets Empty to (count = 0).
    int IsEmpty(bool& Empty);
};
