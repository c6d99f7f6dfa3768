/*
 * Shows a steel store as a searchable tree beside the picked figure's type, formula and sketch.
 * Refresh builds the node tree FRoot from the store and the search text, then mirrors it in widget
 * items that hold the addresses of those nodes. Selection changes, by mouse or by code, end in
 * SelectionChanged, which fills the labels and redraws the preview. Because items point into
 * FRoot, the two must be rebuilt together, and a node pointer obtained earlier must not be used
 * after Refresh.
 */
#include "Forms/SteelFigures/fmSelSteelView.h"

#include "BusiModel/SteelShapes/unCaSteelCanvas.h"
#include "BusiModel/SteelShapes/unCaSteelStore.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Graphics/kvldRect.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

// Turns the address stored by AddNodes back into a node. The item does not own the node, so the
// result is valid only until FRoot is next cleared.
const fmSelSteelView::TTreeViewItem* NodeOf(const QTreeWidgetItem* Item)
{
    return Item ? reinterpret_cast<const fmSelSteelView::TTreeViewItem*>(Item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

} // namespace

TfrmSelSteelView::TfrmSelSteelView(QWidget* Parent) : QWidget(Parent)
{
    actSearchWords = new QLineEdit(this);
    lblFormula = new QLabel("无", this);
    lblSteelType = new QLabel("无", this);
    imgExample = new QLabel;
    imgExample->setAlignment(Qt::AlignCenter);
    imgExample->setStyleSheet("background: white");
    // Lets the label shrink with the scroll area. Otherwise the last pixmap would set its minimum
    // size, and a smaller window would get scroll bars instead of a smaller sketch.
    imgExample->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    sbExample = new QScrollArea(this);
    sbExample->setWidget(imgExample);
    sbExample->setWidgetResizable(true);
    sbExample->setMinimumSize(240, 160);
    jvSteelList = new QTreeWidget(this);
    jvSteelList->setHeaderHidden(true);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel("搜索：", this));
    search->addWidget(actSearchWords);
    auto* info = new QGridLayout;
    info->addWidget(new QLabel("钢筋类型：", this), 0, 0);
    info->addWidget(lblSteelType, 0, 1);
    info->addWidget(new QLabel("计算公式：", this), 1, 0);
    info->addWidget(lblFormula, 1, 1);
    info->setColumnStretch(1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(sbExample, 1);
    right->addLayout(info);
    auto* left = new QVBoxLayout;
    left->addLayout(search);
    left->addWidget(jvSteelList, 1);
    auto* all = new QHBoxLayout(this);
    all->addLayout(left, 2);
    all->addLayout(right, 3);

    connect(actSearchWords, &QLineEdit::textChanged, this, [this](const QString& Text) {
        FSearchText = kvld::FromQString(Text.trimmed());
        Refresh();
    });
    connect(jvSteelList, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
}

void TfrmSelSteelView::SetStore(TCaSteelStore* Store)
{
    FStore = Store;
    {
        // Clearing the edit would otherwise emit textChanged and build the tree once more before
        // the Refresh below.
        const QSignalBlocker blocker(actSearchWords);
        actSearchWords->clear();
    }
    FSearchText.clear();
    Refresh();
    if (jvSteelList->topLevelItemCount() > 0)
        jvSteelList->setCurrentItem(jvSteelList->topLevelItem(0));
    DrawPreview();
}

void TfrmSelSteelView::Refresh()
{
    // Signals stay blocked while items and nodes are replaced, so SelectionChanged cannot run on a
    // half-built tree. The items go before FRoot is cleared because they hold addresses of its
    // nodes. The old selection is lost, hence the explicit SelectionChanged at the end; callers
    // that want it back use SelectData.
    const QSignalBlocker blocker(jvSteelList);
    jvSteelList->setUpdatesEnabled(false);
    jvSteelList->clear();
    FRoot.Clear();
    if (FStore)
        kvld::BuildSteelFigureTree(*FStore, FSearchText, FRoot);
    AddNodes(nullptr, FRoot);
    jvSteelList->expandAll();
    jvSteelList->setUpdatesEnabled(true);
    SelectionChanged();
}

// Recurses depth first; a null Parent makes top-level items, and the root itself gets no item. The
// address of each child is stored, so FRoot must not be changed after this without a new Refresh.
void TfrmSelSteelView::AddNodes(QTreeWidgetItem* Parent, const fmSelSteelView::TTreeViewItem& Node)
{
    for (int i = 0; i < Node.GetCount(); ++i) {
        const fmSelSteelView::TTreeViewItem& child = Node.Child(i);
        auto* item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(jvSteelList);
        item->setText(0, kvld::ToQString(child.Name));
        item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&child)));
        AddNodes(item, child);
    }
}

