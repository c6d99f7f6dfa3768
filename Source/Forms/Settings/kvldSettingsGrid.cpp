#include "Forms/Settings/kvldSettingsGrid.h"

#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

namespace kvld {

namespace {

constexpr int kRowHeight = 18;

} // namespace

void AddSettingsColumns(TThunderGrid& Grid, TThunderDataProvider& Provider,
                        std::span<const TGridColumn> Columns, bool ByProperty)
{
    for (const TGridColumn& c : Columns) {
        AddGridColumn(Grid, WithoutAutoButton(c));
        AddProviderField(Provider, c.Field, ByProperty && std::string_view(c.Field) != "Index" ? c.Field : "");
    }
    Grid.OnGetRowHeights = [](TThunderGrid*, int, int& Height) { Height = kRowHeight; };
}

void EnableGridEditing(TThunderGrid& Grid)
{
    TGridOptions options = Grid.Options();
    options.Include(goEditing);
    Grid.SetOptions(options);
    Grid.SetMouseDownEnterEditorMode(true);
}

void BindSettingsGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TBaseDataView& View)
{
    Provider.SetDataView(&View);
    View.SetDataProvider(&Provider);
    Grid.SetDataProvider(&Provider);
    Provider.SetComponentView(&Grid);
}

void AnswerSettingsTexts(TThunderDataProvider& Provider, std::function<std::string(int, const std::string&)> Text)
{
    const auto answer = [Text](TThunderDataProvider*, int ARow, const std::string& FieldName, std::string& Value,
                               int& HRValue) {
        Value = FieldName == "Index" ? std::to_string(ARow + 1) : Text(ARow, FieldName);
        HRValue = 0;
    };
    Provider.OnGetProviderText = answer;
    Provider.OnGetProviderEditText = answer;
}

void CheckSettingsEdits(TThunderDataProvider& Provider,
                        std::function<bool(int, const std::string&, std::string&)> Check)
{
    Provider.OnBeforeSetProviderEidtText = [Check](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   TVariant& Value, int& HRValue) {
        std::string text = Value.AsString();
        if (!Check(ARow, FieldName, text)) {
            HRValue = 1;
            return;
        }
        Value = text;
        HRValue = 0;
    };
}

void TakeSettingsEdits(TThunderDataProvider& Provider,
                       std::function<void(int, const std::string&, const std::string&)> Edit)
{
    Provider.OnBeforeSetProviderEidtText = [Edit](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                  TVariant& Value, int& HRValue) {
        HRValue = 1;
        Edit(ARow, FieldName, Value.AsString());
    };
}

} // namespace kvld
