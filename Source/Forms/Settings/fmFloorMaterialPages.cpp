/*
 * Builds one tab per floor material page, each with a grid whose columns, titles and delete action
 * come from the page's info record. The logic is shared by reference and supplies each grid's data
 * provider, edit rules and pick lists, while the grid callbacks ask it about the row at hand. When
 * the logic refreshes a page it calls back here to update that page's delete action. The
 * destructor cuts all these links, so the logic can go on without the widgets.
 */
#include "Forms/Settings/fmFloorMaterialPages.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using P = kvld::TMaterialPage;

constexpr int kRowHeight = 18;
constexpr int kSteelTitleHeight = 54;
// The background of the row that adds a material.
const QColor kCreatorColour(0xDF, 0xEC, 0xF5);
constexpr int kLintelGridMinimum = 50;

// These fields get a drop-down button, and their pick list is replaced even when the logic offers
// no choices.
bool IsGradeField(std::string_view Field)
{
    return Field == "ConcreteLevel" || Field == "BrickLevel" || Field == "MortarLevel";
}

// The anchorage columns under their group captions: four steel columns per
// group, the beam-slab page with one group per beam kind.
void AddAnchorageGroups(TEnhancedThunderGrid& Grid, const kvld::TMaterialPageInfo& Info)
{
    static constexpr std::pair<std::string_view, const char*> kCaptions[] = {
        {"SteelGrade1", "锚固值"},
        {"FrameWorkSteelGrade1", "框架梁锚固值"},
        {"NotFrameWorkSteelGrade1", "非框架梁锚固值"},
        {"BoardSteelGrade1", "板锚固值"},
    };
    // A group starts at the column whose field is listed above and ends three columns later: a
    // match at index 5 spans columns 5 to 8. The index serves as the grid's column index too, so
    // the grid's columns must already have been added in the order of Info.FColumns.
    for (std::size_t i = 0; i < Info.FColumns.size(); ++i)
        for (const auto& [field, caption] : kCaptions)
            if (Info.FColumns[i].FField == field) {
                TThunderColumnGroup* group = Grid.Groups().Add();
                group->SetStartColIndex(static_cast<int>(i));
                group->SetEndColIndex(static_cast<int>(i) + 3);
                group->SetDisplayName(caption);
            }
}

} // namespace

TFloorMaterialPages::TFloorMaterialPages(kvld::TMaterialPages& Logic, QWidget* Parent) : QWidget(Parent), FLogic(Logic)
{
    setObjectName("tsFloor_Material");
    auto* layout = new QVBoxLayout(this);
    FPages = new QTabWidget(this);
    FPages->setObjectName("pgcFloor_Material");
    layout->addWidget(FPages);
    // Tab index, page enum and array index are the same number. Hidden pages are built as well,
    // because RefreshGrids and the destructor go through the grids of all pages.
    for (int i = 0; i < kvld::kMaterialPageCount; ++i) {
        const auto page = static_cast<P>(i);
        FPages->addTab(BuildPage(page), kvld::MaterialPageInfo(page).FCaption);
        FPages->setTabVisible(i, !kvld::MaterialPageInfo(page).FHidden);
    }
    // Set after the loop, since the handler reads the page's grid, which has to exist by then.
    FLogic.OnRefreshed = [this](P Page) { UpdateDeleteAction(Page); };
}

TFloorMaterialPages::~TFloorMaterialPages()
{
    // Dropped first, so a refresh during the detaching below cannot reach widgets that are being
    // destroyed.
    FLogic.OnRefreshed = nullptr;
    for (int i = 0; i < kvld::kMaterialPageCount; ++i) {
        // The link runs both ways: the grid lets go of the provider and the provider of the grid.
        // Otherwise the provider, which belongs to the logic, would keep a pointer to a deleted
        // grid.
        FGrids[static_cast<std::size_t>(i)]->SetDataProvider(nullptr);
        FLogic.Provider(static_cast<P>(i)).SetComponentView(nullptr);
    }
}

