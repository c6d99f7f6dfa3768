#pragma once
// What the parameter grid frame of a user-defined section shape decides
// without its widgets: the rows of its input parameters (CSLIST) and of its
// results (RTLIST), the checks before an edited cell is stored, adding and
// deleting rows, and writing the shape to its file.
#include <string>
#include <string_view>

class TCaListParameterizeShape;
class TCaParameterizeShapeParam;
class TCaParameterizeShapeParamList;
class TObject;

namespace kvld {

class TCustomShapeProperties {
public:
    enum class TGrid { Params, Results };
    // The provider fields of both grids.
    enum class TColumn { Index, Code, ParamExpr, ParamResult };

    // The bound shape (not owned), or none; both selections are dropped.
    void SetShape(TCaListParameterizeShape* Shape);
    TCaListParameterizeShape* GetShape() const { return FShape; }
    // Cell editing is on after the first refresh.
    void Refresh() { FEditing = true; }
    bool GetEditing() const { return FEditing; }

    TCaParameterizeShapeParamList* GetList(TGrid Grid) const;
    int GetRowCount(TGrid Grid) const;
    // "Index" is the row number from 1; the other fields the parameter's.
    std::string GetCell(TGrid Grid, int Row, TColumn Column) const;
    static bool CanEdit(TGrid Grid, TColumn Column);
    // The parameter of a row, which the grid's colour rules look at.
    TObject* GetRowObject(TGrid Grid, int Row) const;
    // The edited text checked and stored: false after the refusal's message,
    // the cell then shows the parameter's value again. A stored expression
    // recalculates a user-defined shape; a stored parameter row writes the
    // shape's file.
    bool SetCell(TGrid Grid, int Row, TColumn Column, std::string_view Text);

    // Selecting a cell remembers its row and refreshes.
    void SelectRow(TGrid Grid, int Row);
    int GetSelectedRow(TGrid Grid) const { return Grid == TGrid::Params ? FParamRow : FResultRow; }
    // A new number parameter, edit type 1, appended; refreshes.
    TCaParameterizeShapeParam* AddRow(TGrid Grid);
    // The selected data row removed after "确定要删除该参数？"; true when removed.
    bool DeleteRow(TGrid Grid);

    // The bound shape written to the user-defined shape folder; false without one.
    bool SaveShape() const;

private:
    TCaParameterizeShapeParam* Param(TGrid Grid, int Row) const;
    bool SetExpression(TGrid Grid, TCaParameterizeShapeParam& Param, std::string_view Text);
    // A user-defined shape recalculates, and its "高" follows a varying "h".
    void AfterExpressionStored(TGrid Grid, TCaParameterizeShapeParam& Param);

    TCaListParameterizeShape* FShape = nullptr;
    int FParamRow = -1;
    int FResultRow = -1;
    bool FEditing = false;
};

} // namespace kvld
