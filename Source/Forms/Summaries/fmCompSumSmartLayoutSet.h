#pragma once
// The modal dialog "展示列设置": which summary conditions the civil summary
// list shows as columns of their own, and in which order. The caller fills it
// and, after "确定", takes Chosen().
#include "Forms/Summaries/kvldCompSumSmartLayoutSet.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class TfrmCompSumSmartLayoutSet : public QDialog {
    Q_OBJECT

public:
    explicit TfrmCompSumSmartLayoutSet(QWidget* Parent = nullptr);

    void Fill(const std::vector<std::string>& Available, const std::vector<std::string>& Chosen);
    const std::vector<std::string>& Chosen() const { return FLogic.Chosen(); }

    QListWidget* lsbSrc;
    QListWidget* lsbDest;
    QPushButton* btnSelectAll;
    QPushButton* btnClear;
    QPushButton* btnUp;
    QPushButton* btnDown;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void ShowChosen(int Current);

    kvld::TSmartLayoutChoice FLogic;
};
