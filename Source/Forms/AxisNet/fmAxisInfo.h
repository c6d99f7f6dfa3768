#pragma once
// The modal prompt for the number of an assistant axis; its caller sets the
// caption ("轴号编辑") and, when editing, the present number.
#include "Forms/AxisNet/kvldAxisInfo.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAxisInfo : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAxisInfo(QWidget* Parent = nullptr);

    void SetCaption(const std::string& Caption);
    void SetAxisNoText(const std::string& Text);
    // The trimmed field text.
    std::string GetAxisNo();
    // Closes with Accepted unless the number is too long.
    void actOKExecute();

    QLabel* lblName;
    QLineEdit* edtName;
    QAction* actOK;
    QAction* actCancel;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    kvld::TAxisInfo FLogic;
};

namespace kvld {
// The axis-number prompt of the assistant-axis commands: TfrmAxisInfo with
// the caption "轴号编辑" and AxisNo as its text, shown modally over Parent;
// true on OK with AxisNo the typed number.
bool AskAssistantAxisNo(QWidget* Parent, std::string& AxisNo);
} // namespace kvld
