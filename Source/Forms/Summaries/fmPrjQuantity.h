#pragma once
// The docked panel "构件图元工程量计算": the one component instance selected on
// the current floor, its quantities and their deductions in the embedded
// deduction-list frame. The main window makes it, docks it, tells it of the
// project's changes and hands it the drawing board.
#include "Forms/Summaries/kvldPrjQuantity.h"

#include <QWidget>

#include <memory>

class IImageForm;
class QTabWidget;
class QToolButton;
class TThunderDataProvider;
class TThunderGrid;
class TfrmDeductionListFrame;

class TfrmPrjQuantity : public QWidget {
    Q_OBJECT

public:
    explicit TfrmPrjQuantity(QWidget* Parent = nullptr);
    ~TfrmPrjQuantity() override;

    kvld::TPrjQuantityPanel& Logic() { return FLogic; }
    TfrmDeductionListFrame& frmDeductionListFrame() { return *FFrame; }
    TThunderGrid& thgComponent() { return *FComponentGrid; }
    QWidget& pnlComponent() { return *FComponentPanel; }
    QWidget& pnlCompTitle() { return *FTitle; }
    QWidget& tsDeduction() { return *FDeductionPage; }
    QToolButton& RzToolButton2() { return *FToggle; }

    // The selected instance shown: exactly one component lists it and shows
    // its quantities; none or several clear the frame.
    void Refresh();
    void Clear();
    // The board that locates the frame's lines.
    void SetImageForm(std::weak_ptr<IImageForm> Board);
    bool IsStale() const { return FLogic.IsStale(); }
    // Whether the panel shows: visible in a shown pane.
    bool IsShownInDock() const { return isVisible(); }

protected:
    void hideEvent(QHideEvent* Event) override;

private:
    void ShowComponentRow(int DataRow);
    void ToggleComponentPanel();

    kvld::TPrjQuantityPanel FLogic;
    std::unique_ptr<TThunderDataProvider> FProvider;
    QWidget* FTitle;
    QToolButton* FToggle;
    QWidget* FComponentPanel;
    TThunderGrid* FComponentGrid;
    QTabWidget* FPages;
    QWidget* FDeductionPage;
    TfrmDeductionListFrame* FFrame;
};
