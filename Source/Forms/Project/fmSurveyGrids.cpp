/*
 * Connects two property grids to the survey of the wizard's project. Each grid has a TBinding with
 * its row table, a view that makes one row per table entry and a provider between view and grid.
 * Data row and table index are the same number, so the callbacks find their TRow with RowOf.
 * Values are read through the provider's callbacks from FPage, and edits go back through Store.
 * Fill attaches the project's survey, and the destructor unlinks the parts before they are freed.
 */
#include "Forms/Project/fmSurveyGrids.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Project/kvldNewProject.h"
#include "Forms/Properties/kvldPropertyGrids.h"
#include "Library/Text/kvldTextFunc.h"

#include <QStringList>

#include <string>
#include <string_view>

namespace kvld {

void TSurveyGrid::GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double)
{
    // A negative column means the point lies outside the cells, and a row below TitleRows() is a
    // title: with one title row, row 0 is held and row 1 is data. Editing is switched off before
    // the base class handles the press, so it already sees goEditing gone.
    const TGridCoord cell = CellAtPoint(X, Y);
    if (cell.X < 0 || cell.Y < TitleRows()) {
        SetEditorMode(false);
        SetOptions(Options().Exclude(goEditing));
        FEditingHeld = true;
    }
    TThunderGrid::GridMouseDown(Button, Shift, X, Y, Double);
}

// The base class handles the release while editing is still off, and only then does the option
// come back. FEditingHeld limits this to presses that removed it. goEditing is put back without
// checking its earlier state, which fits grids that Bind has made editable.
void TSurveyGrid::GridMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    TThunderGrid::GridMouseUp(Button, Shift, X, Y);
    if (FEditingHeld) {
        FEditingHeld = false;
        SetOptions(Options().Include(goEditing));
    }
}

// The old rows go first, so a view without an owner object ends up empty and returns -1. Rows must
// be added in the order of FRows, because RowOf uses the data row as an index into the same table.
int TSurveyPropView::DataBind()
{
    ClearRows();
    if (!GetOwnerObject())
        return -1;
    for (const TPrjSurveyPage::TRow& row : FRows)
        AddPropRow(row.FPropName, row.FCaption, -1);
    return 0;
}

// The bindings are built from FSurvey and FSteel, so those two must stay declared before them:
// members are initialised in order of declaration.
TSurveyGrids::TSurveyGrids(QWidget* Parent, TNewProjectWizard& Logic)
    : FSurvey(new TSurveyGrid(Parent)), FSteel(new TSurveyGrid(Parent)), FLogic(Logic),
      FSurveyBinding(std::make_unique<TBinding>(FSurvey, TPrjSurveyPage::SurveyRows())),
      FSteelBinding(std::make_unique<TBinding>(FSteel, TPrjSurveyPage::SteelRows()))
{
    FSurvey->setObjectName("thgSurvey");
    FSteel->setObjectName("thgPrjSteelSetting");
    AddGridColumns(*FSurvey, {{"Index", "序号", 30, false}, {"Caption", "名称", 120}, {"PropValue", "内容", 240}});
    AddGridColumns(*FSteel, {{"Index", "序号", 30}, {"Caption", "名称", 120}, {"PropValue", "内容", 240}});
    // The second argument allows typing. In the steel grid only pick lists can be changed, and
    // only by choosing.
    Bind(*FSurveyBinding, true);
    Bind(*FSteelBinding, false);
}

// Grid, provider and view point at one another, so the links are cut while all three exist. The
// grids are used here, so this object has to be destroyed before the parent widget deletes them.
TSurveyGrids::~TSurveyGrids()
{
    for (TBinding* binding : {FSurveyBinding.get(), FSteelBinding.get()}) {
        binding->FGrid->SetDataProvider(nullptr);
        binding->FProvider.SetComponentView(nullptr);
        binding->FProvider.SetDataView(nullptr);
        binding->FView.SetDataProvider(nullptr);
    }
}

