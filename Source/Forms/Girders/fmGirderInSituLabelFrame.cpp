/*
 * Shows one beam's labels in a grid and carries edits from the grid through a data provider into
 * FLogic. A typed value is checked before the provider stores it, applied to the label afterwards,
 * and completed by ApplyLabelChanges when the grid reports the change. FNonUndoable spans these
 * separate events: it opens before the store and closes on completion or failure. The two button
 * choosers bypass the provider and therefore do their own bracketing and refreshing.
 */
#include "Forms/Girders/fmGirderInSituLabelFrame.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Common/fmHoopSteelSetting.h"
#include "Forms/Common/fmSelectLimbs.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Ui/Grid/EnhancedThunderGrid.h"
#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

// The column where the cursor lands when it moves on to the next row; the column group starts at
// the same index.
constexpr int kFirstBarColumn = 3;

// The grid of the window: typed letters upper-cased, and a press on a cell
// reported with its cell.
class TInSituLabelGrid : public TEnhancedThunderGrid {
public:
    using TEnhancedThunderGrid::TEnhancedThunderGrid;
    std::function<void(int ACol, int ARow)> OnCellPressed;

    void KeyPress(QChar& Key) override
    {
        // A code of 128 or more is passed as '\0' instead of being cut down to a char: U+0161
        // could otherwise narrow to 0x61 and be taken for 'a'.
        const char typed = Key.unicode() < 128 ? static_cast<char>(Key.unicode()) : '\0';
        const char upper = kvld::TGirderInSituLabelFrame::TypedKey(typed);
        if (upper != typed) {
            // The editor inserts the key's own text, so the upper-case letter
            // is typed in its place.
            if (TThunderInplaceEdit* editor = InplaceEditor(); editor && EditorMode()) {
                editor->insert(QString(QChar(upper)));
                // The letter is already in the editor, so the key is emptied and the base class is
                // not given it again.
                Key = QChar();
                return;
            }
            Key = QChar(upper);
        }
        TEnhancedThunderGrid::KeyPress(Key);
    }

protected:
    void GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y, bool Double) override
    {
        const TGridCoord cell = CellAtPoint(X, Y);
        // Decided before the base class handles the press, so that it applies to this very press.
        // A press in column 0 or row 0 turns entering the editor off.
        SetMouseDownEnterEditorMode(cell.X >= 1 && cell.Y >= 1);
        TEnhancedThunderGrid::GridMouseDown(Button, Shift, X, Y, Double);
        // Reported after the base class has finished with the press, and only for the left button
        // below the title rows.
        if (Button == Qt::LeftButton && cell.Y >= TitleRows() && OnCellPressed)
            OnCellPressed(cell.X, cell.Y);
    }
};

} // namespace

TfrmGirderInSituLabelFrame::TfrmGirderInSituLabelFrame(QWidget* Parent)
    : QWidget(Parent), FProvider(std::make_unique<TThunderDataProvider>())
{
    setObjectName("frmGirderInSituLabelFrame");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new TInSituLabelGrid(this);
    FGrid = grid;
    FGrid->setObjectName("thgInSituLabel");
    FProvider->Name = "tdpInSituLabel";
    layout->addWidget(FGrid);
    for (const auto& c : FLogic.Columns()) {
        TThunderColumn* column = FGrid->Columns().Add();
        column->SetFieldName(c.Field);
        column->SetWidth(c.Field == "Index" ? 36 : 80);
        // The Index column has no provider field, so the field of column c is c - 1. LayColumns
        // depends on this offset and on Index being column 0.
        if (c.Field != "Index")
            FProvider->AddField();
    }
    TThunderColumnGroup* group = FGrid->Groups().Add();
    group->SetStartColIndex(3);
    group->SetEndColIndex(5);
    FGrid->OnGetRowHeights = [](TThunderGrid*, int, int& Height) { Height = 18; };
    FGrid->SetFixedCols(0);
    kvld::EnableGridEditing(*FGrid);
    kvld::BindSettingsGrid(*FGrid, *FProvider, FLogic.View());
    // The press arrives as a grid row, which is converted because FLogic looks labels up by data
    // row.
    grid->OnCellPressed = [this](int, int ARow) { ShowSpanOnBoard(FGrid->GridRowToDataRow(ARow)); };
    ChooseLimbLayout = &kvld::ChooseLimbLayout;
    ChooseOtherHoops = [this](std::string_view Category, std::string_view SubClass) -> std::optional<std::string> {
        TFrmHoopSteelSetting dialog(this);
        dialog.SetCompCategory(Category);
        dialog.SetCompSubClass(SubClass);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.SelectedSteelIndex();
    };
    WireGrid();
    // Starting with no beam also gives the columns and fields their first names, titles and
    // visibility.
    ShowBeamLabels(nullptr);
}

