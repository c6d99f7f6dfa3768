#pragma once
// The round opening's radius box "通用输入框": the typed expression with its
// evaluated value beside it. The checks are the logic's.
#include "Forms/Placement/kvldRoundInputBox.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmRoundInputBox : public QDialog {
    Q_OBJECT

public:
    explicit TfrmRoundInputBox(QWidget* Parent = nullptr);

    kvld::TRoundInputBox& Logic() { return FLogic; }
    void Prepare(const std::string& Caption, const std::string& Prompt, const std::string& Units,
                 const std::string& Text);

    QLabel* lblPrompt;
    QLabel* lblUnits;
    QLineEdit* edtText;
    QLabel* Label1;
    QPushButton* btnOk;
    QPushButton* btn1;

    void btnOkClick();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The widgets show the logic's texts.
    void ShowLogic();

    kvld::TRoundInputBox FLogic;
};
