// The library pages of the assignment window: the guide items of the current
// summary with the quotas suggested for a guide bill ("清单定额指引"), the bill
// and quota library lists of "选择清单" and "选择定额", and the statistics
// grid's pop-up action "删除统计项".
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Foundation/unCaGuidItem.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaCompQtyStatList.h"
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaStatItem.h"
#include "Forms/Summaries/fmSearchFrame.h"
#include "Forms/Summaries/kvldQDDEAssign.h"
#include "Forms/Summaries/kvldWheelToGridKeys.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

// The list starts with no rows; callers set the row count before they fill it. Parent owns the
// list, but placing it in a layout or splitter is left to the caller. BuildCharacteristicsPage
// uses it too and turns editing on again for one table.
QTableWidget* TfrmFarCompSelQDDE::MakeList(QWidget* Parent, const char* Name, const QStringList& Titles)
{
    auto* list = new QTableWidget(0, Titles.size(), Parent);
    list->setObjectName(Name);
    list->setHorizontalHeaderLabels(Titles);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->hide();
    return list;
}

namespace {

// The row must already exist, because setItem does not add rows. The table owns the new items and
// deletes those they replace, so a refill needs no clearing. The items keep their default editable
// flag; it is the table's NoEditTriggers that stops the user from editing them.
void SetRowTexts(QTableWidget& List, int Row, std::initializer_list<std::string> Texts)
{
    int col = 0;
    for (const std::string& text : Texts)
        List.setItem(Row, col++, new QTableWidgetItem(QString::fromStdString(text)));
}

// The page's library list above its search frame.
QComboBox* MakeLibraryBox(QWidget* Page, const char* Name, const char* Caption, TframSearch* Search)
{
    // Search has to be built before this call. It takes the stretch of the vertical layout, so
    // extra height goes to the results and the library line stays at its natural height.
    auto* layout = new QVBoxLayout(Page);
    auto* line = new QHBoxLayout;
    line->addWidget(new QLabel(Caption, Page));
    auto* box = new QComboBox(Page);
    box->setObjectName(Name);
    line->addWidget(box, 1);
    layout->addLayout(line);
    layout->addWidget(Search, 1);
    return box;
}

constexpr int kMinSearchWidth = 185;

// Only a shown, enabled list can take the focus.
void FocusWhenAble(QWidget& List)
{
    if (List.isVisible() && List.isEnabled())
        List.setFocus();
}

// Refilling emits currentTextChanged several times. For names A and B with B selected, the text
// goes to empty on clear, to A when the first item is added, and then to B. Callers must therefore
// mute their handlers, which ShowLibraries does with FFillingLibraries.
void FillBox(QComboBox& Box, const std::vector<std::string>& Names, const std::string& Selected)
{
    Box.clear();
    for (const std::string& name : Names)
        Box.addItem(QString::fromStdString(name));
    // A name that is not in the list gives index -1: the box then shows no library and the tooltip
    // is empty.
    Box.setCurrentIndex(Box.findText(QString::fromStdString(Selected)));
    Box.setToolTip(Box.currentText());
}

} // namespace

