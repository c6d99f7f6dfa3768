#pragma once
// The library component dialog "构件属性": the class, direction and
// parasitic boxes, the component's parameters in groups with the commands of
// their tool bar, its "参数图" pages (the section types of a system
// component, the user-drawn shape of a custom one), "宿主小类", "确定" and
// "取消". What it decides lives in kvld::TSysCompProperties, what its
// parameter cells take in kvld::TSysCompParamGrid, what its "参数图" pages
// show in kvld::TSysCompParamPicture.
#include "Forms/ComponentSet/kvldSysCompParamGrid.h"
#include "Forms/ComponentSet/kvldSysCompParamPicture.h"
#include "Forms/ComponentSet/kvldSysCompProperties.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableWidget;
class TPlainDataView;
class TfrmComponentPicture;
class TfrmCustomParameterizeShape;
class TfrmCustomShapeProperties;
class TframSketchMap;
class TCaSysBinCompView;
class TCaCompParamTreeView;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {
class IPropEditorDialogs;
}

class TfrmSysCompProperties : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSysCompProperties(QWidget* Parent = nullptr);
    ~TfrmSysCompProperties() override;

    kvld::TSysCompProperties& Logic() { return FLogic; }
    const kvld::TSysCompParamGrid& Cells() const { return FCells; }
    // Over the catalogue and the lock flag of the component's library (the
    // store that holds its set, else the one its source names). False for nil.
    bool LoadComponent(TCaSysComponent* Component);
    void SetCopyBuffer(TCaCompParam* Buffer) { FLogic.SetCopyBuffer(Buffer); }
    void EnableClassCombos(bool Value);
    // The dialogs of the "..." buttons in place of the program's (not owned).
    void SetDialogs(kvld::IPropEditorDialogs* Dialogs);
    // The grid's current row became the current parameter.
    void RowSelected();
    void btnOkClick();

    TThunderGrid& thgProperties() const { return *FGrid; }
    // The component and its groups of combined parameters; a chosen row is shown.
    TThunderGrid& thgSysCombineComp() const { return *FCombineGrid; }
    QAction* actAddCombine = nullptr;
    QAction* actDelCombine = nullptr;
    QAction* actCombineUp = nullptr;
    QAction* actCombineDown = nullptr;
    QComboBox* cbbSpec = nullptr;
    QComboBox* cbbCategory = nullptr;
    QComboBox* cbbSubClass = nullptr;
    QComboBox* cbbCompDir = nullptr;
    QComboBox* cbbParasitic = nullptr;
    QPushButton* btnHost = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QAction* actNew = nullptr;
    QAction* actEdit = nullptr;
    QAction* actInsert = nullptr;
    QAction* actDelete = nullptr;
    QAction* actExpr = nullptr;
    QAction* actCopy = nullptr;
    QAction* actPaste = nullptr;
    QAction* actUp = nullptr;
    QAction* actDown = nullptr;
    // The grid's context menu: "复制" and "粘贴" of the tool bar.
    QMenu* pmProperties = nullptr;
    // What the grid's context menu does before it is shown.
    void pmPropertiesPopup();

    QTabWidget* pgcProperties = nullptr;
    QWidget* tsProperties = nullptr;
    // Never shown: it holds the component's pictures so that OK saves them.
    QWidget* tsPicture = nullptr;
    TfrmComponentPicture* frmComponentPicture = nullptr;
    // "参数图" of a system component: its section types, the chosen one's
    // sketch and result formulas.
    QWidget* tsSections = nullptr;
    QTableWidget* tblSectionTypes = nullptr;
    TframSketchMap* framSketchMap = nullptr;
    TThunderGrid& thgFormula() const { return *FFormulaGrid; }
    // "参数图" of a custom component: the user-drawn shape it names.
    QWidget* tsCustomShape = nullptr;
    QLabel* lblShapeName = nullptr;
    TframSketchMap* framCustomSketch = nullptr;
    TfrmCustomShapeProperties* frmCustomShapeProperties = nullptr;
    QPushButton* btnEditShape = nullptr;
    QPushButton* btnDeleteShape = nullptr;
    // Never shown.
    QWidget* tsSteel = nullptr;
    QAction* actDelSteel = nullptr;
    const kvld::TSysCompParamPicture& ParamPicture() const { return FParamPicture; }
    // "编辑" of the user-drawn shape (also a click on its sketch).
    void EditCustomShape();
    void DeleteCustomShape();
    // Shows the section type at Row of the list (nothing at another row).
    void ShowSection(int Row);
    // Runs the polygon editor in place of its modal run (tests).
    std::function<int(TfrmCustomParameterizeShape& Editor)> RunShapeEditor;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildPictures();
    // Steps 5 and 6 of a load: the pictures and the "参数图" page of the component.
    void ShowPictures(TCaSysComponent* Component);
    void ShowParamPicture();
    void BuildCombination(QSplitter& Split);
    void RebuildCombination(TCaSysComponent* Component);
    void CombinationChosen(TObject* Row);
    // After "构件名称" of a set's component is stored the combination grid shows the new name.
    void NameStored(TObject* Row);
    void ShowBoxes();
    void TakeBoxes();
    void UpdateActions();
    void Rebind();
    void Move(int Delta);
    // "编辑表达式" on Shown; Result is its text on OK.
    bool EditExpression(TCaSysComponent& Component, const std::string& Shown, std::string& Result);

    kvld::TSysCompProperties FLogic;
    kvld::TSysCompParamGrid FCells{FLogic};
    std::unique_ptr<TThunderDataProvider> FProvider;
    std::unique_ptr<TCaCompParamTreeView> FView;
    std::unique_ptr<kvld::IPropEditorDialogs> FDialogs;
    TParamPictureGrid* FGrid = nullptr;
    std::unique_ptr<TThunderDataProvider> FCombineProvider;
    std::unique_ptr<TCaSysBinCompView> FCombineView;
    TThunderGrid* FCombineGrid = nullptr;
    kvld::TSysCompParamPicture FParamPicture;
    std::unique_ptr<TThunderDataProvider> FFormulaProvider;
    std::unique_ptr<TPlainDataView> FFormulaView;
    TThunderGrid* FFormulaGrid = nullptr;
    bool FShowing = false;
    bool FBinding = false;
};
