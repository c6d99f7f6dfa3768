#pragma once
// The caption-less tool panel "偏心距设置" beside the drawing board: the
// eccentric distances of the current definition's section and its angle.
// The decisions are the logic's; the form shows them and places the edits.
#include "Forms/DrawingBoard/fmAutoHideForm.h"
#include "Forms/DrawingBoard/kvldAreaComSetPXInput.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmAreaComSetPXInput : public TfrmAutoHide, public kvld::IAutoHidePanel {
    Q_OBJECT

public:
    explicit TfrmAreaComSetPXInput(QWidget* Parent = nullptr);

    kvld::TAreaComSetPXInput& Logic() { return FLogic; }
    void SetProject(TCaProject* Project) { FLogic.SetProject(Project); }

    // ---- IAutoHidePanel ----
    void ShowPanel() override;
    void HidePanel() override;
    void ResetAndHide() override;
    void ClearClosed() override { FLogic.ClearClosed(); }
    bool EditDefinition(TObject* Definition) override;
    bool IsClosed() const override { return FLogic.IsClosed(); }
    bool IsApplicable() const override { return FLogic.IsApplicable(); }
    void MoveTo(int Left, int Top) override;
    bool QueryState() const override { return false; }

    QLineEdit* edtUpPx;
    QLineEdit* edtDownPx;
    QLineEdit* edtLeftPx;
    QLineEdit* edtRightPx;
    QLineEdit* edtAngle;
    std::array<QToolButton*, 4> ToolButtons{};
    QPushButton* btnOK;
    QPushButton* btnReset;
    QCheckBox* chkIsWithWallWidth;
    QLabel* lblTitle;
    QToolButton* btnCollapse;
    QToolButton* btnClose;

private:
    QLineEdit* Edit(kvld::TAreaComSetPXInput::TSide Side) const;
    // Texts, slots and enabled state from the logic.
    void Refresh();
    void ApplyCollapsed();
    void Run(const std::function<void()>& Action);

    kvld::TAreaComSetPXInput FLogic;
    std::array<QPoint, 4> FSlotPositions;
    int FExpandedHeight = 0;
    bool FRefreshing = false;
};
