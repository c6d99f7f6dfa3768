#include "Forms/Common/fmChooseHoopSteel.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Ui/VectorIconViewerGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using kvld::TChooseHoopSteel;

TFrmChooseHoopSteel::TFrmChooseHoopSteel(QWidget* Parent, TCaHoopSteelLimbsDBReader* Reader)
    : QDialog(Parent), FLogic(Reader), FShapeSteelList(kvld::MakeObject<TCaParamShapeSteelList>())
{
    setObjectName("FrmChooseHoopSteel");
    setWindowTitle("选择箍筋");
    resize(640, 520);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* sides = new QGroupBox("箍筋选择", this);
    auto* sidesBox = new QHBoxLayout(sides);
    rbB = new QRadioButton("B边", sides);
    rbB->setObjectName("rbB");
    rbB->setChecked(true);
    rbH = new QRadioButton("H边", sides);
    rbH->setObjectName("rbH");
    sidesBox->addWidget(rbB);
    sidesBox->addWidget(rbH);
    left->addWidget(sides);
    auto* limbs = new QGroupBox("肢数", this);
    auto* limbsBox = new QHBoxLayout(limbs);
    cbbLimbs = new QComboBox(limbs);
    cbbLimbs->setObjectName("cbbLimbs");
    for (const std::string& count : TChooseHoopSteel::LimbCounts())
        cbbLimbs->addItem(QString::fromStdString(count));
    limbsBox->addWidget(cbbLimbs);
    left->addWidget(limbs);
    Image = new QLabel(this);
    Image->setObjectName("Image");
    Image->setMinimumSize(240, 240);
    // The picture follows the view's size, never the other way round.
    Image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Image->setAlignment(Qt::AlignCenter);
    left->addWidget(Image, 1);
    auto* buttons = new QHBoxLayout;
    btnOk = new QPushButton("确定", this);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnCancel = new QPushButton("取消", this);
    btnCancel->setObjectName("btnCancel");
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    left->addLayout(buttons);
    layout->addLayout(left, 1);
    auto* pictures = new QGroupBox("箍筋图", this);
    auto* picturesBox = new QVBoxLayout(pictures);
    tvivg1 = new TVectorIconViewerGrid(pictures);
    tvivg1->setObjectName("tvivg1");
    tvivg1->SetColCount(2);
    tvivg1->SetItemHeight(150);
    tvivg1->SetStretch(true);
    picturesBox->addWidget(tvivg1);
    layout->addWidget(pictures, 1);

    tvivg1->SetItems(&FLogic.Pictures());
    tvivg1->OnItemClick = [this](int Index) {
        FLogic.Click(Index);
        ShowPreview();
    };
    connect(rbB, &QRadioButton::pressed, this, [this] { ShowSide(TChooseHoopSteel::sdB); });
    connect(rbH, &QRadioButton::pressed, this, [this] { ShowSide(TChooseHoopSteel::sdH); });
    connect(cbbLimbs, &QComboBox::activated, this, [this](int Index) {
        FLogic.ChooseCount(cbbLimbs->itemText(Index).toStdString());
        ShowPictures();
        ShowPreview();
        setWindowTitle(QString::fromStdString(FLogic.Caption()));
    });
    connect(btnOk, &QPushButton::clicked, this, [this] {
        FLogic.Confirm();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmChooseHoopSteel::~TFrmChooseHoopSteel() { tvivg1->SetItems(nullptr); }

void TFrmChooseHoopSteel::InitChoice(std::string_view Limbs, int BNumber, int HNumber)
{
    FLogic.InitChoice(Limbs, BNumber, HNumber);
    rbB->setChecked(true);
    cbbLimbs->setCurrentText(QString::fromStdString(FLogic.Count(TChooseHoopSteel::sdB)));
    ShowPictures();
    ShowPreview();
    setWindowTitle(QString::fromStdString(FLogic.Caption()));
}

void TFrmChooseHoopSteel::ShowSide(TChooseHoopSteel::TSide Side)
{
    cbbLimbs->setCurrentText(QString::fromStdString(FLogic.Count(Side)));
    FLogic.ShowSide(Side);
    ShowPictures();
    ShowPreview();
}

void TFrmChooseHoopSteel::ShowPictures()
{
    tvivg1->SetItems(&FLogic.Pictures());
    tvivg1->Rebuild();
    tvivg1->SelectItem(FLogic.SelectedPosition());
}

void TFrmChooseHoopSteel::ShowPreview()
{
    const kvld::TBitmap32* picture = FLogic.Combination();
    const QSize view = Image->contentsRect().size();
    if (!picture || view.isEmpty()) {
        Image->clear();
        return;
    }
    QImage canvas(view, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    const auto at = TChooseHoopSteel::PreviewRect(view.width(), view.height(), picture->Width(), picture->Height());
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(at.Left, at.Top, at.Width, at.Height), picture->Image());
    painter.end();
    Image->setPixmap(QPixmap::fromImage(canvas));
}

void TFrmChooseHoopSteel::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    ShowPreview();
}
