#pragma once
// "转换钢筋级别符号", the window of "转换符号": the picked rebar description,
// the grade code found in it and the grade it stands for; "转化" translates,
// "结束" closes the window, which ends the command. Shown without being modal.
#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class TCaCADTextTransCommand;

class TfrmCADTextTrans : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCADTextTrans(TCaCADTextTransCommand& Command, QWidget* Parent = nullptr);

    // Shows what the command's input holds.
    void Refresh();

    QLineEdit* edtSteel;
    QLineEdit* edtSteelOld;
    QComboBox* cbbSteelNew;
    QPushButton* btnChange;
    QPushButton* btnCancel;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void edtSteelChange(const QString& Text);
    void edtSteelOldChange(const QString& Text);
    void cbbSteelNewChange(int Index);
    void btnChangeClick();

    TCaCADTextTransCommand& FCommand;
    bool FRefreshing = false;
};

namespace kvld {
// Gives the command its window; called once at start-up.
void InstallCADTextTransView();
} // namespace kvld
