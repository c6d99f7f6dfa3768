#pragma once
// The modal window "多边形编辑器": a user-defined section shape drawn as a
// polygon on a millimetre grid, optionally over a drawing sheet, with its
// insertion point, parameters and results, saved under a name into the store
// of user-defined section shapes. The component library dialogs and the
// section editor create it, call one entry point and show it modally.
#include "Forms/ShapeEditor/kvldCustomShapeEditor.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolBar;
class TCaBaseComponent;

namespace kvld {
class TCustomShapeImage;
}

class TfrmCustomParameterizeShape : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCustomParameterizeShape(QWidget* Parent = nullptr);
    ~TfrmCustomParameterizeShape() override;

    kvld::TCustomShapeEditor& Logic() { return *FLogic; }
    void SetHideBackgroundChooser(bool Value) { FLogic->SetHideBackgroundChooser(Value); }
    void OpenForComponent(TCaProject* Project, TCaSysComponent* Component);
    void OpenForNewShape(TCaProject* Project, std::string_view Category, std::string_view SubClass);
    void SetHostComponent(TCaComponent* Component, bool ShowEditedShape);
    // Shows the user-drawn section of a placed component or a template (an
    // empty polygon for any other section).
    void LoadComponent(TCaBaseComponent* Component);
    const std::string& GetSavedName() const { return FLogic->GetSavedName(); }

    QToolBar* ToolBar;
    QAction* actGridDefine;
    QAction* actDrawLine;
    QAction* actClearPolygon;
    QAction* actBack;
    QAction* actInsertPoint;
    QAction* actProperties;
    QAction* actMoveBackGroud;
    kvld::TCustomShapeImage* Image;
    QScrollBar* HorzScroll;
    QScrollBar* VertScroll;
    QLabel* lblChoose;
    QComboBox* cxComboBox1;
    QLabel* lblChooseHint;
    QCheckBox* chkShowHint;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    std::array<QLabel*, 5> StatusPanels{};
    QMenu* pmMenuImage;
    QAction* actStop;
    QAction* actDeletePoint;
    QAction* actAddPoint;
    QAction* actStopMove;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    kvld::TCustomShapeEditor::THost MakeHost();
    void FillChooser();
    // actlst1Update.
    void UpdateActions();
    void UpdateScrollBars();
    void btnOkClick();
    void ShowPopup(int X, int Y);

    std::unique_ptr<kvld::TCustomShapeEditor> FLogic;
    bool FSyncingScroll = false;
};
