/*
 * Mirrors FLogic in three combo boxes and a list of component sets. A pick in a box goes to its
 * FLogic handler, then Show rebuilds all four widgets from the resulting state. The list works the
 * other way: its row is read only when GetSelectedSet is called.
 */
#include "Forms/ComponentSet/fmSysCompSetView.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

TfrmSysCompSetView::TfrmSysCompSetView(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmSysCompSetView");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* boxes = new QHBoxLayout;
    const auto box = [&](const char* Name) {
        auto* made = new QComboBox(this);
        made->setObjectName(Name);
        made->setMaxVisibleItems(20);
        boxes->addWidget(made);
        return made;
    };
    cbbSpec = box("cbbSpec");
    cbbCategory = box("cbbCategory");
    cbbSubClass = box("cbbSubClass");
    layout->addLayout(boxes);
    lbComponent = new QListWidget(this);
    lbComponent->setObjectName("lbComponent");
    layout->addWidget(lbComponent, 1);
    const auto follow = [this](QComboBox* Box, void (kvld::TSysCompSetView::*Changed)(int)) {
        connect(Box, &QComboBox::currentIndexChanged, this, [this, Changed](int Index) {
            // Clearing and refilling a box in Show emits this signal too; without the guard,
            // indexes such as -1 and 0 would reach FLogic as choices and Show would re-enter
            // itself.
            if (FShowing)
                return;
            (FLogic.*Changed)(Index);
            Show();
        });
    };
    follow(cbbSpec, &kvld::TSysCompSetView::SpecChanged);
    follow(cbbCategory, &kvld::TSysCompSetView::CategoryChanged);
    follow(cbbSubClass, &kvld::TSysCompSetView::SubClassChanged);
}

bool TfrmSysCompSetView::Setup(TCaProject* Project, TDigitizerType Type, bool Filter, TCaComponentStore* Store)
{
    // A null Store falls back to the system component store. The widgets are refreshed even when
    // the result is false.
    const bool done = FLogic.Setup(Project, Store ? *Store : kvld::SystemComponentStore(), Type, Filter);
    Show();
    return done;
}

void TfrmSysCompSetView::Show()
{
    FShowing = true;
    const auto fill = [](QComboBox& Box, const kvld::TSysCompSetView::TBox& Source) {
        Box.clear();
        for (const std::string& item : Source.Items)
            Box.addItem(QString::fromStdString(item));
        // Set after the items, because the first addItem to an empty box selects row 0 by itself;
        // -1 leaves nothing selected.
        Box.setCurrentIndex(Source.Index);
    };
    fill(*cbbSpec, FLogic.Spec);
    fill(*cbbCategory, FLogic.Category);
    fill(*cbbSubClass, FLogic.SubClass);
    lbComponent->clear();
    // Rows keep the order of FLogic.Sets, so row 2 is Sets[2] and GetSelectedSet can pass the row
    // as SetIndex.
    for (TCaSysComponentSet* set : FLogic.Sets)
        lbComponent->addItem(QString::fromStdString(set->GetName()));
    FShowing = false;
}

TCaSysComponentSet* TfrmSysCompSetView::GetSelectedSet()
{
    // This is -1 when no row is current.
    FLogic.SetIndex = lbComponent->currentRow();
    return FLogic.GetSelectedSet();
}