// Expects FSelPages with four pages and an existing FStatGrid. Page 0 holds the guide lists, 1 the
// bill search, 2 the quota search and 3 the characteristics; LocateInSearches relies on the same
// numbers. The search frames are made before the library boxes, which place them in their layouts.
void TfrmFarCompSelQDDE::BuildLibraryPages()
{
    QWidget* guidePage = FSelPages->widget(0);
    auto* guideLayout = new QHBoxLayout(guidePage);
    FGuideGrid = MakeList(guidePage, "thgCompList", {"序号", "编码", "名称", "单位"});
    FGuideQuotaGrid = MakeList(guidePage, "dbgrdCompListQ", {"编码", "名称", "单位", "专业"});
    guideLayout->addWidget(FGuideGrid, 1);
    guideLayout->addWidget(FGuideQuotaGrid, 1);
    FBillSearch = new TframSearch(FLogic.Assign().BillSearch(), {{"No", "编码"}, {"Name", "名称"}, {"Unit", "单位"}},
                                  FSelPages->widget(1));
    FBillSearch->dbgResults->setObjectName("dbgAllQuotaListing");
    FQuotaSearch = new TframSearch(FLogic.Assign().QuotaSearch(), {{"QNo", "编号"}, {"QName", "名称"}, {"Unit", "单位"}},
                                   FSelPages->widget(2));
    FQuotaSearch->dbgResults->setObjectName("dbgrd1");
    FBillLibBox = MakeLibraryBox(FSelPages->widget(1), "cmbSpec", "当前清单库:", FBillSearch);
    FQuotaLibBox = MakeLibraryBox(FSelPages->widget(2), "cbbQuato", "当前定额库:", FQuotaSearch);
    // The search pages never become too narrow for the type tree and the results.
    for (auto [page, name] : {std::pair{1, "pnlSearch"}, {2, "pnlQuatoSearch"}}) {
        FSelPages->widget(page)->setObjectName(name);
        FSelPages->widget(page)->setMinimumWidth(kMinSearchWidth);
    }
    new kvld::TWheelToGridKeys(*FGuideQuotaGrid, {FGuideQuotaGrid, FBillSearch->dbgResults, FQuotaSearch->dbgResults});
    FBillSearch->OnResultDoubleClick = [this](int Row) {
        if (!FLogic.CheckSummaryReady())
            return;
        if (FLogic.Assign().AddBillToSummary(FLogic.Assign().BillSearch().ResultText(Row, "No"), FLogic.GetCurFarSummary()))
            FStatGrid->setFocus();
    };
    FQuotaSearch->OnResultDoubleClick = [this](int Row) {
        if (!FLogic.CheckSummaryReady())
            return;
        // The new quota goes under the bill that CurrentBillStat finds for the current statistics
        // row. A null result leaves the row and the focus where they are, since SelectStatRow
        // ignores nullptr.
        TCaCompQtyStat* added = FLogic.Assign().AddQuotaToBill(FLogic.Assign().QuotaSearch().ResultText(Row, "QNo"),
                                                               FLogic.Assign().GetQuotaLibCode(),
                                                               kvld::TQDDEAssign::CurrentBillStat(CurrentRowStat()));
        SelectStatRow(added);
        if (added)
            FStatGrid->setFocus();
    };
    connect(FSelPages, &QTabWidget::currentChanged, this, [this](int) { LocateInSearches(); });

    connect(FGuideGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) { AddGuideBill(Row); });
    connect(FGuideQuotaGrid, &QTableWidget::cellDoubleClicked, this, [this](int Row, int) { AddGuideQuota(Row); });
    // Handles the user's moves through the guide items: the quotas are loaded for the new item's
    // code and then drawn. Row is -1 when the table loses its current cell; nothing is loaded
    // then, but the quota list is still redrawn. ShowGuideItems and FollowStatRow block this
    // signal and draw the quotas themselves.
    connect(FGuideGrid, &QTableWidget::currentCellChanged, this, [this](int Row, int, int, int) {
        const auto& guides = FLogic.Assign().GuideItems();
        if (Row >= 0 && Row < static_cast<int>(guides.size()))
            FLogic.Assign().LoadGuideQuotasFor(guides[Row]->GetListCode());
        ShowGuideQuotas();
    });
    connect(FBillLibBox, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        // Only a choice by the user may reach ChooseBillLibrary; the texts that pass through the
        // box while ShowLibraries fills it are ignored. The frame is shown again after the choice
        // so that it reflects the new library.
        if (!FFillingLibraries) {
            FLogic.Assign().ChooseBillLibrary(Text.toStdString());
            FBillLibBox->setToolTip(Text);
            FBillSearch->ShowFrame();
        }
    });
    connect(FQuotaLibBox, &QComboBox::currentTextChanged, this, [this](const QString& Text) {
        if (!FFillingLibraries) {
            FLogic.Assign().ChooseQuotaLibrary(Text.toStdString());
            FQuotaLibBox->setToolTip(Text);
            FQuotaSearch->ShowFrame();
        }
    });

    FDelCompQty = new QAction("删除统计项", this);
    FDelCompQty->setObjectName("actDelCompQty");
    connect(FDelCompQty, &QAction::triggered, this, [this] { FLogic.Assign().DeleteStatistic(CurrentRowStat()); });
    FStatGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FStatGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        // No menu appears without a current summary, with an empty statistics list, or on a row
        // that has no statistic, such as a placeholder. DeleteStatistic thus gets a statistic when
        // called from this menu.
        if (!FLogic.GetCurFarSummary() || FLogic.GetCurFarSummary()->GetQtyStatList().GetCount() == 0 || !CurrentRowStat())
            return;
        QMenu menu(this);
        menu.addAction(FDelCompQty);
        menu.exec(FStatGrid->mapToGlobal(At));
    });
    // A reported change selects the current tree row again, so the window is refreshed by the same
    // path as a selection in the tree.
    FLogic.Assign().OnChanged = [this] { FLogic.SelectTreeRow(FLogic.GetTreeRow()); };
    BuildCharacteristicsPage();
    BindStatGridEdits();
}

