/*
 * Connects a two-column grid to the parameter logic that feeds it. The constructor builds the
 * columns, routes the grid's questions about editing, read-only cells and pick lists to the logic,
 * and only then attaches the provider. In the other direction the logic asks the grid whether an
 * editor is open and calls ApplyGridState before it refreshes.
 */
#include "Forms/DrawingBoard/fmCompInputParam.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QString>
#include <QStringList>
#include <QVBoxLayout>

TfrmCompInputParam::TfrmCompInputParam(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("frmCompInputParam");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGrid = new TThunderGrid(this);
    FGrid->setObjectName("thgParamExpr");
    layout->addWidget(FGrid);
    for (const auto& [field, title] : {std::pair{"Code", "参数名称"}, std::pair{"ParamExpr", "参数值"}}) {
        TThunderColumn* column = FGrid->Columns().Add();
        column->SetFieldName(field);
        column->Title().SetCaption(title);
    }
    FGrid->SetTitleRows(0);
    // Without a title row no row is fixed: the first parameter is edited like the others.
    FGrid->SetFixedRows(0);
    FGrid->SetDefaultRowHeight(18);
    FGrid->SetOptions(FGrid->Options().Include(goColSizing));

    FGrid->OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TCompInputParamFrame::CanEditCell(FieldName);
    };
    // Whether a cell can be edited depends on the column alone, whether it is read-only also on
    // the row; hence the conversion from grid row to data row here.
    FGrid->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        Value = FLogic.IsCellReadOnly(Grid->GridRowToDataRow(ARow), FieldName);
    };
    FGrid->OnGetCellButtonStyle = [](TThunderGrid*, int, int, const std::string& FieldName, TThunderButtonStyle& Style) {
        if (FieldName == "ParamExpr")
            Style = tgbsNone;
    };
    FGrid->OnPickListGetOption = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                        QStringList& APickList, unsigned&) {
        if (FieldName != "ParamExpr")
            return;
        // The list is replaced, not extended, so entries from another row cannot remain in it.
        APickList.clear();
        for (const std::string& code : FLogic.PickList(Grid->GridRowToDataRow(ARow), FieldName))
            APickList.append(QString::fromStdString(code));
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    FLogic.IsGridEditing = [this] { return FGrid->EditorMode(); };
    FLogic.OnBeforeRefresh = [this] { ApplyGridState(); };
    FGrid->SetDataProvider(&FLogic.Provider());
    FLogic.Provider().SetComponentView(FGrid);
}

// The logic with its provider is a member and dies before the child grid, which the QWidget base
// deletes; the grid must let go of the provider first.
TfrmCompInputParam::~TfrmCompInputParam() { FGrid->SetDataProvider(nullptr); }

// Runs from the logic's OnBeforeRefresh, which is why a changed read-only flag shows only at the
// next refresh. Closing the editor as well ends an edit begun under the old setting, before the
// rows change beneath it.
void TfrmCompInputParam::ApplyGridState()
{
    TGridOptions options = FGrid->Options();
    if (FLogic.GetReadOnly())
        options.Exclude(goEditing);
    else
        options.Include(goEditing);
    FGrid->SetOptions(options);
    if (FGrid->EditorMode())
        FGrid->SetEditorMode(false);
}