TfrmGirderInSituLabelFrame::~TfrmGirderInSituLabelFrame()
{
    // The grid is a child widget and is destroyed by the QWidget base after the members are gone.
    // Grid, view and provider are untied here so that none is left pointing at a destroyed
    // provider.
    FGrid->SetDataProvider(nullptr);
    FLogic.View().SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
}

void TfrmGirderInSituLabelFrame::LayColumns()
{
    // Columns and fields were created once in the constructor; this only renames and restyles
    // them, so FLogic must keep the same number of columns for every beam.
    const auto& columns = FLogic.Columns();
    // A field first takes a name no other has, so that no two share one while
    // the through-bar columns swap.
    for (int f = 0; f < FProvider->FieldCount(); ++f)
        FProvider->GetField(f)->SetFieldName("abc" + std::to_string(f));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        TThunderColumn* column = FGrid->Columns().GetColumn(static_cast<int>(c));
        column->SetFieldName(columns[c].Field);
        column->Title().SetCaption(columns[c].Title);
        column->SetVisible(columns[c].Visible);
        column->SetReadOnly(kvld::TGirderInSituLabelFrame::IsReadOnly(columns[c].Field));
        // Column 0 is skipped for want of a field: column 1 takes field 0, column 3 takes field 2.
        if (c > 0) {
            TThunderProvField* field = FProvider->GetField(static_cast<int>(c) - 1);
            field->SetFieldName(columns[c].Field);
            field->SetPropName(columns[c].Field);
        }
    }
    FGrid->Groups().Items(0)->SetDisplayName(FLogic.GroupHeader());
}

void TfrmGirderInSituLabelFrame::ShowBeamLabels(TCaComponent* Beam)
{
    // The editor closes while FLogic still holds the previous beam, so it is not left open over a
    // row of the next one.
    if (FGrid->EditorMode())
        FGrid->SetEditorMode(false);
    FLogic.ShowBeamLabels(Beam);
    // The fields get their names for this beam before the provider binds, since the rows are read
    // by field name.
    LayColumns();
    FProvider->DataBind();
    FGrid->RefreshView();
}

void TfrmGirderInSituLabelFrame::WireGrid()
{
    kvld::AnswerSettingsTexts(*FProvider, [this](int Row, const std::string& Field) { return FLogic.Text(Row, Field); });
    FProvider->OnBeforeSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    kvld::TVariant& Value, int& HRValue) {
        // A nonzero HRValue means the value is already refused, so it is neither checked nor
        // bracketed.
        if (HRValue != 0)
            return;
        std::string text = Value.AsString();
        if (!FLogic.CheckValue(ARow, FieldName, text)) {
            HRValue = 1;
            return;
        }
        // CheckValue may have rewritten the text, so the provider stores this form and not the one
        // typed.
        Value = text;
        // A bracket that is already open is kept, because replacing it would close the old one in
        // the middle of a change.
        if (!FNonUndoable)
            FNonUndoable = std::make_unique<TCaNonUndoableScope>();
    };
    FProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   kvld::TVariant& Value, int& HRValue) {
        // After a successful store the bracket stays open for ApplyLabelChanges to close; after a
        // failed one it is closed here.
        if (HRValue == 0)
            FLogic.ApplyValue(ARow, FieldName, Value.AsString());
        else
            FNonUndoable.reset();
        RefreshLater();
    };
    FGrid->OnAfterChanged = [this](TThunderGrid*, int, int, const std::string&, const std::string&,
                                   const std::string&) { ApplyLabelChanges(); };
    FGrid->OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.CanEdit(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FGrid->OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TGirderInSituLabelFrame::IsReadOnly(FieldName);
    };
    FGrid->OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName,
                                     TThunderButtonStyle& Style) {
        Style = kvld::TGirderInSituLabelFrame::HasButton(FieldName) ? tgbsEllipsis : tgbsNone;
    };
    FGrid->OnEditButtonClick = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, std::string&,
                                      bool&) {
        if (FieldName == "SteelLimbs")
            EditLimbs(Grid->GridRowToDataRow(ARow));
        else if (FieldName == "OtherHoopSteel")
            EditOtherHoops(Grid->GridRowToDataRow(ARow));
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    FGrid->OnGetEditText = [](TThunderGrid* Grid, int, int, const std::string&, std::string&) { Grid->update(); };
    FGrid->OnSelectCell = [this](TThunderGrid* Grid, int ACol, int ARow, bool& CanSelect) {
        // Column 0 cannot be selected, and an attempt to do so leaves FSelectedRow at its earlier
        // row.
        CanSelect = ACol != 0;
        if (CanSelect)
            FSelectedRow = Grid->GridRowToDataRow(ARow);
    };
    FGrid->OnSelectNextCell = [](TThunderGrid* Grid, int ACurCol, int ACurRow, int& ANextCol, int& ANextRow) {
        // Hidden columns at the right end are passed over, so the stepping below is measured from
        // the last column on view.
        int lastVisible = Grid->Columns().Count() - 1;
        while (lastVisible > 0 && !Grid->Columns().GetColumn(lastVisible)->Visible())
            --lastVisible;
        // With 8 as the last visible column, a step from column 6 goes to 7, and a step from 7
        // goes to column 3 of the next row, so stepping right does not enter column 8. From column
        // 7 or 8 of the last row the cursor stays where it is.
        if (ACurCol < lastVisible - 1) {
            ANextCol = ACurCol + 1;
            ANextRow = ACurRow;
        } else if (ACurRow + 1 < Grid->GetRowCount()) {
            ANextCol = kFirstBarColumn;
            ANextRow = ACurRow + 1;
        } else {
            ANextCol = ACurCol;
            ANextRow = ACurRow;
        }
    };
}