TCaCompQtyStat* TfrmFarCompSelQDDE::StatOfRow(int DataRow) const
{
    // The view also has rows that are not statistics, such as the placeholders for new bills and
    // quotas. The cast turns those into nullptr, as the range test does for a negative row;
    // RowKindOf tells the placeholders apart.
    auto* item = DataRow >= 0 ? dynamic_cast<TCaFarCompQtyStatViewItem*>(FLogic.StatView().GetRowObject(DataRow)) : nullptr;
    return item ? item->GetStat() : nullptr;
}

TCaCompQtyStat* TfrmFarCompSelQDDE::CurrentRowStat() const
{
    return StatOfRow(FStatGrid->GridRowToDataRow(FStatGrid->Row()));
}

void TfrmFarCompSelQDDE::SelectStatRow(TCaCompQtyStat* Stat)
{
    // Searches the view by pointer, so the view must already contain the statistic. If Stat is
    // nullptr or not found, the current row stays. The index found is a data row and has to be
    // converted, because the grid counts its rows differently.
    for (int i = 0; Stat && i < FLogic.StatView().GetRowCount(); ++i)
        if (auto* item = dynamic_cast<TCaFarCompQtyStatViewItem*>(FLogic.StatView().GetRowObject(i));
            item && item->GetStat() == Stat) {
            FStatGrid->SetRow(FStatGrid->DataRowToGridRow(i));
            return;
        }
}

void TfrmFarCompSelQDDE::AddGuideBill(int GuideRow)
{
    const auto& guides = FLogic.Assign().GuideItems();
    if (GuideRow < 0 || GuideRow >= static_cast<int>(guides.size()))
        return;
    // Guide rows and GuideItems share their order, so the grid row is the index. If no statistic
    // comes back, the selection does not move.
    SelectStatRow(FLogic.Assign().AddBillToSummary(guides[GuideRow]->GetListCode(), FLogic.GetCurFarSummary()));
}

void TfrmFarCompSelQDDE::AddGuideQuota(int QuotaRow)
{
    const auto& quotas = FLogic.Assign().GuideQuotas();
    if (QuotaRow < 0 || QuotaRow >= static_cast<int>(quotas.size()))
        return;
    // Copied rather than referenced, so that the number does not depend on the quota list staying
    // unchanged while the quota is added.
    const std::string number = quotas[QuotaRow].FQNo;
    // On a new-quota placeholder the quota goes under its bill statistic.
    const kvld::TTypedCodeRow row = RowKindOf(FStatGrid->GridRowToDataRow(FStatGrid->Row()));
    // For a new-quota placeholder RowKindOf already returns the owning bill statistic. On other
    // rows CurrentBillStat works it out, so a quota added while a quota row is current goes under
    // the same bill.
    TCaCompQtyStat* bill = row.FKind == kvld::TTypedCodeRow::NewQuota ? row.FStat : kvld::TQDDEAssign::CurrentBillStat(row.FStat);
    SelectStatRow(FLogic.Assign().AddQuotaToBill(number, FLogic.Assign().GetQuotaLibCode(), bill));
}

void TfrmFarCompSelQDDE::ShowLibraries()
{
    // Without this flag the passing texts of FillBox would be taken as library choices and could
    // overwrite the selection being restored. As the handlers are muted, both frames are shown
    // explicitly once the flag is down.
    FFillingLibraries = true;
    FillBox(*FBillLibBox, FLogic.Assign().BillLibraries(), FLogic.Assign().SelectedBillLibrary());
    FillBox(*FQuotaLibBox, FLogic.Assign().QuotaLibraries(), FLogic.Assign().SelectedQuotaLibrary());
    FFillingLibraries = false;
    FBillSearch->ShowFrame();
    FQuotaSearch->ShowFrame();
}

