/*
 * Builds a panel that shows the one selected component instance in a small grid above the embedded
 * deduction-list frame. The selection flows from SelectedInstances through Refresh into the
 * component view of FLogic, and the row picked there goes through ShowComponentRow to the frame.
 * The grid holds no texts itself: the provider asks FLogic for them cell by cell. FLogic reaches
 * back into the widget through two hooks, and the destructor undoes these and the provider links
 * before the members go away.
 */
#include "Forms/Summaries/fmPrjQuantity.h"

#include "BusiModel/Components/unCaComponent.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Summaries/fmDeductionListFrame.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Graphics/kvldQtColor.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct TComponentColumn {
    const char* FField;
    const char* FTitle;
    int FWidth;
};

// The field name is the key that ties a grid column to its provider field and that later reaches
// ComponentText, so it has to match what FLogic answers to. The order here is the order of the
// columns on screen.
const TComponentColumn kComponentColumns[] = {
    {"Index", "序号", 36}, {"Name", "构件名称", 120}, {"Code", "构件编号", 90},
    {"Floor", "楼层", 80}, {"Location", "部位", 160}, {"Notes", "备注", 120},
};

// The colour of the title and of the frame's panels: red 255, green 214, blue 163.
constexpr kvld::TColor kTitleColor = 10737407;

void PaintPanel(QWidget& Panel)
{
    // A plain child widget does not paint its own background by default, so the palette colour
    // would stay unseen without this.
    Panel.setAutoFillBackground(true);
    QPalette palette = Panel.palette();
    // The value packs red in the lowest byte: 163 * 65536 + 214 * 256 + 255 = 10737407.
    palette.setColor(QPalette::Window, kvld::WinColorToQColor(kTitleColor));
    Panel.setPalette(palette);
}

// The toggle's images: 5 while the component panel shows, 4 while hidden.
constexpr int kPanelShownImage = 5;
constexpr int kPanelHiddenImage = 4;

} // namespace

TfrmPrjQuantity::TfrmPrjQuantity(QWidget* Parent) : QWidget(Parent), FProvider(std::make_unique<TThunderDataProvider>())
{
    setObjectName("frmPrjQuantity");
    setWindowTitle("构件图元工程量计算");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    FTitle = new QWidget(this);
    FTitle->setObjectName("pnlCompTitle");
    auto* title = new QHBoxLayout(FTitle);
    title->setContentsMargins(4, 2, 4, 2);
    title->addWidget(new QLabel("构件基本信息", FTitle));
    title->addStretch();
    FToggle = new QToolButton(FTitle);
    FToggle->setObjectName("RzToolButton2");
    FToggle->setText("显示/隐藏");
    FToggle->setProperty("ImageIndex", kPanelHiddenImage);
    title->addWidget(FToggle);
    layout->addWidget(FTitle);

    FComponentPanel = new QWidget(this);
    FComponentPanel->setObjectName("pnlComponent");
    auto* panel = new QVBoxLayout(FComponentPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    FComponentGrid = new TThunderGrid(FComponentPanel);
    FComponentGrid->setObjectName("thgComponent");
    panel->addWidget(FComponentGrid);
    // Hidden explicitly to match the toggle's first image, and so that the first click on the
    // toggle shows it.
    FComponentPanel->hide();
    layout->addWidget(FComponentPanel);

    FPages = new QTabWidget(this);
    FPages->setObjectName("pgc1");
    FPages->tabBar()->hide();
    FDeductionPage = new QWidget(FPages);
    FDeductionPage->setObjectName("tsDeduction");
    auto* page = new QVBoxLayout(FDeductionPage);
    page->setContentsMargins(0, 0, 0, 0);
    FFrame = new TfrmDeductionListFrame(FDeductionPage);
    page->addWidget(FFrame);
    FPages->addTab(FDeductionPage, "tsDeduction");
    layout->addWidget(FPages, 1);
    for (QWidget* panel : {FTitle, &FFrame->Panel5(), &FFrame->Panel3()})
        PaintPanel(*panel);

    for (const TComponentColumn& c : kComponentColumns) {
        TThunderColumn* column = FComponentGrid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
        column->SetReadOnly(true);
        TThunderProvField* field = FProvider->AddField();
        field->SetFieldName(c.FField);
        field->SetPropName(c.FField);
    }
    // HRValue becomes 0 only when FLogic supplied the text; otherwise it keeps the value it came
    // in with.
    FProvider->OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                          std::string& Value, int& HRValue) {
        if (FLogic.ComponentText(ARow, FieldName, Value))
            HRValue = 0;
    };
    // View, provider and grid hold pointers to each other from here on; the destructor has to cut
    // the same links.
    FProvider->SetDataView(&FLogic.ComponentView());
    FLogic.ComponentView().SetDataProvider(FProvider.get());
    FComponentGrid->SetDataProvider(FProvider.get());
    FProvider->SetComponentView(FComponentGrid);
    FComponentGrid->OnSelectCell = [this](TThunderGrid* Grid, int, int ARow, bool&) {
        ShowComponentRow(Grid->GridRowToDataRow(ARow));
    };
    FComponentGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    connect(FToggle, &QToolButton::clicked, this, [this] { ToggleComponentPanel(); });

    FLogic.IsShown = [this] { return IsShownInDock(); };
    FLogic.Refresh = [this] { Refresh(); };
}

