/*
 * Turns the rows of a framed door and window schedule into definitions whose kind follows from the
 * type text. SetColumn stores that text together with the sub-class derived from it.
 * GetShapeClassName reads both from the current record to pick a section shape, and
 * ApplyRowToDefinition writes notes, type and opening size into the definition before
 * recalculating it.
 */
#include "BusiModel/Commands/CadTables/unCaWinDoorSheetDistinguishCommand.h"

#include "BusiModel/CadTables/kvldCadSheetConfirm.h"
#include "BusiModel/Commands/CadTables/kvldCadTableRows.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaCADSheetSimpleObj.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "Platform/Core/kvldNotifier.h"

KVLD_DEFINE_CLASS(TCaWinDoorSheetDistinguishCommand, TCaCADSheetDistinguishBaseCommand,
                  &kvld::NewCommandObject<TCaWinDoorSheetDistinguishCommand>, {})

namespace {

using TRecord = TCADSheetSimpleObj;

constexpr kvld::TCaptionSetter<TRecord> kWinDoorColumns[] = {
    {"洞口宽(mm)", &TRecord::SetSectionWidth},
    {"洞口高(mm)", &TRecord::SetSectionHeight},
    {"备注", &TRecord::SetReMark},
};

bool Holds(std::string_view Text, std::string_view Word) { return Text.find(Word) != std::string_view::npos; }

} // namespace

std::string kvld::WinDoorSubClassOfType(std::string_view Text)
{
    // The order of the tests matters: "飘窗" also contains "窗", and a combined type contains both
    // single words, so the narrower cases must come before the single ones.
    if (Holds(Text, "飘窗"))
        return "飘窗";
    if (Holds(Text, "门") && Holds(Text, "窗"))
        return "连窗门";
    if (Holds(Text, "门"))
        return "门";
    if (Holds(Text, "窗"))
        return "窗";
    return {};
}

void TCaWinDoorSheetDistinguishCommand::BindConfirmForm(kvld::TCadSheetConfirm& Grid)
{
    // The base binds first, so the note set afterwards stands.
    TCaCADSheetDistinguishBaseCommand::BindConfirmForm(Grid);
    Grid.Note = kNote;
}

bool TCaWinDoorSheetDistinguishCommand::CheckColumns(TCaWorkRowList& Rows, TCaWorkColList& Cols)
{
    // Captions are checked one at a time so that the message can name the column concerned; the
    // first failure ends the check.
    for (const char* caption : {"门窗编号", "门窗类型", "洞口宽(mm)", "洞口高(mm)"})
        if (!kvld::RequireCaptions(Rows, Cols, {caption}, std::string("当前‘") + caption + "’列为空，请设置"))
            return false;
    return true;
}

void TCaWinDoorSheetDistinguishCommand::GetColumnCaptions(std::vector<std::string>& Captions)
{
    Captions = {"门窗编号", "门窗类型", "洞口宽(mm)", "洞口高(mm)", "备注", "空"};
}

bool TCaWinDoorSheetDistinguishCommand::SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption,
                                                  std::string_view Text)
{
    // Handled ahead of the setter table because one cell fills two fields: the raw text is needed
    // later for the left/right choice and the type parameter, the sub-class for choosing the
    // shape.
    if (kvld::SameCaption(Caption, "门窗类型")) {
        Record.SetSectionType(Text);
        Record.SetSubClass(kvld::WinDoorSubClassOfType(Text));
        return true;
    }
    return kvld::SetByCaption(Record, kWinDoorColumns, Caption, Text);
}

std::string TCaWinDoorSheetDistinguishCommand::GetShapeClassName()
{
    const TCADSheetSimpleObj* record = GetCurrentRecord();
    // Without a current record the answer is that of a plain door. This also means the record is
    // not null in the "连窗门" branch below, which dereferences it.
    const std::string subClass = record ? record->GetSubClass() : std::string("门");
    if (subClass == "门")
        return "TCaRectangleDoorParameterizeShape";
    if (subClass == "窗")
        return "TCaRectangleWindowParameterizeShape";
    // The side comes from the raw type text: "左" anywhere in it picks the WL shape, and text
    // without it gets the WR shape.
    if (subClass == "连窗门")
        return Holds(record->GetSectionType(), "左") ? "TCaWLWinDoorParameterizeShape" : "TCaWRWinDoorParameterizeShape";
    // Reached for "飘窗" and for a type that matched no sub-class.
    return {};
}

void TCaWinDoorSheetDistinguishCommand::ApplyRowToDefinition(TCaComponentSet& Definition, TCADSheetSimpleObj& Record)
{
    Definition.SetNotes(Record.GetReMark());
    // The type is written only where the template already has such a parameter.
    if (TCaTemplateComponent* current = Definition.GetCurrentTemplate())
        if (TCaCompParamList* params = current->GetParamList(); params && params->FindParamByCode("门窗类型"))
            params->SetParamExprByCode("门窗类型", Record.GetSectionType());
    // Notes and type are already set by now, so a definition whose shape is not a list shape still
    // receives them.
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape());
    if (!shape)
        return;
    // Bay windows skip only the size and are still recalculated below. For the others, a row of
    // 1500 by 2100 sets b to 1500 and h to 2100.
    if (Definition.GetCompSubClass() != "飘窗")
        if (TCaParameterizeShapeParamList* params = shape->GetShapeParamList()) {
            params->SetParamExprByCode("b", Record.GetSectionWidth());
            params->SetParamExprByCode("h", Record.GetSectionHeight());
        }
    // The shape has to be calculated after b and h change and before it is applied to the
    // templates; the definition's own observers are told last.
    SendChangeNotify(shape, cdDownward, 0);
    shape->Calculate();
    Definition.ApplyShapeToTemplates();
    SendChangeNotify(&Definition, cdUpward, 0);
}
