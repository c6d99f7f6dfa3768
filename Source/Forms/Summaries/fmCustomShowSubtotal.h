#pragma once
// The window "查看工程量": the quantities of the components behind the plan
// shapes selected on the drawing board, shown by an embedded "构件小计".
// What it decides lives in kvld::TCustomShowSubtotal.
#include "Forms/Summaries/kvldCustomShowSubtotal.h"

#include <QDialog>

#include <vector>

class TfrmCompSubtotal;

class TfrmCustomShowSubtotal : public QDialog, private kvld::ICompSubtotalView {
    Q_OBJECT

public:
    explicit TfrmCustomShowSubtotal(QWidget* Parent = nullptr);
    ~TfrmCustomShowSubtotal() override;

    kvld::TCustomShowSubtotal& Logic() { return FLogic; }
    TfrmCompSubtotal& Subtotal() const { return *FSubtotal; }
    // The summaries of the shapes' components into the embedded view.
    void ShowShapes(TCaProject* Project, const std::vector<TCaDigitizerShape*>& Shapes);
    // The embedded view forgets the project.
    void ResetView() { FLogic.ResetView(); }

    void done(int Result) override;

private:
    void ShowSummaries(TCaCompSummaryList& Summaries, TCaProject& Project) override;
    void Reset() override;

    TfrmCompSubtotal* FSubtotal;
    kvld::TCustomShowSubtotal FLogic;
};
