#pragma once
// "带参数图的CAD表格识别": the CAD table grid of a table whose columns are the
// named dimensions of a parameter picture. The user first chooses the
// picture ("选择参数图"); its parameter codes join the caption list and the
// grid opens for editing. The form runs without blocking and is never
// closed, only hidden: each time it hides it raises OnClosed.
#include "Forms/CadTables/fmCADSheetDistinguishConfirmForm.h"

#include <functional>
#include <string>
#include <vector>

class TCaBaseParameterizeShape;
class TCaListParameterizeShape;
class TCaSysComponentSet;
class TframSketchMap;

class TfrmCADSheetWithParamShapeDistinguishConfirmForm : public TfrmCADSheetDistinguishConfirmForm {
    Q_OBJECT

public:
    static constexpr const char* kNote =
        "注：列标题为“空”的列，数据将被舍弃；示意图参数列，单元值为空，则取构件类默认值";

    explicit TfrmCADSheetWithParamShapeDistinguishConfirmForm(QWidget* Parent = nullptr);
    ~TfrmCADSheetWithParamShapeDistinguishConfirmForm() override;

    TCaSysComponentSet* LibraryEntry = nullptr;
    TCaBaseParameterizeShape* GetParamShape() const { return FParamShape; }
    std::vector<std::string>& ParamNames() { return Logic().ParamNames; }
    std::function<void()> OnClosed;

    // The grid and its tools, off until a picture is chosen.
    void SetEditingEnabled(bool Enabled);
    // "选择参数图": the picture list of the library entry, modally.
    void ChooseParamShape();
    // The list's answer: a new picture re-captions the grid; any answer
    // enables it again once a picture was chosen.
    void TakeChosenShape(TCaListParameterizeShape* Chosen, bool Accepted);
    void RefreshCaptions();
    void ValidateRow(TCaWorkRow& Row) override { Logic().ValidateRow(Row); }
    void Confirm() override;
    // "取消", Esc and the title bar's close button only hide the form.
    void reject() override;

    TframSketchMap* framSketchMap;
    QPushButton* btnChooseParamShape;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void HideAndTell();

    TCaBaseParameterizeShape* FParamShape = nullptr;
};
