// The statistics grid's edits in the assignment window: a code typed on a row
// goes to the window's TQDDEAssign, which asks through "相关工程清单" when the
// project has bills of that code; the code button of a bill row opens
// "修改工程清单编码" for its bill item.
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Forms/Summaries/fmPrjListing.h"
#include "Forms/Summaries/fmPrjListingReplace.h"
#include "Forms/Summaries/kvldQDDEAssign.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

void TfrmFarCompSelQDDE::BindStatGridEdits()
{
    TThunderGridColumns& columns = FStatGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (TThunderColumn* column = columns.GetColumn(i); column && column->FieldName() == "DispCode")
            column->SetReadOnly(false);
    // The code is edited on bill rows only.
    FStatGrid->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        if (FieldName != "DispCode")
            return;
        TCaCompQtyStat* stat = StatOfRow(Grid->GridRowToDataRow(ARow));
        Value = !stat || !stat->IsTopStat();
    };
    FStatProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                      kvld::TVariant& Value, int& HRValue) {
        if (FieldName != "DispCode" || !FLogic.CheckSummaryReady())
            return;
        HRValue = FLogic.Assign().ApplyTypedCode({kvld::TTypedCodeRow::Statistic, StatOfRow(ARow)}, Value.AsString(),
                                                 FLogic.Assign().GetCurLibName());
    };
    // A code whose suffix a merge changed shows red.
    FStatGrid->OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                        TThunderFont& AFont, QColor& Background) {
        kvld::MarkErrorCells(Grid, ACol, ARow, FieldName, AFont, Background);
        if (FieldName != "DispCode" || ARow < Grid->TitleRows())
            return;
        if (TCaCompQtyStat* stat = StatOfRow(Grid->GridRowToDataRow(ARow)); stat && stat->GetIsListingSubCodeChanged())
            AFont.Color = Qt::red;
    };
    FLogic.Assign().ShowPrjListing = [this](kvld::TPrjListing& Listing) {
        TfrmPrjListing dialog(Listing, this);
        dialog.exec();
    };
    FStatGrid->OnEditButtonClick = [this](TThunderGrid*, int, int, const std::string& FieldName, std::string&, bool&) {
        TCaCompQtyStat* stat = CurrentRowStat();
        auto* bill = stat ? dynamic_cast<TCaListing*>(stat->GetItem()) : nullptr;
        if (FieldName != "DispCode" || !bill)
            return;
        {
            TfrmPrjListingReplace dialog(this);
            if (dialog.PrepareForBill(FLogic.GetCurProject(), bill))
                dialog.exec();
        }
        FLogic.ProjectChanged(FLogic.GetCurProject());
    };
}
