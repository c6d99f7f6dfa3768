#include "Forms/Settings/fmTypeSetting.h"

#include "Library/Text/kvldTextFunc.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

const kvld::TTypeNode* NodeOf(const QTreeWidgetItem* Item)
{
    return Item ? static_cast<const kvld::TTypeNode*>(Item->data(0, kNodeRole).value<const void*>()) : nullptr;
}

void AddItems(QTreeWidgetItem* Parent, const kvld::TTypeNode& Node)
{
    for (const auto& child : Node.FChildren) {
        auto* item = new QTreeWidgetItem(Parent, {kvld::ToQString(child->FName)});
        item->setData(0, kNodeRole, QVariant::fromValue(static_cast<const void*>(child.get())));
        AddItems(item, *child);
        item->setExpanded(child->GetExpanded());
    }
}

std::vector<std::string> NamePath(const kvld::TTypeNode* Node)
{
    std::vector<std::string> names;
    for (; Node && Node->FParent; Node = Node->FParent)
        names.insert(names.begin(), Node->FName);
    return names;
}

} // namespace

TfrmAddItem::TfrmAddItem(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAddItem");
    setWindowTitle("增加新项");
    setFixedSize(300, 130);
    grpName = new QGroupBox(this);
    grpName->setGeometry(10, 8, 280, 60);
    cbbName = new QComboBox(grpName);
    cbbName->setEditable(true);
    cbbName->setGeometry(12, 24, 256, 22);
    btnOK = new QPushButton("确定", this);
    btnOK->setGeometry(130, 90, 75, 27);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setGeometry(213, 90, 75, 27);
    connect(btnOK, &QPushButton::clicked, this, [this] {
        if (FLogic.btnOKClick(cbbName->currentText().toStdString())) {
            accept();
            return;
        }
        cbbName->setFocus();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAddItem::Setup(std::vector<std::string> Suggestions, std::string_view KindText,
                        std::vector<std::string> Existing, std::string_view Caption)
{
    FLogic.Setup(std::move(Suggestions), KindText, std::move(Existing), Caption);
    setWindowTitle(kvld::ToQString(FLogic.GetCaption()));
    grpName->setTitle(kvld::ToQString(FLogic.GetKindText()));
    cbbName->clear();
    for (const std::string& name : FLogic.GetSuggestions())
        cbbName->addItem(kvld::ToQString(name));
    cbbName->setCurrentText({});
}

std::string TfrmAddItem::Name() const
{
    const std::string text = cbbName->currentText().toStdString();
    return std::string(TrimText(text));
}

TfrmTypeSetting::TfrmTypeSetting(QWidget* Parent, TAskName AskName) : QDialog(Parent), FAskName(std::move(AskName))
{
    if (!FAskName)
        FAskName = [this](const kvld::TTypeSetting::TAddRequest& Request) -> std::optional<std::string> {
            TfrmAddItem dialog(this);
            dialog.Setup(Request.FSuggestions, Request.FKind, Request.FExisting, Request.FCaption);
            if (dialog.exec() != QDialog::Accepted)
                return std::nullopt;
            return dialog.Name();
        };
    setObjectName("frmTypeSetting");
    setWindowTitle("专业类别设置");
    resize(420, 480);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    btnAddItem = new QPushButton("新增项", this);
    btnAddChild = new QPushButton("新增子项", this);
    btnDelete = new QPushButton("删除", this);
    btnEdit = new QPushButton("编辑", this);
    btnEdit->setEnabled(false);
    for (QPushButton* button : {btnAddItem, btnAddChild, btnDelete, btnEdit})
        buttons->addWidget(button);
    buttons->addStretch();
    tvTypes = new QTreeWidget(this);
    tvTypes->setHeaderLabels({"名称"});
    tvTypes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    btnClose = new QPushButton("关闭", this);
    layout->addLayout(buttons);
    layout->addWidget(tvTypes);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnAddItem, &QPushButton::clicked, this, [this] { actAddItemExecute(); });
    connect(btnAddChild, &QPushButton::clicked, this, [this] { actAddChildExecute(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { actDeleteExecute(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(tvTypes, &QTreeWidget::currentItemChanged, this, [this] { UpdateActions(); });
    // Expanding in the grid expands the kind it stands for.
    connect(tvTypes, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* Item) {
        if (auto* node = const_cast<kvld::TTypeNode*>(NodeOf(Item)))
            node->Expand();
    });
    connect(tvTypes, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* Item) {
        if (auto* node = const_cast<kvld::TTypeNode*>(NodeOf(Item)))
            node->Collapse();
    });
    UpdateActions();
}

bool TfrmTypeSetting::SetProject(TCaProject* Project)
{
    const bool bound = FLogic.SetProject(Project);
    Refresh();
    return bound;
}

const kvld::TTypeNode* TfrmTypeSetting::CurrentNode() const { return NodeOf(tvTypes->currentItem()); }

void TfrmTypeSetting::Refresh()
{
    const std::vector<std::string> current = NamePath(CurrentNode());
    const bool hadCurrent = tvTypes->currentItem() != nullptr;
    QSignalBlocker blocker(tvTypes);
    tvTypes->clear();
    const kvld::TTypeNode& root = FLogic.GetRoot();
    auto* rootItem = new QTreeWidgetItem(tvTypes, {kvld::ToQString(root.FName)});
    rootItem->setData(0, kNodeRole, QVariant::fromValue(static_cast<const void*>(&root)));
    AddItems(rootItem, root);
    rootItem->setExpanded(true);
    // The current row stays on the same kind, else on its nearest ancestor.
    QTreeWidgetItem* select = rootItem;
    if (hadCurrent)
        for (const std::string& name : current) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < select->childCount() && !next; ++i)
                if (select->child(i)->text(0).toStdString() == name)
                    next = select->child(i);
            if (!next)
                break;
            select = next;
        }
    tvTypes->setCurrentItem(select);
    blocker.unblock();
    UpdateActions();
}

void TfrmTypeSetting::UpdateActions()
{
    const kvld::TTypeNode* current = CurrentNode();
    btnAddItem->setEnabled(kvld::TTypeSetting::CanAddItem(current));
    btnAddChild->setEnabled(kvld::TTypeSetting::CanAddChild(current));
    btnDelete->setEnabled(kvld::TTypeSetting::CanDelete(current));
}

void TfrmTypeSetting::Add(bool AsChild)
{
    const auto request = FLogic.PrepareAdd(CurrentNode(), AsChild);
    if (!request)
        return;
    if (const auto name = FAskName(*request)) {
        FLogic.CommitAdd(*request, *name);
        Refresh();
    }
}

void TfrmTypeSetting::actAddItemExecute() { Add(false); }

void TfrmTypeSetting::actAddChildExecute() { Add(true); }

void TfrmTypeSetting::actDeleteExecute()
{
    std::vector<const kvld::TTypeNode*> selected;
    for (const QTreeWidgetItem* item : tvTypes->selectedItems())
        selected.push_back(NodeOf(item));
    if (FLogic.Delete(CurrentNode(), selected))
        Refresh();
}
