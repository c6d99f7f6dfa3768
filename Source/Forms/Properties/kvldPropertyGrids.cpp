#include "Forms/Properties/kvldPropertyGrids.h"

#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "Library/DataView/unPlainDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QAction>
#include <QToolBar>

namespace kvld {

void AddGridColumns(TThunderGrid& Grid, std::initializer_list<TGridColumnDef> Columns)
{
    for (const TGridColumnDef& def : Columns) {
        TThunderColumn* column = Grid.Columns().Add();
        column->SetFieldName(def.Field);
        column->Title().SetCaption(def.Title);
        column->SetWidth(def.Width);
        column->SetVisible(def.Visible);
    }
    Grid.SetTitleRows(1);
    Grid.SetDefaultRowHeight(18);
}

void AddProviderFields(TThunderDataProvider& Provider, std::initializer_list<const char*> Fields)
{
    for (const char* name : Fields) {
        TThunderProvField* field = Provider.AddField();
        field->SetFieldName(name);
        field->SetPropName(name);
    }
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

} // namespace kvld
