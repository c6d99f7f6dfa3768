/*
 * Shows the floor's definitions and the other sheets as two check trees and leaves the copying to
 * FLogic. Setup must run first, since it gives FLogic its project and fills both trees from it. On
 * OK the ticks travel from the trees back into FLogic, which then executes and may call
 * AskDuplicate on the way.
 */
#include "Forms/ComponentSet/fmComponentSetToOtherBluePrint.h"

#include "Forms/ComponentSet/fmCopyCompSetToOherBPQuery.h"
#include "Forms/ComponentSet/kvldCheckTreeItems.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* NewTree(QWidget* Parent, const char* Caption)
{
    auto* tree = new QTreeWidget(Parent);
    tree->setHeaderLabel(QString::fromUtf8(Caption));
    return tree;
}

} // namespace

TFrmComponentSetToOtherBluePrint::TFrmComponentSetToOtherBluePrint(QWidget* Parent)
    : QDialog(Parent), FSets(NewTree(this, "构件类列表")), FSheets(NewTree(this, "图纸列表")),
      FOK(new QPushButton("确定", this))
{
    setObjectName("FrmComponentSetToOtherBluePrint");
    setWindowTitle("复制构件类到其他图纸");
    auto* splitter = new QSplitter(this);
    splitter->addWidget(FSets);
    splitter->addWidget(FSheets);
    auto* cancel = new QPushButton("取消", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FOK);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FOK, &QPushButton::clicked, this, [this] {
        // The ticks must be taken over from both trees before Execute, which works on FLogic's own
        // items and not on the widgets. If Execute returns false the dialog stays open with its
        // ticks.
        for (QTreeWidget* tree : {FSets, FSheets})
            kvld::TakeCheckTreeChecks(tree->topLevelItem(0));
        if (FLogic.Execute())
            accept();
    });
    FLogic.AskDuplicate = [this](const std::string& SheetName, const std::string& SetName,
                                 kvld::TComponentSetToOtherBluePrint::TChoice Choice,
                                 bool Remember) -> std::optional<kvld::TComponentSetToOtherBluePrint::TAnswer> {
        TFrmCopyCompSetToOherBPQuery query(this);
        query.Setup(SheetName, SetName, Choice, Remember);
        // An empty optional means the question was cancelled, which differs from any choice the
        // user can confirm.
        if (query.exec() != QDialog::Accepted)
            return std::nullopt;
        return kvld::TComponentSetToOtherBluePrint::TAnswer{query.GetChoice(), query.GetRemember()};
    };
}

void TFrmComponentSetToOtherBluePrint::Setup(TCaProject* Project, const unCaCompSetPageView::TCaBasePageViewItem* Row)
{
    // FLogic comes first because both trees are built from its items. Clearing them lets Setup run
    // again without doubling the roots.
    FLogic.Setup(Project, Row);
    FSets->clear();
    FSheets->clear();
    kvld::AddCheckTreeItem(nullptr, FSets, FLogic.Definitions());
    kvld::AddCheckTreeItem(nullptr, FSheets, FLogic.BluePrints());
    FSets->expandAll();
    FSheets->expandAll();
    FOK->setEnabled(FLogic.CanConfirm());
}
