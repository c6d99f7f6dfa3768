#pragma once
// Small lookups the parameter grid's row, cell and store rules share.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaBaseParameterizeShape;
class TCaCompSteelParamList;
class TCaListParameterizeShape;
class TCaPictureSet;
class TCaParameterizeShapeParam;
class TCaParameterizeShapeParamList;

namespace kvld {

inline bool IsOneOf(std::string_view Text, std::initializer_list<std::string_view> Texts)
{
    return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
}

// The list-parameter shape, or nil.
TCaListParameterizeShape* ListShapeOf(TCaBaseParameterizeShape* Shape);
// Result and expression of a steel parameter by code; empty without list or parameter.
std::string SteelResult(TCaCompSteelParamList* List, std::string_view Code);
std::string SteelExpr(TCaCompSteelParamList* List, std::string_view Code);
// A figure number written into the steel parameter of that code; a missing
// one is added read-only to "钢筋属性", unchecked. Nothing without a list.
void SetSteelNumber(TCaCompSteelParamList* List, std::string_view Code, int Number);
// What a stored steel value asks of the section's steel shape manager of
// Owner: "箍筋" gives the hoops their notation, "截面编辑" has the hoops built
// from the parameters again, "全部纵筋" of a pillar kind has every bar
// generated from the notations again (kvldPropEditorSteelFlags.cpp).
void SteelValueStored(TCaBaseComponent& Owner, std::string_view Code, std::string_view Value);
// The entries "类别" offers for a sub-class; none for other sub-classes.
std::vector<std::string> CategoryTexts(std::string_view SubClass);
// Every parameter of Shape named in Set takes the set's value (nothing
// without either).
void TakePictureSetValues(TCaListParameterizeShape* Shape, const TCaPictureSet* Set);
// A new number parameter of the user's own, editable, appended to List.
TCaParameterizeShapeParam* AppendCustomShapeParam(TCaParameterizeShapeParamList& List);

} // namespace kvld
