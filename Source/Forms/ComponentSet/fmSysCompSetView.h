#pragma once
// The library set list frame: discipline, category and sub-class boxes and the
// list of the system library's sets of that kind, as a wizard embeds it to
// choose a library definition. What it decides lives in kvld::TSysCompSetView.
#include "Forms/ComponentSet/kvldSysCompSetView.h"

#include <QWidget>

class QComboBox;
class QListWidget;

class TfrmSysCompSetView : public QWidget {
public:
    explicit TfrmSysCompSetView(QWidget* Parent = nullptr);

    kvld::TSysCompSetView& Logic() { return FLogic; }
    // Over the system library unless Store is given.
    bool Setup(TCaProject* Project, TDigitizerType Type, bool Filter, TCaComponentStore* Store = nullptr);
    TCaSysComponentSet* GetSelectedSet();

    QComboBox* cbbSpec = nullptr;
    QComboBox* cbbCategory = nullptr;
    QComboBox* cbbSubClass = nullptr;
    QListWidget* lbComponent = nullptr;

private:
    void Show();

    kvld::TSysCompSetView FLogic;
    bool FShowing = false;
};
