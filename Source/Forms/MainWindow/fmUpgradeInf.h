#pragma once
// The update notice "信息提示": shown when the online-update library reports a
// newer published version; its creators read Status() after creating it.
#include "Forms/MainWindow/kvldUpgradeInf.h"

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmUpgradeInf : public QDialog {
    Q_OBJECT

public:
    // Asks Service (empty: the library of the program folder) with the
    // configuration file program folder + "news.ini".
    explicit TfrmUpgradeInf(QWidget* Parent = nullptr, std::unique_ptr<kvld::IUpdateService> Service = {});

    int Status() const { return FLogic.GetStatus(); }

    QLabel* lbl1;
    QPushButton* btnUpdate;
    QPushButton* btnCancel;

private:
    kvld::TUpgradeInf FLogic;
};
