#pragma once
// The girder as its labels see it: its kind, seismic grade and span widths,
// and the label list of its steel data.
#include <string>
#include <string_view>

class TCaGirderLableList;

// What a label asks of the girder it belongs to.
class ICaGirderLableComponent {
public:
    virtual std::string GetCompSubClass() = 0;
    // The kind of a foundation beam (its parameter "类别").
    virtual std::string GetFoundationBeamKind() = 0;
    virtual std::string GetSeismicGrade() = 0;
    // The section width "b" of the span numbered SpanNo ("1" for the first).
    virtual std::string GetSpanWidthText(std::string_view SpanNo) = 0;
    // The labels of its steel data; nullptr when it has none.
    virtual TCaGirderLableList* GetGirderLableList() = 0;
    // Every label of List applied to each floor instance of its placed component.
    virtual void ApplyGirderLables(TCaGirderLableList* List) = 0;

protected:
    ~ICaGirderLableComponent() = default;
};
