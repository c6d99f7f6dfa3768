#pragma once
// The spans of a plan shape's line on one floor, kept with the shape's floor
// polygons.
#include "BusiModel/Foundation/unCaBaseItemList.h"

class TCaBluePrintCompSpan;

class TCaBluePrintCompSpanList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaBluePrintCompSpanList, TCaDefaultBaseItemList)
    // In the undo pages with the plan shape's floor polygons.
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBluePrintCompSpanList() = default;

    // nullptr out of range.
    TCaBluePrintCompSpan* GetSpan(int Index) const;
    // Sets the owner only (the list keeps its ID) and owns every span again.
    void SetOwner(TObject* Owner) override;
    // From another span list: a new copy of every span, in order.
    void Assign(TObject* Source) override;
    // Passed to every span in order.
    void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    void MirrorAboutHorizontal(double Y0);
    void MirrorAboutVertical(double X0);
    void MirrorAboutLine(double Slope, double Intercept);

    std::string GetElementName() override { return "SpanList"; }
    // <SpanList ID=".."> every span </SpanList>
    int SaveToStream(kvld::TStream* Stream) override;
    // The written ID is not read back.
    void ReadAttributes(const TCaSAXAttributes&) override {}
    // "Span": a new span of the list reads the element.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    template <class TStep> void ForEachSpan(TStep Step);
};
