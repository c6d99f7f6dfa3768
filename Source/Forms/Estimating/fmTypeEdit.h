#pragma once
// The modal dialog "构件类型属性": a project component's "专业：", "构件大类：",
// "构件小类：" and "楼层：" in four boxes, with "确定" and "取消". The boxes
// only show; the dialog writes nothing. What it decides lives in
// kvld::TTypeEdit.
#include "Forms/Estimating/kvldTypeEdit.h"

#include <QDialog>

class QComboBox;
class QPushButton;

class TfrmTypeEdit : public QDialog {
public:
    explicit TfrmTypeEdit(QWidget* Parent = nullptr);

    kvld::TTypeEdit& Logic() { return FLogic; }
    // 1 when the component and the project are given, else 0.
    int Setup(TCaBaseComponent* Component, TCaProject* Project);

    QComboBox* cbbSpec;
    QComboBox* cbbCategory;
    QComboBox* cbbSubClass;
    QComboBox* cbbFloor;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    static void Fill(QComboBox& Box, const kvld::TTypeEdit::Texts& Items, const std::string& Text);

    kvld::TTypeEdit FLogic;
    // While the boxes are filled, their changes are none of the user's.
    bool FFilling = false;
};
