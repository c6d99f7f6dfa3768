#pragma once
// The sheet dialog "图纸属性": the name of a sheet, checked before "确定"
// closes it. For a sheet cut out of a picture the paper "纸张类型：" and its
// orientation "打印方式：" show too.
#include "Forms/BoardDialogs/kvldRenamePage.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

class TfrmRenamePage : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRenamePage(QWidget* Parent = nullptr);

    kvld::TRenamePage& Logic() { return FLogic; }
    // The sheet's name into the edit box.
    void SetBluePrint(TCaBluePrint* Sheet, TCaProject* Project);
    std::string GetNewName() const;
    // The paper and orientation boxes below the name.
    void ShowPaperChoices();
    // The chosen paper's size in pixels, its sides swapped for "横向".
    void GetPaperPixels(int& Width, int& Height) const;

    QLineEdit* edtPageName;
    QWidget* pnlPaper;
    QComboBox* cbPaperType;
    QComboBox* cbPrintMode;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void btnOKClick();

    kvld::TRenamePage FLogic;
    bool FNewSheet = false;
};
