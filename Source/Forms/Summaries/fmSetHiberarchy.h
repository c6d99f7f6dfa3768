#pragma once
// The modal dialog "层次设置": the levels of the component summary tree and
// their order. The caller gives the project's levels with SetLevels and, after
// OK, replaces them with Levels().
#include "Forms/Summaries/kvldSetHiberarchy.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class TfrmSetHiberarchy : public QDialog {
    Q_OBJECT

public:
    explicit TfrmSetHiberarchy(QWidget* Parent = nullptr);

    kvld::TSetHiberarchy& Logic() { return FLogic; }
    void SetLevels(const std::vector<std::string>& Levels);
    const std::vector<std::string>& Levels() const { return FLogic.GetChosen(); }

    QListWidget* ListBox1;
    QListWidget* ListBox2;
    QPushButton* btnSelectAll;
    QPushButton* btnClear;
    QPushButton* btnUp;
    QPushButton* btnDown;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnDefault;

private:
    // Runs Step on the logic with the chosen list's selection and shows the result.
    template <class TStep> void Apply(TStep Step);
    void Refresh();

    kvld::TSetHiberarchy FLogic;
};
