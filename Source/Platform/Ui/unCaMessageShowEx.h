#pragma once
// The owner-bound message dialog: the standard message dialog, tied to an owner
// window that is activated again when the dialog closes, so that a message raised
// from a secondary window leaves that window in front.
#include "Platform/Ui/kvldMessageFormPlan.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;

class TMessageFormEx : public QDialog {
    Q_OBJECT

public:
    explicit TMessageFormEx(QWidget* Owner);

    // Runs the dialog modally and answers the result of the button pressed (mrCancel
    // when it was closed otherwise). Raises kvld::Exception for a form that is
    // visible, disabled or already modal.
    int ShowModal();

    QWidget* OwnerWindow() const { return FOwner; }
    QLabel* MessageLabel() const { return FMessage; }
    QPushButton* Button(kvld::TMsgDlgBtn Kind) const;
    const kvld::TMessageFormPlan& Plan() const { return FPlan; }
    int ModalResult() const { return FModalResult; }
    std::string CopyText() const { return kvld::MessageCopyText(FPlan, FMessageText); }

    friend std::unique_ptr<TMessageFormEx> CreateMessageFormEx(std::string_view, kvld::TMsgDlgType, kvld::TMsgDlgButtons,
                                                               QWidget*, kvld::TMsgDlgBtn);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void done(int Result) override;

private:
    void ButtonClicked(int Result);

    QPointer<QWidget> FOwner;
    QLabel* FMessage = nullptr;
    kvld::TMessageFormPlan FPlan;
    std::string FMessageText;
    int FModalResult = kvld::mrNone;
    bool FInModalLoop = false;
    bool FWasActive = false;
};

// Builds the dialog for the message, its type and buttons; DefaultButton becomes
// the default and focused button when it is one of them.
std::unique_ptr<TMessageFormEx> CreateMessageFormEx(std::string_view Message, kvld::TMsgDlgType DialogType,
                                                    kvld::TMsgDlgButtons Buttons, QWidget* Owner,
                                                    kvld::TMsgDlgBtn DefaultButton);

// Creates the dialog with OK as the default button and answers its modal result.
int ShowMessageFormModal(std::string_view Text, kvld::TMsgDlgType DialogType, kvld::TMsgDlgButtons Buttons, QWidget* Owner);

// The workbench's question: Text in the message dialog under Caption with Yes
// and No, and Cancel when WithCancel; answers mrYes, mrNo or mrCancel (also
// when it was closed otherwise). Every question of the program looks alike.
int AskQuestion(std::string_view Text, std::string_view Caption, bool WithCancel, QWidget* Owner);
