// The statistics grid's edits in the assignment window: a code typed on a row
// or on a placeholder for a new bill or quota goes to the window's
// TQDDEAssign, which asks through "相关工程清单" when the project has bills of
// that code; the code button of a bill row opens "修改工程清单编码" for its
// bill item, that of the new-bill placeholder every bill of the project. The
// coefficient, name, units, sum code and formula are written in place.
#include "Forms/Summaries/fmFarCompSelQDDE.h"

#include "BusiModel/Foundation/unCaItemCreator.h"
#include "BusiModel/Statistics/unCaCompQtyStat.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaFarCompQtyStatView.h"
#include "BusiModel/Statistics/unCaListing.h"
#include "Forms/Summaries/fmPrjListing.h"
#include "Forms/Summaries/fmPrjListingReplace.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Forms/Summaries/kvldPrjListing.h"
#include "Forms/Summaries/kvldQDDEAssign.h"
#include "Forms/Summaries/kvldSummaryGrid.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// The columns a statistic row edits in place; SumCode only by its list.
constexpr std::string_view kEditedFields[] = {"DispCode", "AdjCoefExpr", "DisplayName", "Units", "SumCode", "QtyExpr"};

bool IsEditedField(std::string_view FieldName)
{
    return std::find(std::begin(kEditedFields), std::end(kEditedFields), FieldName) != std::end(kEditedFields);
}

} // namespace

kvld::TTypedCodeRow TfrmFarCompSelQDDE::RowKindOf(int DataRow) const
{
    TObject* row = DataRow >= 0 ? FLogic.StatView().GetRowObject(DataRow) : nullptr;
    if (auto* creator = dynamic_cast<TCaItemCreator*>(row)) {
        if (auto* owner = dynamic_cast<TCaCompQtyStat*>(creator->GetOwner()))
            return {kvld::TTypedCodeRow::NewQuota, owner};
        return {kvld::TTypedCodeRow::NewBill, nullptr};
    }
    return {kvld::TTypedCodeRow::Statistic, StatOfRow(DataRow)};
}

void TfrmFarCompSelQDDE::BindStatGridEdits()
{
    TThunderGridColumns& columns = FStatGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        if (TThunderColumn* column = columns.GetColumn(i); column && IsEditedField(column->FieldName())) {
            column->SetReadOnly(false);
            if (column->FieldName() == "Units" || column->FieldName() == "SumCode")
                column->SetButtonStyle(tgbsDropDown);
        }
    // The code is edited on the placeholders and on bill rows; a placeholder
    // edits nothing else.
    FStatGrid->OnGetCellIsReadOnly = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName, bool& Value) {
        if (!IsEditedField(FieldName))
            return;
        const kvld::TTypedCodeRow row = RowKindOf(Grid->GridRowToDataRow(ARow));
        if (row.FKind != kvld::TTypedCodeRow::Statistic)
            Value = FieldName != "DispCode";
        else if (!row.FStat)
            Value = true;
        else if (FieldName == "DispCode")
            Value = !row.FStat->IsTopStat();
    };
    // No code button on the new-quota placeholder.
    FStatGrid->OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                             TThunderButtonStyle& Style) {
        if (FieldName == "DispCode" && RowKindOf(Grid->GridRowToDataRow(ARow)).FKind == kvld::TTypedCodeRow::NewQuota)
            Style = tgbsNone;
    };
    FStatGrid->OnPickListGetOption = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                            QStringList& APickList, unsigned&) {
        std::vector<std::string> items;
        if (FieldName == "SumCode") {
            TCaCompQtyStat* stat = StatOfRow(Grid->GridRowToDataRow(ARow));
            items = FLogic.Assign().SumCodeChoices(stat && dynamic_cast<TCaListing*>(stat->GetItem()));
        } else if (FieldName == "Units") {
            kvld::AppendOptionCodes("单位列表", items);
        }
        for (const std::string& item : items)
            APickList << QString::fromStdString(item);
    };
    FStatProvider.OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                      kvld::TVariant& Value, int& HRValue) {
        const kvld::TTypedCodeRow row = RowKindOf(ARow);
        if (FieldName == "DispCode") {
            // The typed code refreshes the window itself.
            if (FLogic.CheckSummaryReady())
                HRValue = FLogic.Assign().ApplyTypedCode(row, Value.AsString(), FLogic.Assign().GetCurLibName());
            return;
        }
        if (IsEditedField(FieldName))
            FLogic.Assign().AfterCellEdit(row.FStat, FieldName, Value.AsString());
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
        if (FieldName != "DispCode")
            return;
        const kvld::TTypedCodeRow row = RowKindOf(FStatGrid->GridRowToDataRow(FStatGrid->Row()));
        TCaFartherCompSummary* far = FLogic.GetCurFarSummary();
        if (row.FKind == kvld::TTypedCodeRow::NewBill && far) {
            // Every bill of the project, to assign one of them.
            kvld::TPrjListing listing;
            if (listing.PrepareForBrowse(nullptr, &far->GetQtyStatList(), 0))
                FLogic.Assign().ShowPrjListing(listing);
        } else if (auto* bill = row.FStat ? dynamic_cast<TCaListing*>(row.FStat->GetItem()) : nullptr) {
            {
                TfrmPrjListingReplace dialog(this);
                if (dialog.PrepareForBill(FLogic.GetCurProject(), bill))
                    dialog.exec();
            }
            FLogic.ProjectChanged(FLogic.GetCurProject());
        } else {
            return;
        }
        FLogic.Assign().AfterButtonEdit();
    };
}
