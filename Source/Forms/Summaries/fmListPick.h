#pragma once
// The frame of the two picking dialogs of the subtotal windows: the offered
// list on the left ("lsbSrc"), the chosen list on the right ("lsbDest"), a
// double click taking an entry over or removing it, "全选", "清除", "上移",
// "下移", and "确定" that closes only when the choice is accepted.
#include "Forms/Summaries/kvldListPick.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

class TfrmListPick : public QDialog {
    Q_OBJECT

public:
    kvld::TListPick& Logic() { return FLogic; }
    // The chosen entries, in order.
    const std::vector<std::string>& Result() const { return FLogic.Chosen; }

    QListWidget* lsbSrc;
    QListWidget* lsbDest;
    QPushButton* btnAddAll;
    QPushButton* btnClear;
    QPushButton* btnUp;
    QPushButton* btnDown;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // AcOK: the refusal is shown and the dialog stays open.
    void AcOK();

protected:
    TfrmListPick(QWidget* Parent, const char* Caption, const char* OfferedLabel, const char* ChosenLabel);
    // Shows the logic's lists; the chosen entry at Selected stays selected.
    void ShowLists(int Selected = -1);
    QLabel* FChosenLabel;

private:
    kvld::TListPick FLogic;
};

// "层次设置": the grouping levels and their order.
class TfrmHiberarchySet : public TfrmListPick {
    Q_OBJECT

public:
    explicit TfrmHiberarchySet(QWidget* Parent = nullptr);
    void SetChoices(const std::vector<std::string>& Available, const std::vector<std::string>& Required);
};

// The grouping dialog as the civil windows ask it: the chosen levels, or
// nothing on cancel.
std::function<std::optional<std::vector<std::string>>(const std::vector<std::string>& Available,
                                                      const std::vector<std::string>& Required)>
HiberarchyDialogOf(QWidget* Parent);

// "展示列设置": the dynamic columns, each result name alone or with "表达式".
class TfrmSmartLayoutSet : public TfrmListPick {
    Q_OBJECT

public:
    explicit TfrmSmartLayoutSet(QWidget* Parent = nullptr);
    void SetChoices(const std::vector<std::string>& ResultNames, const std::vector<std::string>& CurrentColumns);
};
