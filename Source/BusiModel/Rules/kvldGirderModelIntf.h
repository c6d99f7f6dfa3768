#pragma once
// What the girder break asks of the model to divide a beam into its spans: the
// spans of a floor item, the floor instance that takes one sub-component per
// span, and the sheet component's flags. The floor items and components answer
// these, as their classes lie above the rules; whatever does not offer one is
// passed over.
#include <string>
#include <string_view>

class TObject;
class TCaMultiPolygon;

namespace kvld {

// One span of a beam on a floor.
class IGirderSpan {
public:
    virtual std::string GetCompID() = 0;
    virtual void SetCompID(std::string_view Value) = 0;
    virtual void SetLineWidth(double Value) = 0;
    virtual void SetID(int Value) = 0;
    // The IDs of the polygons that lie in the span.
    virtual void ClearPolygonIDs() = 0;
    virtual void AddPolygonID(int ID) = 0;
    // The mean of the polygon's vertices lies in the span's outline.
    virtual bool ContainsPolygon(const TCaMultiPolygon& Polygon) = 0;

protected:
    ~IGirderSpan() = default;
};

// A floor item of a beam (besides kvld::IDeductionFloorItem).
class IGirderFloorItem {
public:
    // The spans from the supports; true when done.
    virtual bool RebuildSpans() = 0;
    // One polygon per span, the inner polygons a copy of them.
    virtual void RebuildPolygonsFromSpans() = 0;
    virtual void LinkSpansToSupports() = 0;
    // A span lies off the drawn line by more than 0.01 past half its width.
    virtual bool HasOffsetSpan() = 0;
    virtual int GetSpanCount() = 0;
    // nullptr out of range.
    virtual IGirderSpan* GetSpan(int Index) = 0;

protected:
    ~IGirderFloorItem() = default;
};

// A floor instance of a beam as its spans divide it (besides
// ICaComponentDeductionCalc, whose sub-component count makes the span
// sub-components).
class IGirderComponent {
public:
    virtual std::string GetGirderID() = 0;
    virtual double GetGirderLineWidth() = 0;
    virtual void ClearChildren() = 0;
    virtual void SetPolygonID(int Value) = 0;
    // Persisted as "ISSpan".
    virtual void SetIsSpan(bool Value) = 0;
    virtual void SetIsMultiPolygonSub(bool Value) = 0;
    // The length parameter := Area / the line width.
    virtual void SetLengthByArea(double Area) = 0;

protected:
    ~IGirderComponent() = default;
};

// The sheet component of a beam.
class IGirderPrjComponent {
public:
    virtual bool GetIfChangeChildParamShape() = 0;
    // Set by the commands that merge, break or move the supports ("IURE").
    virtual bool GetSpansEdited() = 0;
    // Every floor instance's deduction scratch pad emptied.
    virtual void ClearDeductScratchpads() = 0;

protected:
    ~IGirderPrjComponent() = default;
};

} // namespace kvld
