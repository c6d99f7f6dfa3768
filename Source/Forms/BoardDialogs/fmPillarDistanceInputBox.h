#pragma once
// "通用输入框": asks for a length, evaluating what is typed as an arithmetic
// expression and showing its value as it is typed. "确定" closes only for a
// value from 25 to 50000; the caller reads the value label after OK.
#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPillarDistanceInputBox : public QDialog {
    Q_OBJECT

public:
    static constexpr double kMinLength = 25;
    static constexpr double kMaxLength = 50000;

    explicit TfrmPillarDistanceInputBox(QWidget* Parent = nullptr);

    // Caption, prompt, units (shown as "(" units ")" when given) and the first text.
    void SetUp(const std::string& Caption, const std::string& Prompt, const std::string& Units,
               const std::string& Initial);
    std::string GetValueText() const;

    QLabel* lblPrompt;
    QLabel* lblUnits;
    QLabel* lblValue;
    QLineEdit* edtText;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void edtTextChange();
    void btnOkClick();
};

namespace kvld {
// The length box of "按墙端布置柱", as the program shows it.
void InstallPillarDistanceDialog();
} // namespace kvld
