#include "Forms/Properties/fmSelNoteComp.h"

#include "Forms/Properties/unCaNotePartsTreeView.h"

#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 18;
constexpr int kBoxSize = 16;

// Draws a row of the chooser: its expander box (open or closed while it has
// rows under it) and its name, "&" and all.
class TNotePartsDelegate : public QStyledItemDelegate {
public:
    explicit TNotePartsDelegate(TfrmSelNoteComp& Dialog) : QStyledItemDelegate(&Dialog), FDialog(Dialog) {}

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const bool hot = Option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
        Painter->fillRect(Option.rect, Option.palette.color(hot ? QPalette::Highlight : QPalette::Base));
        const TCaNotePartsBaseViewItem* row = FDialog.RowAt(Index.row());
        if (!row)
            return;
        const QRect box(Option.rect.left() + TfrmSelNoteComp::ExpanderLeft(row->Level), Option.rect.top(), kBoxSize,
                        kBoxSize);
        if (row->GetCount() > 0) {
            const QRect square = box.adjusted(4, 4, -4, -4);
            Painter->setPen(Option.palette.color(QPalette::Mid));
            Painter->drawRect(square);
            Painter->setPen(Option.palette.color(QPalette::Text));
            const int midY = square.center().y();
            Painter->drawLine(square.left() + 2, midY, square.right() - 2, midY);
            if (!row->GetExpanded())
                Painter->drawLine(square.center().x(), square.top() + 2, square.center().x(), square.bottom() - 2);
        }
        const QRect text(box.right() + 2, Option.rect.top(), Option.rect.right() - 18 - box.right() - 2,
                         Option.rect.height());
        Painter->setFont(Option.font);
        Painter->setPen(Option.palette.color(hot ? QPalette::HighlightedText : QPalette::Text));
        Painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::fromStdString(row->Name));
    }
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        return {QStyledItemDelegate::sizeHint(Option, Index).width(), kRowHeight};
    }

private:
    TfrmSelNoteComp& FDialog;
};

} // namespace

