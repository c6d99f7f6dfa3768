#include "Forms/ShapeEditor/fmComponentPicture.h"

#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unSupportFormats.h"

#include <QAction>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using TKind = kvld::TComponentPicture::TKind;

namespace {

// "Description (*.ext)|*.ext|…" as the file dialog's name filters.
QStringList DialogFilters(const std::string& Filter)
{
    const QStringList parts = QString::fromStdString(Filter).split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    return filters;
}

QFrame* NewPanel(QWidget* Parent, int Side)
{
    auto* panel = new QFrame(Parent);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMinimumSize(Side + 4, Side + 4);
    return panel;
}

QLabel* NewImage(QFrame* Panel, int Side)
{
    auto* image = new QLabel(Panel);
    image->resize(Side, Side);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

} // namespace

TfrmComponentPicture::TfrmComponentPicture(QWidget* Parent) : QFrame(Parent)
{
    pnlPicture = NewPanel(this, 300);
    pnlThumbnail = NewPanel(this, 100);
    pnlIcon = NewPanel(this, 24);
    imgPicture = NewImage(pnlPicture, 300);
    imgThumbnail = NewImage(pnlThumbnail, 100);
    imgIcon = NewImage(pnlIcon, 24);
    lblPicture = new QLabel("图片:", this);
    lblThumbnail = new QLabel("缩略图:", this);
    lblIcon = new QLabel("图标:", this);
    actPicAdd = new QAction("添加图片", this);
    actPicDelete = new QAction("删除图片", this);
    actThumbAdd = new QAction("添加缩略图", this);
    actThumbDelete = new QAction("删除缩略图", this);
    actIconAdd = new QAction("添加图标", this);
    actIconDelete = new QAction("删除图标", this);
    dlgOpenPic = new QFileDialog(this);
    dlgOpenPic->setFileMode(QFileDialog::ExistingFile);
    std::string masks;
    dlgOpenPic->setNameFilters(DialogFilters(
        GetSupportFormatsList().BuildFilter(kvld::TGdipRasterImage::StaticClassInfo(), false, masks)));

    auto* layout = new QGridLayout(this);
    const auto addRow = [&](int Row, QLabel* Label, QFrame* Panel, QAction* Add, QAction* Delete) {
        auto* buttons = new QHBoxLayout;
        for (QAction* action : {Add, Delete}) {
            auto* button = new QToolButton(this);
            button->setDefaultAction(action);
            buttons->addWidget(button);
        }
        buttons->addStretch();
        layout->addWidget(Label, Row * 2, 0);
        layout->addLayout(buttons, Row * 2, 1);
        layout->addWidget(Panel, Row * 2 + 1, 0, 1, 2);
    };
    addRow(0, lblPicture, pnlPicture, actPicAdd, actPicDelete);
    addRow(1, lblThumbnail, pnlThumbnail, actThumbAdd, actThumbDelete);
    addRow(2, lblIcon, pnlIcon, actIconAdd, actIconDelete);

    connect(actPicAdd, &QAction::triggered, this, [this] { PickAndAdd(TKind::ckPicture); });
    connect(actThumbAdd, &QAction::triggered, this, [this] { PickAndAdd(TKind::ckThumbnail); });
    connect(actIconAdd, &QAction::triggered, this, [this] { PickAndAdd(TKind::ckIcon); });
    connect(actPicDelete, &QAction::triggered, this, [this] { DeletePicture(TKind::ckPicture); });
    connect(actThumbDelete, &QAction::triggered, this, [this] { DeletePicture(TKind::ckThumbnail); });
    connect(actIconDelete, &QAction::triggered, this, [this] { DeletePicture(TKind::ckIcon); });
}

QLabel* TfrmComponentPicture::ImageControl(TKind Kind) const
{
    QLabel* const controls[] = {imgPicture, imgThumbnail, imgIcon};
    return controls[Kind];
}

void TfrmComponentPicture::Init(kvld::TComponentPictures* Image, const std::filesystem::path& Path,
                                std::string_view KindName, std::string_view FileName)
{
    if (!Image)
        return;
    FLogic.Init(Image, Path, KindName, FileName);
    ShowBound();
}

void TfrmComponentPicture::Init(TCaComponentImage* Image, const std::filesystem::path& Path, std::string_view KindName,
                                std::string_view FileName)
{
    if (!Image)
        return;
    FLogic.Init(Image, Path, KindName, FileName);
    ShowBound();
}

void TfrmComponentPicture::ShowBound()
{
    CentreControls();
    ShowPictures();
}

void TfrmComponentPicture::EnableButtons(bool Enabled)
{
    for (QAction* action : {actPicAdd, actPicDelete, actThumbAdd, actThumbDelete, actIconAdd, actIconDelete})
        action->setEnabled(Enabled);
}

void TfrmComponentPicture::AddPicture(TKind Kind, const std::filesystem::path& FileName)
{
    FLogic.Add(Kind, FileName);
    ShowPictures();
}

void TfrmComponentPicture::DeletePicture(TKind Kind)
{
    FLogic.Delete(Kind);
    ShowPictures();
}

void TfrmComponentPicture::PickAndAdd(TKind Kind)
{
    if (dlgOpenPic->exec() != QDialog::Accepted || dlgOpenPic->selectedFiles().isEmpty())
        return;
    AddPicture(Kind, std::filesystem::path(dlgOpenPic->selectedFiles().front().toStdString()));
}

void TfrmComponentPicture::ShowPictures()
{
    for (TKind kind : {TKind::ckPicture, TKind::ckThumbnail, TKind::ckIcon}) {
        const kvld::TBitmap32& shown = FLogic.Shown(kind);
        QLabel* control = ImageControl(kind);
        if (shown.Width() > 0 && shown.Height() > 0)
            control->setPixmap(QPixmap::fromImage(shown.Image()));
        else
            control->clear();
    }
}

void TfrmComponentPicture::CentreControls()
{
    for (TKind kind : {TKind::ckPicture, TKind::ckThumbnail, TKind::ckIcon}) {
        QLabel* control = ImageControl(kind);
        const QWidget* panel = control->parentWidget();
        control->move(std::max(0, (panel->width() - control->width()) / 2),
                      std::max(0, (panel->height() - control->height()) / 2));
    }
}

void TfrmComponentPicture::resizeEvent(QResizeEvent* Event)
{
    QFrame::resizeEvent(Event);
    CentreControls();
}
