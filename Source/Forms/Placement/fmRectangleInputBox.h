#pragma once
// The rectangle opening's size box "通用输入框": the typed length and width
// expressions with their evaluated values beside them. The checks are the
// logic's.
#include "Forms/Placement/kvldRectangleInputBox.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmRectangleInputBox : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRectangleInputBox(QWidget* Parent = nullptr);

    kvld::TRectangleInputBox& Logic() { return FLogic; }
    void Prepare(const std::string& Caption, const std::string& Prompt, const std::string& Units,
                 const std::string& Text);

    QLabel* lblPrompt;
    QLabel* lblUnits;
    QLabel* Label4;
    QLineEdit* edtWidth;
    QLabel* lblWidth;
    QLabel* Label5;
    QLineEdit* edtHeight;
    QLabel* lblHeigh;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    void btnOkClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowLogic();

    kvld::TRectangleInputBox FLogic;
};
