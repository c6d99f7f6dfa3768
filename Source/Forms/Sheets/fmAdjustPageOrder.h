#pragma once
// The dialog "调整图纸顺序" that the drawing lists show: its list stays empty
// and its ordering buttons do nothing; only "取消" closes it.
#include <QDialog>

class QListWidget;
class QPushButton;

class TfrmAdjustPageOrder : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAdjustPageOrder(QWidget* Parent = nullptr);

    QListWidget* PageList;
    QPushButton* UpBtn;
    QPushButton* DownBtn;
    QPushButton* MoveTop;
    QPushButton* MoveBottom;
    QPushButton* btnSort;
    QPushButton* btnOk;
    QPushButton* btnCancel;
};
