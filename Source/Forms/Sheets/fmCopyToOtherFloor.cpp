/*
 * Lets the user tick target sheets in a three-level tree of root, group and sheet, and hands the
 * ticked ones to the copy logic. PrepareTargets has to run first, since it asks the logic for the
 * groups and builds the tree from them. The sheet pointers travel inside the tree items and are
 * read back when the OK button is clicked.
 */
#include "Forms/Sheets/fmCopyToOtherFloor.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Set on sheet items only; the root and the groups give a null pointer for it, which is how
// CheckedSheets tells them apart.
constexpr int kSheetRole = Qt::UserRole + 1;

QTreeWidgetItem* CheckItem(const std::string& Text)
{
    auto* item = new QTreeWidgetItem(QStringList{QString::fromStdString(Text)});
    // With auto-tristate, ticking a group or the root ticks everything below it, and a partly
    // ticked branch shows as partial.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    // An item without a check state would be drawn without a box.
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

} // namespace

TfrmCopyToOtherFloor::TfrmCopyToOtherFloor(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmCopyToOtherFloor");
    setWindowTitle("复制选定图元到其他图纸");
    resize(320, 420);
    auto* layout = new QVBoxLayout(this);
    lblNote = new QLabel("仅显示已设置比例尺、布置轴网、且关联了楼层的图纸", this);
    lblNote->setWordWrap(true);
    layout->addWidget(lblNote);
    rzchcktrBluePrint = new QTreeWidget(this);
    rzchcktrBluePrint->setObjectName("rzchcktrBluePrint");
    rzchcktrBluePrint->setHeaderHidden(true);
    layout->addWidget(rzchcktrBluePrint, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnCancle = new QPushButton("取消", this);
    btnCancle->setObjectName("btnCancle");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancle);
    layout->addLayout(buttons);
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnCancle, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmCopyToOtherFloor::PrepareTargets(TCaImageMediator* Mediator)
{
    // Cleared before the logic is asked, so a false result leaves an empty tree and no old sheet
    // pointers.
    rzchcktrBluePrint->clear();
    const bool ready = FLogic.PrepareTargets(Mediator);
    if (!ready)
        return false;
    QTreeWidgetItem* root = CheckItem(kvld::TCopyToOtherFloor::kRootText);
    rzchcktrBluePrint->addTopLevelItem(root);
    for (const kvld::TCopyTargetGroup& group : FLogic.GetGroups()) {
        QTreeWidgetItem* type = CheckItem(group.Text);
        root->addChild(type);
        for (TCaBluePrint* sheet : group.Sheets) {
            QTreeWidgetItem* item = CheckItem(sheet->GetName());
            // The item holds a bare pointer and owns nothing, so the sheets must stay alive as
            // long as the tree lists them.
            item->setData(0, kSheetRole, QVariant::fromValue(static_cast<void*>(sheet)));
            type->addChild(item);
        }
    }
    rzchcktrBluePrint->expandAll();
    return true;
}

std::vector<TCaBluePrint*> TfrmCopyToOtherFloor::CheckedSheets() const
{
    std::vector<TCaBluePrint*> sheets;
    // A fully ticked group is visited as well: with two ticked sheets below it the loop meets
    // three items and returns two sheets.
    for (QTreeWidgetItemIterator it(rzchcktrBluePrint, QTreeWidgetItemIterator::Checked); *it; ++it)
        if (auto* sheet = static_cast<TCaBluePrint*>((*it)->data(0, kSheetRole).value<void*>()))
            sheets.push_back(sheet);
    return sheets;
}

void TfrmCopyToOtherFloor::btnOkClick()
{
    // Without a checked sheet the dialog stays open for the choice.
    if (FLogic.Run(CheckedSheets()))
        accept();
}