const fmSelSteelView::TTreeViewItem* TfrmSelSteelView::SelectedNode() const
{
    // The last selected in tree order.
    const fmSelSteelView::TTreeViewItem* last = nullptr;
    for (QTreeWidgetItemIterator it(jvSteelList, QTreeWidgetItemIterator::Selected); *it; ++it)
        last = NodeOf(*it);
    return last;
}

TObject* TfrmSelSteelView::SelectedData() const
{
    const fmSelSteelView::TTreeViewItem* node = SelectedNode();
    return node ? node->Data : nullptr;
}

std::uint8_t TfrmSelSteelView::SelectedKind() const
{
    const fmSelSteelView::TTreeViewItem* node = SelectedNode();
    return node ? node->Kind : std::uint8_t{fmSelSteelView::TTreeViewItem::tkNone};
}

// Compares addresses and takes the first match in tree order. It returns false, with the selection
// unchanged, also when the current search leaves that data out of the tree.
bool TfrmSelSteelView::SelectData(const TObject* Data)
{
    for (QTreeWidgetItemIterator it(jvSteelList); *it; ++it)
        if (const fmSelSteelView::TTreeViewItem* node = NodeOf(*it); node && node->Data == Data) {
            jvSteelList->setCurrentItem(*it);
            return true;
        }
    return false;
}

// The tree is not rebuilt here: after true, items and nodes still show the state before the
// deletion, so the caller must call Refresh.
bool TfrmSelSteelView::DeleteSelected()
{
    const fmSelSteelView::TTreeViewItem* node = SelectedNode();
    return FStore && node && kvld::DeleteSteelFigureNode(*FStore, *node);
}

bool TfrmSelSteelView::HasPreview() const { return !imgExample->pixmap().isNull(); }

// The preview image is made to the size of the viewport, so a new size needs a new drawing.
void TfrmSelSteelView::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    DrawPreview();
}

void TfrmSelSteelView::SelectionChanged()
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(SelectedData());
    if (!figure) {
        lblSteelType->setText("无");
        lblFormula->setText("无");
    } else {
        if (figure->GetSteelType() == TCaSysStoreSteel::kStraightBar)
            lblSteelType->setText("直筋");
        else if (figure->GetSteelType() == TCaSysStoreSteel::kHoopBar)
            lblSteelType->setText("箍筋");
        lblFormula->setText(kvld::ToQString(figure->GetFormula()));
    }
    DrawPreview();
}

void TfrmSelSteelView::DrawPreview()
{
    auto* figure = dynamic_cast<TCaSysStoreSteel*>(SelectedData());
    const int w = sbExample->viewport()->width();
    const int h = sbExample->viewport()->height();
    kvld::TBitmap32 bitmap;
    // The order matters: the figure and the viewport size are tested before rendering, and the
    // bitmap's size after it, because the scale below divides by it. Any failure empties the
    // preview, which HasPreview reports.
    if (!figure || w <= 0 || h <= 0 || !figure->GetSteelCanvas()->RenderFitted(bitmap, {0, 0, w, h}) ||
        bitmap.Width() <= 0 || bitmap.Height() <= 0) {
        imgExample->setPixmap({});
        return;
    }
    // The sketch centred, scaled to fit with linear resampling.
    QImage shown(w, h, QImage::Format_ARGB32);
    shown.fill(Qt::white);
    // The smaller ratio keeps the whole sketch visible. A 300 x 100 bitmap in a 240 x 160 viewport
    // gives min(1.6, 0.8) = 0.8, so it is drawn 240 x 80 at (0, 40).
    const double k = std::min(static_cast<double>(h) / bitmap.Height(), static_cast<double>(w) / bitmap.Width());
    const int sw = static_cast<int>(std::trunc(bitmap.Width() * k));
    const int sh = static_cast<int>(std::trunc(bitmap.Height() * k));
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(static_cast<int>(std::trunc((w - k * bitmap.Width()) / 2)),
                            static_cast<int>(std::trunc((h - k * bitmap.Height()) / 2)), sw, sh),
                      bitmap.Image());
    painter.end();
    imgExample->setPixmap(QPixmap::fromImage(shown));
}
