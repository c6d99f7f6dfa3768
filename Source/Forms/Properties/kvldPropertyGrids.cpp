#include "Forms/Properties/kvldPropertyGrids.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QToolBar>

namespace kvld {

void AddGridColumns(TThunderGrid& Grid, std::initializer_list<TGridColumn> Columns)
{
    for (const TGridColumn& column : Columns)
        AddGridColumn(Grid, column);
    Grid.SetTitleRows(1);
    Grid.SetDefaultRowHeight(18);
}

void AddProviderFields(TThunderDataProvider& Provider, std::initializer_list<const char*> Fields)
{
    for (const char* name : Fields)
        AddProviderField(Provider, name, name);
}

void BindFlat(std::unique_ptr<TThunderDataProvider>& Provider, std::unique_ptr<TPlainDataView>& View,
              std::initializer_list<const char*> Fields)
{
    Provider = std::make_unique<TThunderDataProvider>();
    AddProviderFields(*Provider, Fields);
    View = std::make_unique<TPlainDataView>();
    View->SetDataProvider(Provider.get());
    Provider->SetDataView(View.get());
}

void BindShapeGrids(TCaListParameterizeShape* Shape, const TFlatGrid& Params, const TFlatGrid& Results)
{
    Params.View.SetOwnerObject(Shape ? Shape->GetShapeParamList() : nullptr);
    Results.View.SetOwnerObject(Shape ? Shape->GetShapeResultList() : nullptr);
    for (const TFlatGrid* grid : {&Params, &Results}) {
        grid->Provider.DataBind();
        grid->Grid.RefreshView();
    }
}

QAction* AddToolAction(QToolBar& Bar, const char* Name, const char* Caption)
{
    QAction* action = Bar.addAction(QString::fromUtf8(Caption));
    action->setObjectName(Name);
    return action;
}

std::string ShapeValueText(TCaParameterizeShapeParam& Param)
{
    std::string value = Param.GetParamResult();
    if (value != "错误")
        value += Param.GetCode().rfind("Deg", 0) == 0 ? "°" : " mm";
    return value;
}

QColor LockedCellColour() { return QColor(0xFA, 0xFA, 0xD2); }

TThunderButtonStyle EditTypeButton(TCaParamEditType EditType)
{
    switch (EditType) {
    case etEditBox:
        return tgbsNone;
    case etCanEditItem:
    case etReadOnlyItem:
        return tgbsDropDown;
    default:
        return tgbsEllipsis;
    }
}

void BindPropertyGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TCellRules Rules)
{
    Grid.SetOptions(Grid.Options().Include(goEditing).Include(goColSizing));
    Grid.SetGridViewState(gvTreeGrid);
    Grid.SetDataProvider(&Provider);
    Provider.SetComponentView(&Grid);
    Grid.OnGetCellCanEdit = [canEdit = Rules.CanEdit](TThunderGrid* Sender, int, int ARow, const std::string& FieldName,
                                                      bool& Value) { Value = canEdit(Sender->GridRowToDataRow(ARow), FieldName); };
    Grid.OnGetCellIsReadOnly = [readOnly = Rules.ReadOnly](TThunderGrid* Sender, int, int ARow,
                                                           const std::string& FieldName, bool& Value) {
        Value = readOnly(Sender->GridRowToDataRow(ARow), FieldName);
    };
    Grid.OnPickListGetOption = [pickList = Rules.PickList](TThunderGrid* Sender, int, int ARow,
                                                           const std::string& FieldName, QStringList& Items, unsigned&) {
        std::vector<std::string> items;
        if (!pickList(Sender->GridRowToDataRow(ARow), FieldName, items))
            return;
        Items.clear();
        for (const std::string& item : items)
            Items.append(QString::fromStdString(item));
    };
}

} // namespace kvld
