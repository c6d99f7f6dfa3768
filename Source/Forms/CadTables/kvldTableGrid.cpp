#include "Forms/CadTables/kvldTableGrid.h"

#include "Library/DataView/unBaseDataView.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QBoxLayout>
#include <QPushButton>

#include <string>
#include <string_view>

namespace kvld {

void BindTableGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View)
{
    Provider.SetDataView(&View);
    View.SetDataProvider(&Provider);
    Grid.SetDataProvider(&Provider);
    Provider.SetComponentView(&Grid);
}

void UnbindTableGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View)
{
    Grid.SetDataProvider(nullptr);
    Provider.SetComponentView(nullptr);
    Provider.SetDataView(nullptr);
    View.SetDataProvider(nullptr);
}

TThunderColumn* AddTableColumn(TThunderGrid& Grid, TThunderDataProvider& Provider, const TTableColumn& Column)
{
    TThunderColumn* column = AddGridColumn(Grid, Column.Column);
    const char* name = Column.Column.Field;
    if (Column.Type != tdpNone && std::string_view(name) != "Index")
        AddProviderField(Provider, name, name)->SetDataType(Column.Type);
    return column;
}

void NumberIndexColumn(TThunderDataProvider& Provider)
{
    Provider.OnGetProviderText = [](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                                    int&) {
        if (FieldName == "Index")
            Value = std::to_string(ARow + 1);
    };
}

void AddOkCancelRow(QWidget& Dialog, QBoxLayout& Layout, QPushButton*& Ok, QPushButton*& Cancel)
{
    auto* bottom = new QHBoxLayout();
    bottom->addStretch();
    Ok = new QPushButton("确定", &Dialog);
    Ok->setObjectName("btnOK");
    Ok->setAutoDefault(false);
    Cancel = new QPushButton("取消", &Dialog);
    Cancel->setObjectName("btnCancel");
    bottom->addWidget(Ok);
    bottom->addWidget(Cancel);
    Layout.addLayout(bottom);
}

} // namespace kvld
