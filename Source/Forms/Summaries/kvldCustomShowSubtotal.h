#pragma once
// What the quantities window of the selected shapes ("查看工程量") decides
// without its widgets: the summaries of the project components behind the
// shapes, handed to the embedded component subtotal view ("构件小计").
#include <memory>
#include <vector>

class TCaCompSummaryList;
class TCaDigitizerShape;
class TCaProject;

namespace kvld {

// The component subtotal view of the summary views: it shows the quantities
// of a summary list of a project, and forgets both on reset.
class ICompSubtotalView {
public:
    virtual ~ICompSubtotalView() = default;
    virtual void ShowSummaries(TCaCompSummaryList& Summaries, TCaProject& Project) = 0;
    virtual void Reset() = 0;
};

class TCustomShowSubtotal {
public:
    explicit TCustomShowSubtotal(ICompSubtotalView& View);
    ~TCustomShowSubtotal();
    TCustomShowSubtotal(const TCustomShowSubtotal&) = delete;
    TCustomShowSubtotal& operator=(const TCustomShowSubtotal&) = delete;

    // The project components of the shapes' sheet components go into the
    // summaries, which the project owns while they are shown; nothing without
    // project.
    void ShowShapes(TCaProject* Project, const std::vector<TCaDigitizerShape*>& Shapes);
    TCaCompSummaryList& GetSummaries() const { return *FSummaries; }
    // On close: the summaries lose their owner and are emptied.
    void FormClose();
    // The project closes: the embedded view forgets it.
    void ResetView() { FView.Reset(); }

private:
    ICompSubtotalView& FView;
    std::unique_ptr<TCaCompSummaryList> FSummaries;
};

} // namespace kvld