QWidget* TFloorMaterialPages::BuildPage(P Page)
{
    const kvld::TMaterialPageInfo& info = kvld::MaterialPageInfo(Page);
    auto* sheet = new QWidget(FPages);
    sheet->setObjectName(info.FSheet);
    auto* layout = new QVBoxLayout(sheet);
    // A reference to the page's slot, so the action created below is stored there for later
    // updates. Pages without a delete action get no tool bar.
    QAction*& remove = FDeletes[static_cast<std::size_t>(Page)];
    if (info.FDeleteAction) {
        auto* toolBar = new QToolBar(sheet);
        remove = toolBar->addAction("删除");
        remove->setObjectName(info.FDeleteAction);
        remove->setEnabled(false);
        layout->addWidget(toolBar);
        connect(remove, &QAction::triggered, this, [this, Page] { DeleteSelected(Page); });
    }
    auto* grid = new TEnhancedThunderGrid(sheet);
    FGrids[static_cast<std::size_t>(Page)] = grid;
    grid->setObjectName(info.FGrid);
    // The lintel page wraps its grid in a splitter, which gives the grid a new parent; on the
    // other pages it goes straight into the sheet.
    if (Page == P::GL)
        layout->addWidget(BuildLintelSplitter(*grid, sheet));
    else
        layout->addWidget(grid);
    for (const kvld::TMaterialColumn& c : info.FColumns) {
        TThunderColumn* column = grid->Columns().Add();
        column->SetFieldName(c.FField);
        // Carriage returns in the titles become newlines, so "a\rb" is passed on as two lines.
        column->Title().SetCaption(QString::fromUtf8(c.FTitle).replace('\r', '\n').toStdString());
        column->SetWidth(c.FWidth);
        // The search matches any field containing "SteelGrade", so the numbered anchorage columns
        // such as "BoardSteelGrade1" get the button too.
        if (IsGradeField(c.FField) || c.FField.find("SteelGrade") != std::string::npos)
            column->SetButtonStyle(tgbsDropDown);
    }
    AddAnchorageGroups(*grid, info);
    kvld::EnableGridEditing(*grid);
    // The anchorage titles take up to three lines of the CJK font below their group band.
    const int titleHeight = info.FSteel ? kSteelTitleHeight : kRowHeight;
    // An opening editor may change what the row shows (the creator row's
    // colour gives way to the editor): the grid is painted again.
    grid->OnGetEditText = [](TThunderGrid* Grid, int, int, const std::string&, std::string&) {
        Grid->viewport()->update();
    };
    // On a steel page with one title row, index 0 is 54 pixels high and index 1 is 18.
    grid->OnGetRowHeights = [titleHeight](TThunderGrid* Grid, int Index, int& Height) {
        Height = Index < Grid->TitleRows() ? titleHeight : kRowHeight;
    };
    grid->OnGetCellIsReadOnly = [Page](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TMaterialPages::IsPickOnly(Page, FieldName);
    };
    TThunderDataProvider& provider = FLogic.Provider(Page);
    grid->SetDataProvider(&provider);
    provider.SetComponentView(grid);
    grid->OnGetCellCanEdit = [this, Page](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        const int row = Grid->GridRowToDataRow(ARow);
        // Two conditions must hold: the logic allows the field, and the row already has a
        // material. The row that adds a material has none, so "Floor" is the only field that can
        // be filled in there.
        Value = kvld::TMaterialPages::CanEdit(Page, FLogic.View(Page).GetRowObject(row), FieldName)
                && (FLogic.MaterialAtRow(Page, row) || FieldName == "Floor");
    };
    grid->OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                   unsigned&) {
        const std::vector<std::string> choices = kvld::TMaterialPages::PickList(FieldName);
        // With no choices, an ordinary field keeps the list it came with, while a grade field goes
        // on and ends up with an empty one.
        if (choices.empty() && !IsGradeField(FieldName))
            return;
        List.clear();
        for (const std::string& choice : choices)
            List << QString::fromStdString(choice);
    };
    grid->OnGetCellParams = [this, Page](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                         TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const int row = Grid->GridRowToDataRow(ARow);
        // Title rows are kept out by the test for a negative data row, and the number column keeps
        // its usual colour. The shared colours are applied before this, so the creator colour
        // wins.
        if (row >= 0 && !FLogic.MaterialAtRow(Page, row) && FieldName != "Index")
            Background = kCreatorColour;
    };
    grid->OnAfterSelectCell = [this, Page](TThunderGrid*, int, int, int, int) { UpdateDeleteAction(Page); };
    if (Page == P::Base) {
        auto* edits = new QWidget(sheet);
        auto* row = new QHBoxLayout(edits);
        row->addWidget(new QLabel("默认基础顶标高：", edits));
        edtJCDBG = new QLineEdit(edits);
        edtJCDBG->setObjectName("edtJCDBG");
        row->addWidget(edtJCDBG);
        row->addWidget(new QLabel("m", edits));
        row->addStretch();
        // The foundation rows are not restored from here: the button stays hidden.
        auto* restore = new QPushButton("恢复默认", edits);
        restore->setObjectName("btnResumeDefault");
        restore->hide();
        row->addWidget(restore);
        layout->addWidget(edits);
    }
    return sheet;
}

