#include "Forms/Common/kvldGridColumns.h"

#include "Platform/Ui/Grid/ThunderGrid.h"

namespace kvld {

TThunderColumn* AddGridColumn(TThunderGrid& Grid, const TGridColumn& Column)
{
    TThunderColumn* column = Grid.Columns().Add();
    column->SetFieldName(Column.Field);
    column->Title().SetCaption(Column.Title);
    column->SetWidth(Column.Width);
    column->SetVisible(Column.Visible);
    if (Column.Button != tgbsAuto)
        column->SetButtonStyle(Column.Button);
    column->SetAlignment(Column.Alignment);
    return column;
}

TGridColumn WithoutAutoButton(TGridColumn Column)
{
    if (Column.Button == tgbsAuto)
        Column.Button = tgbsNone;
    return Column;
}

TThunderProvField* AddProviderField(TThunderDataProvider& Provider, const char* Name, const char* PropName)
{
    TThunderProvField* field = Provider.AddField();
    field->SetFieldName(Name);
    field->SetPropName(PropName);
    return field;
}

} // namespace kvld
