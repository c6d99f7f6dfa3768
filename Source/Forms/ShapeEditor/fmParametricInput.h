#pragma once
// The parametric input dialog "参数输入": the project's hand-entered
// components in a tree on the left, the atlas drawing of the current one on
// the right; clicking a text of the drawing opens the value popup over it,
// and leaving the dialog takes the typed texts back into the component's
// atlas and recalculates. Shown maximised and modal by the single-component
// input editor.
#include "Forms/ShapeEditor/kvldParametricInput.h"

#include <QDialog>

class QAction;
class QToolBar;
class QWidget;
class TCADViewerFrame;
class TCaManualInputComp;
class TfrmAtlasEdit;
class TfrmInputCompFrame;

class TfrmParametricInput : public QDialog {
    Q_OBJECT

public:
    explicit TfrmParametricInput(QWidget* Parent = nullptr);
    ~TfrmParametricInput() override;

    kvld::TParametricInput& Logic() { return FLogic; }
    // Binds the open project's hand-entered components (none open: nothing)
    // and makes Component, when given, current with its node selected.
    void Setup(TCaManualInputComp* Component);
    // The component of the selected node; nullptr for none or a category node.
    TCaManualInputComp* SelectedComponent() const;
    void SelectComponentNode(TCaManualInputComp* Component);

    void LoadDrawing();
    void FillDrawingTexts();
    void frmInputCompFrametvComponentClick();
    void ViewerMouseDown();
    void ViewerMouseUp(Qt::MouseButton Button, int X, int Y);
    void actSelAtlasExecute();
    void actSaveAndExitExecute();
    void UpdateActions();
    TfrmAtlasEdit& AtlasEdit() const { return *FAtlasEdit; }

    QToolBar* InputToolBar;
    QAction* actAddComp;
    QAction* actDelComp;
    QAction* actCopyComp;
    QAction* actSelAtlas;
    QAction* actSaveAndExit;
    QWidget* Panel1;
    QWidget* Panel2;
    TfrmInputCompFrame* frmInputCompFrame;
    TCADViewerFrame* CADViewer;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void AfterValueChanged();
    // A shown popup goes without writing its value.
    void HidePopup();
    void ClearViewer();

    kvld::TParametricInput FLogic;
    TfrmAtlasEdit* FAtlasEdit;
    bool FActivated = false;
};