// The callbacks keep a reference to Binding, which holds because each binding sits in its own heap
// object and does not move. Editable is copied into those that need it.
void TSurveyGrids::Bind(TBinding& Binding, bool Editable)
{
    TThunderGrid& grid = *Binding.FGrid;
    AddProviderFields(Binding.FProvider, {"Index", "Caption", "PropValue"});
    Binding.FView.SetDataProvider(&Binding.FProvider);
    Binding.FProvider.SetDataView(&Binding.FView);
    grid.SetOptions(grid.Options().Include(goEditing));
    grid.SetDataProvider(&Binding.FProvider);
    Binding.FProvider.SetComponentView(&grid);

    Binding.FProvider.OnGetProviderText = [this, &Binding](TThunderDataProvider*, int ARow,
                                                           const std::string& FieldName, std::string& Value,
                                                           int& HRValue) {
        // Data row 0 shows "1" as its index. Any field other than "Index" and "PropValue" leaves
        // Value and HRValue as they came in.
        const TRow* row = RowOf(Binding, ARow);
        if (!row)
            return;
        if (FieldName == "Index") {
            Value = std::to_string(ARow + 1);
            HRValue = 0;
        } else if (FieldName == "PropValue") {
            Value = FPage.GetValueText(*row);
            HRValue = 0;
        }
    };
    // The editor starts with the same text the cell shows.
    Binding.FProvider.OnGetProviderEditText = Binding.FProvider.OnGetProviderText;
    // The survey page stores the value itself (trimmed, dates checked); the
    // provider's own store is skipped.
    Binding.FProvider.OnBeforeSetProviderEidtText = [this, &Binding](TThunderDataProvider*, int ARow,
                                                                     const std::string& FieldName, TVariant& Value,
                                                                     int& HRValue) {
        const TRow* row = RowOf(Binding, ARow);
        if (row && FieldName == "PropValue")
            Store(*row, Value.AsString());
        // Set for every field and whatever Store returned, so a refused text does not fall back to
        // the provider's store either.
        HRValue = 1;
    };
    grid.OnGetCellCanEdit = [this, &Binding, Editable](TThunderGrid* Sender, int, int ARow,
                                                       const std::string& FieldName, bool& Value) {
        const TRow* row = RowOf(Binding, Sender->GridRowToDataRow(ARow));
        // Grid rows are converted to data rows first because the table has no title rows. A date
        // row, for example, is editable in the survey grid but not in the steel grid, where
        // Editable is false and only PickList passes.
        Value = row && FieldName == "PropValue" && row->FKind != TPrjSurveyPage::TCellKind::ReadOnly &&
                (Editable || row->FKind == TPrjSurveyPage::TCellKind::PickList);
    };
    grid.OnGetCellIsReadOnly = [this, &Binding, Editable](TThunderGrid* Sender, int, int ARow, const std::string&,
                                                          bool& Value) {
        // A choose-only list takes its items but no typing.
        const TRow* row = RowOf(Binding, Sender->GridRowToDataRow(ARow));
        // With Editable false no pick list accepts typing, even one whose row has FEditable set.
        Value = !row || row->FKind == TPrjSurveyPage::TCellKind::ReadOnly ||
                (row->FKind == TPrjSurveyPage::TCellKind::PickList && !(row->FEditable && Editable));
    };
    grid.OnGetCellButtonStyle = [this, &Binding, Editable](TThunderGrid* Sender, int, int ARow,
                                                           const std::string& FieldName, TThunderButtonStyle& Style) {
        const TRow* row = RowOf(Binding, Sender->GridRowToDataRow(ARow));
        if (!row || FieldName != "PropValue")
            return;
        // The calendar button needs an editable grid, while a drop-down appears in both. Other
        // columns keep the style they came with.
        if (row->FKind == TPrjSurveyPage::TCellKind::PickList)
            Style = tgbsDropDown;
        else if (row->FKind == TPrjSurveyPage::TCellKind::DateTime && Editable)
            Style = tgbsDateTime;
        else
            Style = tgbsNone;
    };
    grid.OnPickListGetOption = [this, &Binding](TThunderGrid* Sender, int, int ARow, const std::string&,
                                                QStringList& Items, unsigned&) {
        const TRow* row = RowOf(Binding, Sender->GridRowToDataRow(ARow));
        if (!row || row->FKind != TPrjSurveyPage::TCellKind::PickList)
            return;
        // The choices replace whatever Items held; rows of other kinds leave it untouched.
        Items.clear();
        for (const std::string& choice : FPage.GetPickList(*row))
            Items.append(QString::fromStdString(choice));
    };
}

// In a table of two rows, 0 and 1 give a row while -1 and 2 give nullptr, so callers can pass a
// converted grid row without checking it.
const TSurveyGrids::TRow* TSurveyGrids::RowOf(const TBinding& Binding, int DataRow) const
{
    return DataRow >= 0 && DataRow < static_cast<int>(Binding.FRows.size()) ? &Binding.FRows[DataRow] : nullptr;
}

// FPage and both views get the same project, so values and rows belong together. The owner is set
// before DataBind because the view builds its rows only for an owner; without a project it is null
// and the rows are cleared.
void TSurveyGrids::Fill()
{
    FLogic.EnterSurvey();
    TCaProject* project = FLogic.GetDocument() ? FLogic.GetDocument()->GetProject() : nullptr;
    FPage.Fill(project);
    TObject* survey = project ? project->GetPrjSurvey() : nullptr;
    for (TBinding* binding : {FSurveyBinding.get(), FSteelBinding.get()}) {
        binding->FView.SetOwnerObject(survey);
        binding->FProvider.DataBind();
    }
}

// Nothing is stored without a document. "KzGrade" is compared by its characters, trimmed and
// written straight to the survey, past FPage.SetValue, and reports success; other properties
// return SetValue's own answer.
bool TSurveyGrids::Store(const TRow& Row, const std::string& Text)
{
    TCaDocument* document = FLogic.GetDocument();
    if (!document)
        return false;
    // The seismic grade reaches the grade table when the project is made.
    if (std::string_view(Row.FPropName) == "KzGrade") {
        document->GetProject()->GetPrjSurvey()->SetKzGrade(TrimText(Text));
        return true;
    }
    return FPage.SetValue(Row, Text);
}

} // namespace kvld
