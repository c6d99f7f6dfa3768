/*
 * Shows the layers held by a TLayerManager as rows of a tree and passes the user's clicks to it.
 * The logic works on the layers and calls back through two hooks set in the constructor: OnRefresh
 * rebuilds the rows, PickColor opens the colour dialog. InitLayers comes before showing the
 * dialog, and its result tells whether to show it. Row numbers serve as layer indices in both
 * directions, so the rows must stay in the logic's order.
 */
#include "Forms/BoardDialogs/fmLayers.h"

#include "BusiModel/Cad/kvldCadRender.h"
#include "Platform/Graphics/kvldQtColor.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Handed to both palette conversions, so an index turned into a colour and a colour turned back
// into an index are judged against the same foreground.
constexpr kvld::TColor32 kForeground = 0xFF000000;

// A yellow disc stands for a layer switched on, a dull blue one for a layer switched off.
QIcon SwitchIcon(bool On)
{
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(On ? QColor(255, 210, 0) : QColor(90, 90, 160));
    painter.drawEllipse(1, 1, 12, 12);
    return picture;
}

QIcon ColorIcon(std::int32_t PaletteIndex)
{
    QPixmap picture(14, 14);
    picture.fill(kvld::ToQColor(kvld::cad::PaletteColor(PaletteIndex, kForeground)));
    return picture;
}

} // namespace

// One rectangle shared by all instances of the dialog for the life of the program. QRect counts
// both corner points as inside, so the first value is 462 wide and 360 high.
QRect& LayersFormBounds()
{
    static QRect bounds(QPoint(0, 0), QPoint(461, 359));
    return bounds;
}

TfmLayers::TfmLayers(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("fmLayers");
    setWindowTitle("图层特性管理器");
    resize(453, 334);
    lvLayers = new QTreeWidget(this);
    lvLayers->setRootIsDecorated(false);
    lvLayers->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLayers->setHeaderLabels({"名称", "开", "在所有视口冻结", "颜色", "打印"});
    lvLayers->setColumnWidth(0, 150);
    // Hidden columns keep their numbers, so the colour column is still 3 in FillItems and in the
    // click handler.
    lvLayers->setColumnHidden(2, true);
    lvLayers->setColumnHidden(4, true);
    lvLayers->setGeometry(8, 8, 437, 270);
    rdoShow = new QRadioButton("全部显示", this);
    rdoShow->move(8, 290);
    RdoHint = new QRadioButton("全部隐藏", this);
    RdoHint->move(100, 290);
    BtnOK = new QPushButton("确定", this);
    BtnOK->setGeometry(290, 296, 75, 28);
    BtnCancel = new QPushButton("取消", this);
    BtnCancel->setGeometry(370, 296, 75, 28);
    edSearch = new QLineEdit("Search for layer", this);
    edSearch->hide();
    chkVisible = new QCheckBox("全开/全关", this);
    chkVisible->hide();

    FLogic.OnRefresh = [this] { FillItems(); };
    FLogic.PickColor = [this](std::int32_t Current, std::int32_t& Chosen) {
        const QColor color =
            QColorDialog::getColor(kvld::ToQColor(kvld::cad::PaletteColor(Current, kForeground)), this);
        if (!color.isValid())
            return false;
        // The drawing stores palette indices, so the picked colour becomes the nearest entry and
        // may look slightly different afterwards. On cancel the function returns false with Chosen
        // untouched.
        Chosen = kvld::cad::NearestPaletteIndex(color.rgba(), kForeground);
        return true;
    };
    connect(lvLayers, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* Item, int Column) { FLogic.lvLayersDblClick(lvLayers->indexOfTopLevelItem(Item), Column); });
    connect(lvLayers->header(), &QHeaderView::sectionClicked, this, [this](int Column) {
        // The logic receives the header's caption, not its number, so rewording a header label
        // changes what it is given.
        FLogic.lvLayersColumnClick(lvLayers->headerItem()->text(Column).toStdString());
    });
    // clicked reports user actions only; the setChecked call in FillItems therefore does not come
    // back as a command to switch layers.
    connect(rdoShow, &QRadioButton::clicked, this, [this](bool On) { FLogic.rdoShowClick(On); });
    connect(RdoHint, &QRadioButton::clicked, this, [this](bool On) { FLogic.RdoHintClick(On); });
    connect(chkVisible, &QCheckBox::clicked, this, [this](bool On) { FLogic.chkVisibleClick(On); });
    connect(BtnOK, &QPushButton::clicked, this, [this] {
        FLogic.BtnOKClick();
        accept();
    });
    connect(BtnCancel, &QPushButton::clicked, this, [this] {
        FLogic.BtnCancelClick();
        reject();
    });
}

bool TfmLayers::InitLayers(TCaImageProxy* Proxy)
{
    if (!FLogic.InitLayers(Proxy))
        return false;
    setGeometry(LayersFormBounds());
    // Reads the geometry back, since Qt may adjust the requested rectangle, for example to a
    // minimum size.
    LayersFormBounds() = geometry();
    return true;
}

void TfmLayers::FillItems()
{
    // Rebuilds everything from the logic, so the selection and any old item pointers are gone
    // after a refresh.
    lvLayers->clear();
    for (int i = 0; i < FLogic.GetCount(); ++i) {
        const TCaLayersItem* layer = FLogic.GetLayer(i);
        auto* item = new QTreeWidgetItem(lvLayers);
        item->setText(0, QString::fromStdString(layer->GetName()));
        item->setIcon(1, SwitchIcon(layer->GetVisible()));
        item->setIcon(3, ColorIcon(layer->GetColor()));
    }
    chkVisible->setChecked(FLogic.GetAllVisible());
}