void TfrmFarCompSelQDDE::LocateInSearches()
{
    const auto& guides = FLogic.Assign().GuideItems();
    const auto& quotas = FLogic.Assign().GuideQuotas();
    const int guideRow = FGuideGrid->currentRow();
    // No current quota counts as the first one: -1 becomes 0. With an empty list the later test 0
    // < 0 fails and the number stays empty.
    const int quotaRow = std::max(FGuideQuotaGrid->currentRow(), 0);
    if (FSelPages->currentIndex() == 1) {
        const std::string number = guideRow >= 0 && guideRow < static_cast<int>(guides.size())
                                       ? guides[guideRow]->GetListCode()
                                       : std::string();
        // The search is also run and shown for an empty number, but only a real number moves the
        // focus into the results. Pages 0 and 3 have nothing to locate.
        FBillSearch->ShowResults(FLogic.Assign().LocateBillInSearch(number));
        if (!number.empty())
            FocusWhenAble(*FBillSearch->dbgResults);
    } else if (FSelPages->currentIndex() == 2) {
        const std::string number = quotaRow < static_cast<int>(quotas.size()) ? quotas[quotaRow].FQNo : std::string();
        FQuotaSearch->ShowResults(FLogic.Assign().LocateQuotaInSearch(number));
        if (!number.empty())
            FocusWhenAble(*FQuotaSearch->dbgResults);
    }
}

void TfrmFarCompSelQDDE::ShowGuideItems()
{
    // Setting the current cell would otherwise load quotas through the currentCellChanged handler.
    // This method loads none: it draws the guide items and quotas that Assign holds at the time,
    // so they must be loaded beforehand.
    const QSignalBlocker blocker(FGuideGrid);
    const auto& guides = FLogic.Assign().GuideItems();
    FGuideGrid->setRowCount(static_cast<int>(guides.size()));
    for (int i = 0; i < static_cast<int>(guides.size()); ++i)
        SetRowTexts(*FGuideGrid, i, {std::to_string(i + 1), guides[i]->GetListCode(), guides[i]->GetName(), guides[i]->GetUnits()});
    if (!guides.empty())
        FGuideGrid->setCurrentCell(0, 1);
    ShowGuideQuotas();
    ShowCharacteristics();
}

void TfrmFarCompSelQDDE::FollowStatRow()
{
    // The bill number of the row: its bill's, or the bill's above a quota.
    TCaCompQtyStat* stat = CurrentRowStat();
    TCaCompQtyStat* bill = kvld::TQDDEAssign::CurrentBillStat(stat);
    // Stays empty when the row leads to no bill or the bill statistic has no item.
    const std::string number = bill && bill->GetItem() ? bill->GetItem()->GetCode() : std::string();
    const auto& guides = FLogic.Assign().GuideItems();
    const auto found = std::find_if(guides.begin(), guides.end(),
                                    [&](const TCaGuidItem* Guide) { return Guide->GetListCode() == number; });
    {
        // With guides A, B and C and a row whose bill is C, the distance from begin is 2 and row 2
        // becomes current; with no match the first guide does. The signal is blocked because its
        // handler would load the quotas of the highlighted guide, while the load below goes by the
        // row's own bill number, whether or not a guide has it.
        const QSignalBlocker blocker(FGuideGrid);
        if (found != guides.end())
            FGuideGrid->setCurrentCell(static_cast<int>(found - guides.begin()), 1);
        else if (!guides.empty())
            FGuideGrid->setCurrentCell(0, 1);
    }
    FLogic.Assign().LoadGuideQuotasFor(number);
    ShowGuideQuotas();
}

void TfrmFarCompSelQDDE::ShowGuideQuotas()
{
    const auto& quotas = FLogic.Assign().GuideQuotas();
    // Shrinking the row count also removes the leftover rows of a longer earlier list. Row i shows
    // quotas[i], which AddGuideQuota and LocateInSearches depend on when they index by grid row.
    FGuideQuotaGrid->setRowCount(static_cast<int>(quotas.size()));
    for (int i = 0; i < static_cast<int>(quotas.size()); ++i)
        SetRowTexts(*FGuideQuotaGrid, i, {quotas[i].FQNo, quotas[i].FQName, quotas[i].FUnit, quotas[i].FSpec});
}
