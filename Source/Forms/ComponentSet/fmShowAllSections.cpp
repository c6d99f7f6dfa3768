/*
 * Connects the picture grid and the buttons to FLogic, which holds the shapes and the selection.
 * Grid clicks go into FLogic, and its OnRebuild and OnSelect callbacks bring changes back to the
 * grid. ChooseSectionFromList uses the dialog as a chooser and may answer without showing it.
 */
#include "Forms/ComponentSet/fmShowAllSections.h"

#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Forms/ShapeEditor/fmCustomParameterizeShape.h"
#include "Platform/Ui/VectorIconViewerGrid.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

TfrmShowAllSections::TfrmShowAllSections(QWidget* Parent, TCaParameterizeShapeStore* Store)
    : QDialog(Parent), FLogic(Store)
{
    setObjectName("frmShowAllSections");
    setWindowTitle("参数图列表");
    resize(300, 560);
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    bitBtnDel = new QPushButton("删除", this);
    bitBtnNew = new QPushButton("新增", this);
    toolbar->addWidget(bitBtnDel);
    toolbar->addWidget(bitBtnNew);
    toolbar->addStretch();
    layout->addLayout(toolbar);
    vctrcnvwrgrd1 = new TVectorIconViewerGrid(this);
    vctrcnvwrgrd1->SetColCount(1);
    vctrcnvwrgrd1->SetItemHeight(180);
    vctrcnvwrgrd1->SetStretch(true);
    layout->addWidget(vctrcnvwrgrd1, 1);
    auto* bottom = new QHBoxLayout;
    bitBtnOK = new QPushButton("确定", this);
    bitBtnCancel = new QPushButton("取消", this);
    bottom->addStretch();
    bottom->addWidget(bitBtnOK);
    bottom->addWidget(bitBtnCancel);
    layout->addLayout(bottom);

    // The grid is given the address of FLogic's own picture list, so it has to be told through
    // OnRebuild when that list changes.
    vctrcnvwrgrd1->SetItems(&FLogic.GetPictures());
    vctrcnvwrgrd1->OnDrawCaption = [this](QPainter& Canvas, int Index, const QRect& Cell) {
        Canvas.setPen(Qt::black);
        const QString text = QString::fromStdString(FLogic.CaptionOf(Index));
        Canvas.drawText(Cell.adjusted(5, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    };
    vctrcnvwrgrd1->OnItemClick = [this](int Index) {
        FLogic.PictureClicked(Index);
        UpdateDeleteButton();
    };
    // The index is not used: accepting returns the shape FLogic has selected at that moment.
    vctrcnvwrgrd1->OnItemDblClick = [this](int) { accept(); };
    FLogic.OnRebuild = [this] {
        vctrcnvwrgrd1->Rebuild();
        UpdateDeleteButton();
    };
    FLogic.OnSelect = [this](int Index) {
        vctrcnvwrgrd1->SelectItem(Index);
        UpdateDeleteButton();
    };
    // Runs the polygon editor modally and reports true for an accepted shape, false for a
    // cancelled one. The store is set before OpenForNewShape so that the editor starts out on it.
    FLogic.OpenPolygonEditor = [this](TCaProject* Project, std::string_view Category, std::string_view SubClass) {
        // The editor saves the new shape into the store the list reads.
        TfrmCustomParameterizeShape editor(this);
        editor.Logic().SetShapeStore(&FLogic.GetStore());
        editor.OpenForNewShape(Project, Category, SubClass);
        return editor.exec() == QDialog::Accepted;
    };
    connect(bitBtnDel, &QPushButton::clicked, this, [this] { FLogic.btnDelClick(); });
    connect(bitBtnNew, &QPushButton::clicked, this, [this] { FLogic.btnNewClick(); });
    connect(bitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(bitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdateDeleteButton();
}

TfrmShowAllSections::~TfrmShowAllSections() = default;

void TfrmShowAllSections::UpdateDeleteButton() { bitBtnDel->setEnabled(FLogic.IsDeleteEnabled()); }

namespace kvld {

TSectionChoice ChooseSectionFromList(QWidget* Parent, TCaProject* Project, TCaSysComponentSet* Set)
{
    TfrmShowAllSections list(Parent);
    list.SetSet(Project, Set);
    // A kind without stored shapes has nothing to choose: the set gets none.
    if (list.Logic().GetShapes().empty())
        return {true, nullptr};
    TCaListParameterizeShape* current = list.GetSelectedShape();
    // The fallback is local and does not select anything in the list. It decides whether the list
    // needs showing: a first shape with 0 drawings is returned at once, one with 2 drawings leads
    // to the dialog.
    if (!current)
        current = list.Logic().GetShapes().front();
    if (current && (!current->GetDrawingList() || current->GetDrawingList()->Count() == 0))
        return {true, current};
    // Cancelling gives a default-constructed choice, kept apart from {true, nullptr}, which means
    // accepted without a shape.
    if (list.exec() != QDialog::Accepted)
        return {};
    // Read again after the dialog, because the user may have picked another picture than the one
    // in current.
    return {true, list.GetSelectedShape()};
}

} // namespace kvld
