#pragma once
// The grid set-up the property frames share: columns from a table, a flat
// view bound to its own provider, and the texts of section-shape values.
#include "BusiModel/Params/unCaParamTypes.h"
#include "Forms/Common/kvldGridColumns.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QToolBar;
class TCaListParameterizeShape;
class TCaParameterizeShapeParam;
class TPlainDataView;
class TThunderGrid;

namespace kvld {

// The columns appended, one title row, rows 18 pixels high.
void AddGridColumns(TThunderGrid& Grid, std::initializer_list<TGridColumn> Columns);
// Provider fields of those names, each bound to the property of its name.
void AddProviderFields(TThunderDataProvider& Provider, std::initializer_list<const char*> Fields);
// A new provider with the fields and a flat view bound to it.
void BindFlat(std::unique_ptr<TThunderDataProvider>& Provider, std::unique_ptr<TPlainDataView>& View,
              std::initializer_list<const char*> Fields);
// One flat grid of "参数图": its view, its provider and the grid they feed.
struct TFlatGrid {
    TPlainDataView& View;
    TThunderDataProvider& Provider;
    TThunderGrid& Grid;
};
// The grids of a section's parameters and of its results show Shape's lists
// (nothing without a shape).
void BindShapeGrids(TCaListParameterizeShape* Shape, const TFlatGrid& Params, const TFlatGrid& Results);
// The provider's text and store events handed to the frame's ProviderText,
// BeforeStore and AfterStore.
template <class TFrame> void HookProviderEvents(TThunderDataProvider& Provider, TFrame& Frame)
{
    Provider.OnGetProviderText = [&Frame](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                          std::string& Value, int& HRValue) {
        if (Frame.ProviderText(ARow, FieldName, Value))
            HRValue = 0;
    };
    Provider.OnBeforeSetProviderEidtText = [&Frame](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                    TVariant& Value, int& HRValue) {
        Frame.BeforeStore(ARow, FieldName, Value, HRValue);
    };
    Provider.OnAfterSetProviderEidtText = [&Frame](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                   TVariant& Value, int&) { Frame.AfterStore(ARow, FieldName, Value); };
}
// The button of an expression cell by the parameter's edit type: none for an
// edit box, a list for the item kinds, "..." for the rest.
TThunderButtonStyle EditTypeButton(TCaParamEditType EditType);
// What a property frame's tree grid asks of it, by data row and field: the
// grid is made editable with sizable columns, bound to Provider, and asks
// CanEdit, ReadOnly and PickList (false: the list stays as the grid gave it).
struct TCellRules {
    std::function<bool(int Row, const std::string& FieldName)> CanEdit;
    std::function<bool(int Row, const std::string& FieldName)> ReadOnly;
    std::function<bool(int Row, const std::string& FieldName, std::vector<std::string>& Items)> PickList;
};
void BindPropertyGrid(TThunderGrid& Grid, TThunderDataProvider& Provider, TCellRules Rules);
// The same over a frame's own CanEditCell, IsCellReadOnly and PickList.
template <class TFrame> void BindPropertyGrid(TThunderGrid& Grid, TFrame& Frame)
{
    BindPropertyGrid(Grid, Frame.Provider(),
                     {[&Frame](int Row, const std::string& Field) { return Frame.CanEditCell(Row, Field); },
                      [&Frame](int Row, const std::string& Field) { return Frame.IsCellReadOnly(Row, Field); },
                      [&Frame](int Row, const std::string& Field, std::vector<std::string>& Items) {
                          return Frame.PickList(Row, Field, Items);
                      }});
}
// A tool button of that object name and caption.
QAction* AddToolAction(QToolBar& Bar, const char* Name, const char* Caption);
// A section value reads as its result with " mm" ("°" for codes beginning
// with "Deg"), "错误" alone.
std::string ShapeValueText(TCaParameterizeShapeParam& Param);
// The background of a cell that looks editable but may not be changed ($D2FAFA).
QColor LockedCellColour();

} // namespace kvld
