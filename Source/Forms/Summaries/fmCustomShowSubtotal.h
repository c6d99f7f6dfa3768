#pragma once
// The modal window "查看工程量": the quantities of the shapes chosen on the
// drawing board, shown by an embedded component subtotal view ("构件小计")
// over a summary list of their own.
#include "Forms/Summaries/kvldCustomShowSubtotal.h"

#include <QDialog>

#include <vector>

class TCaDigitizerShape;
class TCaProject;
class TfrmCompSubtotal;

class TfrmCustomShowSubtotal : public QDialog, private kvld::ICompSubtotalView {
    Q_OBJECT

public:
    explicit TfrmCustomShowSubtotal(QWidget* Parent = nullptr);
    ~TfrmCustomShowSubtotal() override;

    kvld::TCustomShowSubtotal& Logic() { return FLogic; }
    void ShowShapes(TCaProject* Project, const std::vector<TCaDigitizerShape*>& Shapes)
    {
        FLogic.ShowShapes(Project, Shapes);
    }
    // The project closes: the embedded view forgets it.
    void ResetView() { FLogic.ResetView(); }

    TfrmCompSubtotal* frmCompSubtotal;

protected:
    void showEvent(QShowEvent* Event) override;
    // Closing by any path lets the summaries go.
    void done(int Result) override;

private:
    // kvld::ICompSubtotalView
    void ShowSummaries(TCaCompSummaryList& Summaries, TCaProject& Project) override;
    void Reset() override;

    kvld::TCustomShowSubtotal FLogic;
};
