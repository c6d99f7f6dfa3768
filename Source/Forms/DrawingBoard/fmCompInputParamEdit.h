#pragma once
// The borderless tool window "构件布置参数" beside the drawing board: the
// placement parameters of the definition about to be drawn, editable while
// placing, and on a CAD sheet the walk through the drawing's labels of the
// definition's name. The decisions are kvld::TCompInputParamEdit's.
#include "Forms/DrawingBoard/fmAutoHideForm.h"
#include "Forms/DrawingBoard/kvldCompInputParamEdit.h"

#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class TCaComponentSet;
class TCaCustomHint;
class TfrmCompInputParam;

class TfrmCompInputParamEdit : public TfrmAutoHide {
    Q_OBJECT

public:
    explicit TfrmCompInputParamEdit(QWidget* Parent = nullptr);
    ~TfrmCompInputParamEdit() override;

    kvld::TCompInputParamEdit& Logic() { return *FLogic; }

    // See TCompInputParamEdit::SetComponentSet; the window takes the caption,
    // title and height.
    bool SetComponentSet(TCaComponentSet* Set);
    // No definition, and hidden when showing.
    void ClearAndHide();
    void HideForm() { hide(); }
    void SetPosition(int Left, int Top) { move(Left, Top); }
    bool IsClosedByUser() const { return FLogic->IsClosedByUser(); }
    void ResetClosed() { FLogic->ResetClosed(); }

    // Whether a value is being typed in the grid; EndEdit stores it.
    bool IsEditing() const;
    void EndEdit();
    // Fired after every value entered, once the frame stored it.
    std::function<void()> OnParamChanged;

    void btnNextClick() { SearchClick(true); }
    void btnLastClick() { SearchClick(false); }

    QFrame* jvHeadPanel;
    QLabel* lblTitle;
    QToolButton* btnHide;
    QToolButton* btnClosed;
    TfrmCompInputParam* frmCompInputParam;
    QFrame* pnlPipe;
    QPushButton* btnNext;
    QPushButton* btnLast;
    QCheckBox* chkLocation;
    TCaCustomHint* Hint() const { return FHint; }

protected:
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ApplyState();
    void SearchClick(bool Next);

    std::unique_ptr<kvld::TCompInputParamEdit> FLogic;
    TCaCustomHint* FHint;
};