TfrmPrjQuantity::~TfrmPrjQuantity()
{
    // The grid is a child widget, deleted by the QWidget base after the members FProvider and
    // FLogic are gone. It must therefore let go of the provider here, while both still exist.
    FLogic.IsShown = nullptr;
    FLogic.Refresh = nullptr;
    FComponentGrid->SetDataProvider(nullptr);
    FLogic.ComponentView().SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

void TfrmPrjQuantity::Refresh()
{
    const std::vector<TObject*> selected = kvld::TPrjQuantityPanel::SelectedInstances();
    if (selected.size() != 1) {
        // No row may stay behind over an instance that could go away meanwhile.
        Clear();
        return;
    }
    if (!dynamic_cast<TCaComponent*>(selected.front()))
        return;
    // The tab bar is hidden, so the page can only be chosen in code.
    FPages->setCurrentWidget(FDeductionPage);
    FDeductionPage->setVisible(true);
    FLogic.ComponentView().SetItems(selected);
    FProvider->RefreshView();
    if (FLogic.ComponentView().GetRowCount() > 0) {
        // The row is shown by a direct call as well, so the frame is filled even if setting the
        // grid's row raises no selection event.
        FComponentGrid->SetRow(FComponentGrid->DataRowToGridRow(0));
        ShowComponentRow(0);
    } else
        FFrame->ShowComponent(nullptr);
    FFrame->RefreshGrids();
}

void TfrmPrjQuantity::Clear()
{
    FLogic.ComponentView().SetItems({});
    FProvider->RefreshView();
    FFrame->Clear();
}

void TfrmPrjQuantity::SetImageForm(std::weak_ptr<IImageForm> Board) { FFrame->SetImageForm(std::move(Board)); }

void TfrmPrjQuantity::ShowComponentRow(int DataRow)
{
    // A row object that is no component, or no object at all, casts to null, which the frame is
    // given as "no component".
    FFrame->ShowComponent(dynamic_cast<TCaComponent*>(FLogic.ComponentView().GetRowObject(DataRow)));
}

void TfrmPrjQuantity::ToggleComponentPanel()
{
    // isHidden looks at the panel's own hide flag, whereas isVisible would also be false while the
    // dock around it is closed. The image is chosen after the switch, from the new state.
    FComponentPanel->setVisible(FComponentPanel->isHidden());
    FToggle->setProperty("ImageIndex", FComponentPanel->isHidden() ? kPanelHiddenImage : kPanelShownImage);
}

void TfrmPrjQuantity::hideEvent(QHideEvent* Event)
{
    // An edit left open in the line grid ends with the panel.
    FFrame->CloseLineEditor();
    QWidget::hideEvent(Event);
}
