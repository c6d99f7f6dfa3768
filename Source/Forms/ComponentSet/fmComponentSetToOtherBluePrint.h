#pragma once
// The dialog "复制构件类到其他图纸": the current floor's definitions and the
// other sheets as check trees. What it decides lives in
// kvld::TComponentSetToOtherBluePrint; a name conflict asks through
// TFrmCopyCompSetToOherBPQuery.
#include "Forms/ComponentSet/kvldComponentSetToOtherBluePrint.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;

class TFrmComponentSetToOtherBluePrint : public QDialog {
    Q_OBJECT

public:
    explicit TFrmComponentSetToOtherBluePrint(QWidget* Parent = nullptr);

    kvld::TComponentSetToOtherBluePrint& Logic() { return FLogic; }
    void Setup(TCaProject* Project, const unCaCompSetPageView::TCaBasePageViewItem* Row);

    QTreeWidget& tvCompSets() { return *FSets; }
    QTreeWidget& tvBluePrints() { return *FSheets; }
    QPushButton& btnOK() { return *FOK; }

private:
    kvld::TComponentSetToOtherBluePrint FLogic;
    QTreeWidget* FSets;
    QTreeWidget* FSheets;
    QPushButton* FOK;
};
