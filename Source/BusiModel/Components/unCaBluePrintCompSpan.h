#pragma once
// A span of a line component as it lies on a drawing sheet: the general span
// geometry tied to the component, or the sub-component, whose width it takes.
#include "BusiModel/Components/unCaCompSpan.h"

class TCaBluePrintCompSpan : public TCaCompSpan {
    KVLD_CLASS(TCaBluePrintCompSpan, TCaCompSpan)

public:
    TCaBluePrintCompSpan() = default;

    // Sets the owner only: the span keeps its ID.
    void SetOwner(TObject* Owner) override;
    // The span copy, and the other span's ID value.
    void Assign(TObject* Source) override;
    // The component of the plan shape that holds the span when its ID is
    // CompID, else that component's direct child with that ID; nullptr.
    TObject* GetComponent();
    // The component's line width; LineW without a component.
    double GetLineWidth() override;

    std::string GetElementName() override { return "Span"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // SX, SY, EX, EY; AX and AY (the start point when either is missing),
    // CompID, LineW (0), IArc (false), ID.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // SP, AP and EP go to the start, arc and end points.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};
