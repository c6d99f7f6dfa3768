/*
 * Backs the two parameter grids of a section shape: finds rows in the bound shape's lists, checks
 * an edited text, stores it and has the shape recalculate. Row lookups go through Param, which
 * yields nullptr for a missing shape or a row out of range, so callers test just that pointer. An
 * edit runs from SetCell through SetExpression to AfterExpressionStored, and in the parameter grid
 * it ends with SaveShape. SetCell refuses edits until Refresh has run once, which SelectRow and
 * AddRow also trigger.
 */
#include "Forms/ShapeEditor/kvldCustomShapeProperties.h"

#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Params/unCaParamTypes.h"
#include "BusiModel/SectionShapes/unCaCustomParameterizeShape.h"
#include "Library/Text/kvldTextFunc.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"
#include "BusiModel/Statistics/kvldRegexMatch.h"


namespace kvld {

namespace {

constexpr std::string_view kEmptyValue = "属性值不能为空！";

// A positive integer without a leading zero.
bool IsPositiveInteger(std::string_view Text)
{
    // Static, so the pattern is built once, on the first call. The \z anchor ends the match at the
    // very end of the text: "10" matches, while "0", "05", "1.5" and "10" followed by a line break
    // do not.
    static const TRegexMatch pattern("^[1-9][0-9]*\\z");
    return pattern.Matches(Text);
}

TCaCustomParameterizeShape* CustomOwner(const TCaParameterizeShapeParam& Param)
{
    return dynamic_cast<TCaCustomParameterizeShape*>(Param.GetOwnerShape());
}

} // namespace

void TCustomShapeProperties::SetShape(TCaListParameterizeShape* Shape)
{
    FShape = Shape;
    // The remembered rows index the former shape's lists; -1 is a row that Param never finds.
    FParamRow = -1;
    FResultRow = -1;
}

TCaParameterizeShapeParamList* TCustomShapeProperties::GetList(TGrid Grid) const
{
    if (!FShape)
        return nullptr;
    return Grid == TGrid::Params ? FShape->GetShapeParamList() : FShape->GetShapeResultList();
}

int TCustomShapeProperties::GetRowCount(TGrid Grid) const
{
    const TCaParameterizeShapeParamList* list = GetList(Grid);
    return list ? list->Count() : 0;
}

TObject* TCustomShapeProperties::GetRowObject(TGrid Grid, int Row) const { return Param(Grid, Row); }

TCaParameterizeShapeParam* TCustomShapeProperties::Param(TGrid Grid, int Row) const
{
    // The bounds come first: without a list the count is 0, so GetList is not dereferenced when it
    // would be null.
    return Row >= 0 && Row < GetRowCount(Grid) ? GetList(Grid)->Items(Row) : nullptr;
}

std::string TCustomShapeProperties::GetCell(TGrid Grid, int Row, TColumn Column) const
{
    TCaParameterizeShapeParam* param = Param(Grid, Row);
    if (!param)
        return {};
    switch (Column) {
    case TColumn::Index:
        return IntToStr(Row + 1);
    case TColumn::Code:
        return param->GetCode();
    case TColumn::ParamExpr:
        return param->GetParamExpr();
    case TColumn::ParamResult:
        return param->GetParamResult();
    }
    return {};
}

bool TCustomShapeProperties::CanEdit(TGrid Grid, TColumn Column)
{
    return Column == TColumn::Code || Column == TColumn::ParamExpr
           || (Grid == TGrid::Results && Column == TColumn::ParamResult);
}

bool TCustomShapeProperties::SetCell(TGrid Grid, int Row, TColumn Column, std::string_view Text)
{
    TCaParameterizeShapeParam* param = Param(Grid, Row);
    if (!param || !FEditing || !CanEdit(Grid, Column))
        return false;
    // The trimmed copy serves the emptiness test alone; Text itself is stored.
    const std::string_view trimmed = TrimText(Text);
    bool stored = true;
    if (Column == TColumn::Code) {
        if (trimmed.empty()) {
            ShowInformation(Grid == TGrid::Params ? "属性名不能为空！" : kEmptyValue);
            return false;
        }
        // Code and name are kept equal, since the grid has a single column for both.
        param->SetCode(Text);
        param->SetName(Text);
    } else if (Column == TColumn::ParamExpr) {
        stored = SetExpression(Grid, *param, Text);
    } else {
        // The result is calculated from the expression; the typed text is not kept.
        return true;
    }
    if (stored && Grid == TGrid::Params)
        SaveShape();
    return stored;
}

bool TCustomShapeProperties::SetExpression(TGrid Grid, TCaParameterizeShapeParam& Param, std::string_view Text)
{
    if (TrimText(Text).empty()) {
        ShowInformation(kEmptyValue);
        return false;
    }
    // The pattern sees the untrimmed text, so " 300" is refused as well. Result rows skip this
    // test and may hold any expression that is not blank.
    if (Grid == TGrid::Params && !IsPositiveInteger(Text)) {
        ShowInformation("属性值必须为正整数！");
        return false;
    }
    Param.SetParamExpr(Text);
    AfterExpressionStored(Grid, Param);
    return true;
}

void TCustomShapeProperties::AfterExpressionStored(TGrid Grid, TCaParameterizeShapeParam& Param)
{
    TCaCustomParameterizeShape* owner = CustomOwner(Param);
    if (owner)
        owner->Calculate();
    if (Grid != TGrid::Params || !owner || !SameText(Param.GetCode(), "h"))
        return;
    TCaParameterizeShapeParam* height = owner->GetShapeResultList()->FindParamByCode("高");
    if (!height)
        return;
    // With the two values 600 and 300 the height's expression becomes "600/300"; with a single
    // value it is "h", a reference to the parameter instead of a copied number.
    height->SetParamExpr(Param.GetHasDoubleValue()
                             ? FloatToStr(Param.GetFirstValue()) + "/" + FloatToStr(Param.GetSecondValue())
                             : std::string("h"));
}

void TCustomShapeProperties::SelectRow(TGrid Grid, int Row)
{
    (Grid == TGrid::Params ? FParamRow : FResultRow) = Row;
    Refresh();
}

TCaParameterizeShapeParam* TCustomShapeProperties::AddRow(TGrid Grid)
{
    TCaParameterizeShapeParamList* list = GetList(Grid);
    if (!list)
        return nullptr;
    auto param = MakeObject<TCaParameterizeShapeParam>();
    param->SetOwner(list);
    param->SetParamType(ptNumber);
    param->SetParamEditType(etCanEditItem);
    // The pointer is taken before release() hands the object to the list, which owns it from then
    // on; the caller gets it for access only.
    TCaParameterizeShapeParam* added = param.get();
    list->Add(param.release());
    Refresh();
    return added;
}

bool TCustomShapeProperties::DeleteRow(TGrid Grid)
{
    // A reference, so that the reset below clears the grid's own field.
    int& row = Grid == TGrid::Params ? FParamRow : FResultRow;
    if (!Param(Grid, row))
        return false;
    if (!Notifier().ShowMessage(TMessageKind::Confirmation, "确定要删除该参数？", "提示"))
        return false;
    GetList(Grid)->Delete(row);
    // The next row moves up into the freed index, so keeping it would make a second delete hit a
    // row the user did not select.
    row = -1;
    return true;
}

bool TCustomShapeProperties::SaveShape() const
{
    if (!FShape)
        return false;
    FShape->SaveToFolder(TCaCustomParameterizeShape::GetCustomShapeFolder());
    return true;
}

} // namespace kvld
