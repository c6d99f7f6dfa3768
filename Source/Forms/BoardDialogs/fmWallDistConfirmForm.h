#pragma once
// "询问", asked by wall recognition before it generates walls: whether to
// generate the recognised walls, and as which kind (0 brick walls, 1 concrete
// walls, 2 concrete walls named by their labels). exec() answers the modal
// result (6 "是(&Y)", 7 "否(&N)" or Esc).
#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmWallDistConfirmForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    explicit TfrmWallDistConfirmForm(QWidget* Parent = nullptr);

    // The kind taken on "是(&Y)"; 0 when the form is created.
    std::uint8_t GetWallKind() const { return FWallKind; }
    void reject() override;

    QLabel* Label1;
    QGroupBox* rdgrpWallType;
    QRadioButton* rbBrick;
    QRadioButton* rbConcrete;
    QRadioButton* rbJLQ;
    QPushButton* btnYes;
    QPushButton* btnNO;

private:
    void FormCreate();
    void btnYesClick();

    std::uint8_t FWallKind = 0;
};

namespace kvld {
// Wall recognition asks its question in this form, over the active window.
void InstallWallDistConfirmForm();
} // namespace kvld
