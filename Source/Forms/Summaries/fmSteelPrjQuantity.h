#pragma once
// The docked window "钢筋工程量": the steel of the one component selected on
// the drawing board, in the component's steel list frame.
#include "Forms/Summaries/kvldSteelPrjQuantity.h"

#include <QWidget>

#include <memory>

class IImageForm;
class TCaComponent;
class TfrmSteelDeductionListFrame;

class TfrmSteelPrjQuantity : public QWidget {
    Q_OBJECT

public:
    explicit TfrmSteelPrjQuantity(QWidget* Parent = nullptr);
    ~TfrmSteelPrjQuantity() override;

    kvld::TSteelPrjQuantityPanel& Logic() { return FLogic; }
    TfrmSteelDeductionListFrame& frmSteelDeductionListFrame() { return *FFrame; }
    void SetImageForm(std::weak_ptr<IImageForm> Board) { FBoard = std::move(Board); }

    void ShowComponent(TCaComponent* Component);
    void ShowSelection() { FLogic.ShowSelection(); }
    void Clear() { FLogic.Clear(); }
    bool IsStale() const { return FLogic.IsStale(); }

protected:
    // The frame's grid edits while the window is active.
    void changeEvent(QEvent* Event) override;

private:
    kvld::TSteelPrjQuantityPanel FLogic;
    TfrmSteelDeductionListFrame* FFrame;
    std::weak_ptr<IImageForm> FBoard;
};
