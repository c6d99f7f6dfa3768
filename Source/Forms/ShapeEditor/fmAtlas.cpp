#include "Forms/ShapeEditor/fmAtlas.h"

#include "BusiModel/Params/unCaAtlasStore.h"
#include "Forms/Sheets/fmCADImgViewer.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

using kvld::ToQString;

namespace {
constexpr int kNodeRole = Qt::UserRole;
}

TfrmAtlas::TfrmAtlas(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmAtlas");
    setWindowTitle(ToQString("图集"));
    auto* layout = new QHBoxLayout(this);
    tvAtlas = new QTreeWidget(this);
    tvAtlas->setObjectName("tvAtlas");
    tvAtlas->setHeaderHidden(true);
    Panel1 = new QWidget(this);
    auto* right = new QVBoxLayout(Panel1);
    CADViewer = new TCADViewerFrame(Panel1);
    CADViewer->setObjectName("CADViewer");
    right->addWidget(CADViewer, 1);
    Panel2 = new QWidget(Panel1);
    auto* buttons = new QHBoxLayout(Panel2);
    buttons->addStretch();
    btnOK = new QPushButton(ToQString("确定"), Panel2);
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton(ToQString("取消"), Panel2);
    btnCancel->setObjectName("btnCancel");
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    right->addWidget(Panel2);
    layout->addWidget(tvAtlas);
    layout->addWidget(Panel1, 1);

    // Clicking the preview never leaves entities selected.
    CADViewer->SetOnMouseUp([this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        CADViewer->Selection().Clear();
        CADViewer->Refresh();
    });
    connect(tvAtlas, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { tvAtlasClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        FLogic.Confirm();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TfrmAtlas::LoadForComponent(TCaManualInputComp* Component)
{
    LoadAtlases(Component, &kvld::GetAtlasStore());
}

void TfrmAtlas::LoadAtlases(TCaManualInputComp* Component, const TCaAtlasStore* Store)
{
    tvAtlas->setUpdatesEnabled(false);
    tvAtlas->clear();
    FLogic.LoadAtlases(Component, Store);
    std::vector<QTreeWidgetItem*> items;
    for (std::size_t i = 0; i < FLogic.Nodes().size(); ++i) {
        const kvld::TAtlasChooser::TNode& node = FLogic.Nodes()[i];
        auto* item = node.FParent < 0 ? new QTreeWidgetItem(tvAtlas)
                                      : new QTreeWidgetItem(items.at(static_cast<std::size_t>(node.FParent)));
        item->setText(0, ToQString(node.FText));
        item->setData(0, kNodeRole, static_cast<int>(i));
        items.push_back(item);
    }
    tvAtlas->expandAll();
    tvAtlas->setUpdatesEnabled(true);
}

void TfrmAtlas::tvAtlasClick()
{
    const QTreeWidgetItem* item = tvAtlas->currentItem();
    const std::filesystem::path picture = FLogic.Click(item ? item->data(0, kNodeRole).toInt() : -1);
    if (picture.empty())
        return;
    try {
        CADViewer->LoadDrawing(picture);
    } catch (const std::exception& Error) {
        CADViewer->CloseDrawing();
        kvld::ShowError(Error.what());
    }
}