void TfrmGirderInSituLabelFrame::RefreshLater()
{
    // Passing this as the context drops the pending refresh if the frame is destroyed first.
    QTimer::singleShot(0, this, [this] {
        FProvider->RefreshView();
        FGrid->RefreshView();
    });
}

void TfrmGirderInSituLabelFrame::ApplyLabelChanges()
{
    // The listeners are told and the board's command ends while the bracket is still open, so what
    // they do falls inside it.
    if (OnLabelsChanged)
        OnLabelsChanged();
    if (FBoard)
        FBoard->GetMediator().EndCurrentCommand();
    // Closing the bracket clears the undo history.
    FNonUndoable.reset();
}

void TfrmGirderInSituLabelFrame::ShowSpanOnBoard(int DataRow)
{
    TCaGirderLable* label = FLogic.LabelAt(DataRow);
    TCaComponent* beam = FLogic.GetBeam();
    if (!label || !beam || !FBoard)
        return;
    std::int32_t span = 0;
    // Labels count spans from 1 and the board from 0, so "3" selects index 2. A span number that
    // is not an integer falls back to the first span.
    if (!kvld::TryStrToInt(label->GetSpanNo(), span))
        span = 1;
    if (!kvld::TImageBoard::FirstShapeOfComponent(beam)) {
        kvld::ShowInformation("该构件找不到对应的图形！");
        return;
    }
    FBoard->SelectGirderSpan(beam, span - 1);
}

void TfrmGirderInSituLabelFrame::EditLimbs(int DataRow)
{
    TCaGirderLable* label = FLogic.LabelAt(DataRow);
    TCaComponent* beam = FLogic.GetBeam();
    if (!label || !beam || !ChooseLimbLayout)
        return;
    // Either match is enough: a beam is turned away only when its category and its sub-class both
    // differ.
    if (beam->GetCompCategory() != "梁" && beam->GetCompSubClass() != kvld::TGirderInSituLabelFrame::kFoundationBeam)
        return;
    FGrid->SetEditorMode(false);
    std::int32_t number = 1;
    // The number goes in and out: the chooser starts from the label's current shape, or from 1 if
    // that is no integer, and leaves the chosen one here. A false result leaves the label
    // untouched.
    if (!kvld::TryStrToInt(label->GetHoopShapeNo(), number))
        number = 1;
    if (!ChooseLimbLayout(label->GetSteelLimbs(), number))
        return;
    if (!FNonUndoable)
        FNonUndoable = std::make_unique<TCaNonUndoableScope>();
    // The button sits on SteelLimbs, but the value stored is the shape number. It goes straight to
    // FLogic, so the provider's handlers do not run and the bracket, ApplyLabelChanges and the
    // refresh are called by hand.
    FLogic.ApplyValue(DataRow, "HoopShapeNo", std::to_string(number));
    ApplyLabelChanges();
    RefreshLater();
}

void TfrmGirderInSituLabelFrame::EditOtherHoops(int DataRow)
{
    TCaComponent* beam = FLogic.GetBeam();
    if (!FLogic.LabelAt(DataRow) || !beam || !ChooseOtherHoops)
        return;
    FGrid->SetEditorMode(false);
    const std::optional<std::string> chosen = ChooseOtherHoops(beam->GetCompCategory(), beam->GetCompSubClass());
    // Only a missing value means cancelled; an empty string counts as a choice and is applied.
    if (!chosen)
        return;
    {
        // Like a typed value, the chosen entry stays out of the undo history.
        TCaNonUndoableScope nonUndoable;
        FLogic.ApplyValue(DataRow, "OtherHoopSteel", *chosen);
        // The calculation runs before the local scope ends, so its changes are kept out of the
        // undo history as well.
        RunProjectCalculation();
    }
    RefreshLater();
}

void TfrmGirderInSituLabelFrame::RunProjectCalculation()
{
    // Context, document and project may each be absent, and then nothing is calculated.
    const kvld::TAppContext* context = kvld::AppContext();
    TCaDocument* document = context ? context->GetDocument() : nullptr;
    if (TCaProject* project = document ? document->GetProject() : nullptr)
        project->DoCalculate();
}
