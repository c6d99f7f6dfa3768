#pragma once
// The library component dialog "构件属性": the class, direction and
// parasitic boxes, the component's parameters in groups with the commands of
// their tool bar, "宿主小类", "确定" and "取消". What it decides lives in
// kvld::TSysCompProperties, what its parameter cells take in
// kvld::TSysCompParamGrid.
#include "Forms/ComponentSet/kvldSysCompParamGrid.h"
#include "Forms/ComponentSet/kvldSysCompProperties.h"

#include <QDialog>

#include <memory>

class QAction;
class QComboBox;
class QPushButton;
class QSplitter;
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

private:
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
    bool FShowing = false;
    bool FBinding = false;
};