TfrmSelNoteComp::TfrmSelNoteComp(QWidget* Parent) : QDialog(Parent), FView(std::make_unique<TCaNotePartsTreeView>())
{
    setObjectName("frmSelNoteComp");
    setWindowTitle(QString::fromUtf8("选择便签构件"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FView->OnFilterRow = [this](TObject* Row, bool& Accept) { Accept = FilterRow(Row); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* specs = new QGroupBox(this);
    specs->setObjectName("rgSpec");
    auto* grid = new QGridLayout(specs);
    rbBuilding = new QRadioButton(QString::fromUtf8("建筑工程"), specs);
    rbBuilding->setObjectName("rbBuilding");
    rbDecoration = new QRadioButton(QString::fromUtf8("装饰装修"), specs);
    rbDecoration->setObjectName("rbDecoration");
    grid->addWidget(rbBuilding, 0, 0);
    grid->addWidget(rbDecoration, 0, 1);
    grid->setColumnStretch(2, 1);
    auto* group = new QButtonGroup(specs);
    group->addButton(rbBuilding);
    group->addButton(rbDecoration);
    rbBuilding->setChecked(true);
    layout->addWidget(specs);
    lst1 = new QListWidget(this);
    lst1->setObjectName("lst1");
    lst1->setFrameShape(QFrame::NoFrame);
    lst1->setUniformItemSizes(true);
    QFont font(QString::fromUtf8("宋体"));
    font.setPixelSize(12);
    lst1->setFont(font);
    lst1->setItemDelegate(new TNotePartsDelegate(*this));
    lst1->viewport()->installEventFilter(this);
    layout->addWidget(lst1, 1);
    auto* band = new QWidget(this);
    band->setFixedHeight(41);
    auto* buttons = new QHBoxLayout(band);
    buttons->addStretch();
    btnOk = new QPushButton(QString::fromUtf8("确定"), band);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton(QString::fromUtf8("取消"), band);
    btnCancel->setObjectName("btnCancel");
    for (QPushButton* button : {btnOk, btnCancel}) {
        button->setFixedSize(75, 25);
        buttons->addWidget(button);
    }
    layout->addWidget(band);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(group, &QButtonGroup::buttonClicked, this, [this] {
        FView->CollapseCategories = false;
        FillList(true);
    });
    // The size stays as set: moving the dialog never resizes it.
    resize(262, 380);
}

TfrmSelNoteComp::~TfrmSelNoteComp() { FView->SetOwnerObject(nullptr); }

void TfrmSelNoteComp::LoadStore() { LoadStore(&kvld::NoteComponentStore()); }

void TfrmSelNoteComp::LoadStore(TCaNoteComponentStore* Store)
{
    FStore = Store;
    if (!FStore)
        return;
    FView->CollapseCategories = true;
    FillList(true);
    btnOk->setEnabled(false);
}

bool TfrmSelNoteComp::FilterRow(TObject* Row) const
{
    auto* row = dynamic_cast<TCaNotePartsBaseViewItem*>(Row);
    if (!row || row->Name == "其它" || row->Name == "建筑工程" || row->Name == "装饰装修工程")
        return false;
    return (rbBuilding->isChecked() && row->Spec == "建筑工程") ||
           (rbDecoration->isChecked() && row->Spec == "装饰装修工程");
}

TCaNotePartsBaseViewItem* TfrmSelNoteComp::RowAt(int Index) const
{
    return dynamic_cast<TCaNotePartsBaseViewItem*>(FView->GetRowObject(Index));
}

void TfrmSelNoteComp::FillList(bool Rebuild)
{
    if (!Rebuild) {
        lst1->viewport()->update();
        return;
    }
    FView->SetOwnerObject(FStore);
    FView->DataBind();
    lst1->setUpdatesEnabled(false);
    lst1->clear();
    for (int i = 0; i < FView->GetRowCount(); ++i)
        lst1->addItem(QString::fromStdString(RowAt(i)->Name));
    lst1->setUpdatesEnabled(true);
}

void TfrmSelNoteComp::HandleClick(int Index, int X)
{
    TCaNotePartsBaseViewItem* row = RowAt(Index);
    if (!row) {
        FView->CollapseCategories = false;
        FillList(false);
        return;
    }
    const int left = ExpanderLeft(row->Level);
    if (row->GetCount() > 0 && X > left && X < left + kBoxSize) {
        if (row->GetExpanded())
            row->Collapse();
        else
            row->Expand();
        FSelected = nullptr;
        btnOk->setEnabled(false);
        FView->CollapseCategories = false;
        FillList(true);
        lst1->setCurrentRow(Index);
        return;
    }
    FSelected = row->GetComponent();
    btnOk->setEnabled(FSelected != nullptr);
    FView->CollapseCategories = false;
    FillList(false);
}

bool TfrmSelNoteComp::eventFilter(QObject* Watched, QEvent* Event)
{
    const QEvent::Type type = Event->type();
    if (Watched != lst1->viewport() ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease))
        return QDialog::eventFilter(Watched, Event);
    auto* mouse = static_cast<QMouseEvent*>(Event);
    if (mouse->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonRelease) {
        FPressed = false;
        return true;
    }
    // The second press of a double click may come as a press followed by the
    // double click, or as the double click alone: it is handled once.
    const bool secondPressHandled = type == QEvent::MouseButtonDblClick && FPressed;
    FPressed = type == QEvent::MouseButtonPress;
    const QPoint at = mouse->position().toPoint();
    const QModelIndex index = lst1->indexAt(at);
    if (!secondPressHandled) {
        if (index.isValid())
            lst1->setCurrentRow(index.row());
        HandleClick(index.isValid() ? index.row() : -1, at.x());
    }
    if (type == QEvent::MouseButtonDblClick && FSelected)
        accept();
    return true;
}
