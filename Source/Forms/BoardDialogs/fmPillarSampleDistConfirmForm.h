#pragma once
// "询问": whether the pillars to be recognised are rectangular (choice 0) or
// irregular (choice 1), asked before column-detail and pillar plan
// recognition. exec() answers Accepted on "确定" with the choice taken.
#include <QDialog>

#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kvld {
class TImageBoard;
}

class TfrmPillarSampleDistConfirmForm : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPillarSampleDistConfirmForm(QWidget* Parent = nullptr);

    // The label reads the text followed by ":".
    void SetPrompt(const std::string& Text);
    int GetChoice() const { return FChoice; }

    QLabel* lblPrompt;
    QGroupBox* rdgrpKind;
    QRadioButton* rbRectangle;
    QRadioButton* rbAbnormity;
    QPushButton* btnYes;
    QPushButton* btnNo;

private:
    void btnYesClick();

    int FChoice = 0;
};

namespace kvld {
// The board asks the pillar kind in this form, over the board's window:
// true for "异形", false for "矩形", none on "取消".
void InstallPillarSampleDistConfirmForm(QWidget* Parent, const std::shared_ptr<TImageBoard>& Board);
} // namespace kvld
