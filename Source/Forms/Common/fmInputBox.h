#pragma once
// The general input box "通用输入框": a caption, a prompt, an optional unit
// beside the box, one line of text checked by its kind on OK. A refused entry shows its
// message and keeps the dialog open with the text selected.
#include "BusiModel/Commands/Framework/kvldNumberBoxAsk.h"
#include "Forms/Common/kvldInputBox.h"

#include <QDialog>

#include <string>
#include <string_view>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmInputBox : public QDialog {
    Q_OBJECT

public:
    explicit TfrmInputBox(QWidget* Parent = nullptr);

    kvld::TInputBox& Logic() { return FLogic; }
    // The unit label shows the unit in parentheses, and only when one is given.
    void Setup(std::string_view Caption, std::string_view Prompt, const char* Unit, std::string_view Text);
    double Value() const { return FValue; }
    // The accepted text, trimmed.
    const std::string& Text() const { return FText; }

    QLabel* lblPrompt;
    QLineEdit* edtText;
    QLabel* lblUnit;
    // Part of the form but never shown and never read.
    QLabel* lblDecimal;
    QSpinBox* seDecimal;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void OKClicked();

    kvld::TInputBox FLogic;
    double FValue = 0;
    std::string FText;
};

namespace kvld {

// The radius entry of the round wall placement, through the input box.
void InstallWallRadiusDialog();

// The number a command asks, in the input box over Parent: accepted above
// Ask.Above (open) and up to Ask.AtMost; true on OK with the typed text.
bool AskNumberInInputBox(QWidget* Parent, const TNumberBoxAsk& Ask, std::string& Text);

} // namespace kvld