// The lintel grid beside the lintel configuration table "过梁配置表": the
// table and the lintel grid's caption stay hidden (the table reaches the
// project only through the apply's defaults), so the grid fills the page.
QSplitter* TFloorMaterialPages::BuildLintelSplitter(TThunderGrid& Grid, QWidget* Sheet)
{
    auto* splitter = new QSplitter(Qt::Horizontal, Sheet);
    splitter->setObjectName("spl1");
    auto* materials = new QWidget(splitter);
    materials->setMinimumWidth(kLintelGridMinimum);
    auto* materialLayout = new QVBoxLayout(materials);
    materialLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel("过梁材质表", materials);
    caption->setObjectName("pnlGLMaterialCaption");
    caption->hide();
    materialLayout->addWidget(caption);
    // The grid was created as a child of the sheet and moves under the left panel here.
    Grid.setParent(materials);
    materialLayout->addWidget(&Grid);
    auto* deploy = new QWidget(splitter);
    deploy->setObjectName("pnlGLDeploy");
    auto* deployLayout = new QVBoxLayout(deploy);
    deployLayout->addWidget(new QLabel("过梁配置表", deploy));
    auto* toolBar = new QToolBar(deploy);
    toolBar->addAction("新增")->setObjectName("actAddGLHeightCalcSettingItem");
    toolBar->addAction("删除")->setObjectName("actDelGLHeightCalcSettingItem");
    deployLayout->addWidget(toolBar);
    auto* heights = new TThunderGrid(deploy);
    heights->setObjectName("thgGLHeightCalcSetting");
    for (const char* title : {"序号", "洞口宽(m)", "截面高(m)"})
        heights->Columns().Add()->Title().SetCaption(title);
    deployLayout->addWidget(heights);
    deploy->hide();
    // The grid side is index 0 and the configuration table index 1; the handler below relies on
    // this order when it reads and sets the sizes.
    splitter->addWidget(materials);
    splitter->addWidget(deploy);
    // The lintel grid keeps at least 50 pixels.
    connect(splitter, &QSplitter::splitterMoved, splitter, [splitter](int Pos, int) {
        if (Pos >= kLintelGridMinimum)
            return;
        // The width is shared out again without changing the total: 30 and 370 become 50 and 350.
        // If the total is below 50, the right side gets 0 rather than a negative size.
        QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        splitter->setSizes({kLintelGridMinimum, std::max(0, total - kLintelGridMinimum)});
    });
    return splitter;
}

void TFloorMaterialPages::RefreshGrids()
{
    for (int i = 0; i < kvld::kMaterialPageCount; ++i) {
        const auto page = static_cast<P>(i);
        FLogic.Refresh(page);
        TThunderGrid& grid = Grid(page);
        // The selection goes to the first data row only if there is one. With one title row and no
        // data, RowCount is 1 and data row 0 would be grid row 1, so nothing moves.
        if (grid.RowCount() > grid.DataRowToGridRow(0))
            grid.MoveCurrentCell(1, grid.DataRowToGridRow(0), true, false);
        // Here the list's count decides, not the selected row; the next selection change applies
        // the row rule of UpdateDeleteAction again.
        if (QAction* remove = DeleteAction(page))
            remove->setEnabled(FLogic.List(page).GetCount() > 0);
    }
}

void TFloorMaterialPages::UpdateDeleteAction(P Page)
{
    // A page may have no delete action. Where there is one, it is enabled only while the current
    // row holds a material, so it is greyed on the row that adds one.
    if (QAction* remove = DeleteAction(Page))
        remove->setEnabled(FLogic.MaterialAtRow(Page, Grid(Page).GridRowToDataRow(Grid(Page).Row())) != nullptr);
}

void TFloorMaterialPages::DeleteSelected(P Page)
{
    TThunderGrid& grid = Grid(Page);
    // Editing ends before the row is read and deleted, so no editor stays open over a row that
    // vanishes or moves up.
    if (grid.EditorMode())
        grid.SetEditorMode(false);
    const int row = grid.GridRowToDataRow(grid.Row());
    if (!FLogic.DeleteRow(Page, row))
        return;
    // The same position stays selected, the one above after the last row.
    const int count = FLogic.View(Page).GetRowCount();
    // If row 4 was the last and four rows remain, min(4, 3) selects row 3; after deleting row 1 of
    // those five, row 1 stays selected and shows the next material or the creator row.
    grid.MoveCurrentCell(grid.Col(), grid.DataRowToGridRow(std::min(row, count - 1)), true, false);
    // Called directly because the selection may stay on the same grid position, although a
    // different row now stands there.
    UpdateDeleteAction(Page);
}
