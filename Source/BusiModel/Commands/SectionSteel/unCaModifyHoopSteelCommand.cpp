/*
 * Rewrites the grade, diameter and spacings of several hoops from one typed notation.
 * TakeSelection gathers the selected hoops and prepares the text for the box, ApplyText checks and
 * splits the typed text and writes it to those hoops, and DoExecute commits and empties the list.
 * SelectedHoops links these steps, so a text applied before hoops are taken changes none.
 */
#include "BusiModel/Commands/SectionSteel/unCaModifyHoopSteelCommand.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Core/kvldNumText.h"

#include <cctype>

KVLD_DEFINE_CLASS(TCaModifyHoopSteelCommand, TCaModifySteelCommand,
                  kvld::NewCommandObject<TCaModifyHoopSteelCommand>, {})

std::string TCaModifyHoopSteelCommand::NotationOf(TCaCustomSteelDigitizerShape& Hoop)
{
    const TCaHoopSteelExtendShapeData* data = HoopDataOf(&Hoop);
    const double dense = data ? data->GetSpacingMin() : 0;
    const double normal = data ? data->GetSpacingMax() : 0;
    // Grade C, diameter 8, dense 100 and normal 200 give "C8@100/200"; with both spacings 100 the
    // text is "C8@100".
    std::string text = Hoop.GetSteelLevel() + kvld::FloatToStr(Hoop.GetDiameter()) + "@" + kvld::FloatToStr(dense);
    if (normal != dense)
        text += "/" + kvld::FloatToStr(normal);
    return text;
}

void TCaModifyHoopSteelCommand::GetHint(std::string& Hint)
{
    Hint = GetState() == 1 ? "选择箍筋线(支持点选，多选，框选)，右键确定"
                           : "在钢筋信息框中输入新的钢筋信息，右键或回车确定";
}

void TCaModifyHoopSteelCommand::TakeSelection()
{
    // The list is appended to, so ClearTaken has to run before this; other selected shapes are
    // passed over.
    for (TCaCustomSteelDigitizerShape* shape : GetManager()->GetSelectedShapes())
        if (dynamic_cast<TCaHoopSteelShape*>(shape->GetShapeGraphic()))
            SelectedHoops.push_back(shape);
    if (!SelectedHoops.empty()) {
        NewText = NotationOf(*SelectedHoops.front());
        // Once NewText is "?" it stays so, since a notation holds an "@" and can't equal it.
        for (std::size_t i = 1; i < SelectedHoops.size(); ++i)
            if (NotationOf(*SelectedHoops[i]) != NewText)
                NewText = "?";
    }
    SetState(2);
}

void TCaModifyHoopSteelCommand::ApplyText(const std::string& Text)
{
    if (!GetManager())
        return;
    NewText = Text;
    std::string message;
    std::string checked = Text;
    // A rejected text puts the last accepted one back into the box and leaves the hoops untouched.
    if (!CheckSteelNotation(kvld::SteelAnalysisList(), "柱", "砼柱", message, checked, "箍筋")) {
        ShowText(OldText);
        return;
    }
    // The grade is one letter, or two when the second is no digit.
    const std::size_t gradeLength =
        Text.size() > 1 && std::isdigit(static_cast<unsigned char>(Text[1])) ? 1 : std::min<std::size_t>(2, Text.size());
    const std::size_t at = Text.find('@');
    const std::size_t slash = Text.find('/', at == std::string::npos ? 0 : at);
    const std::string grade = Text.substr(0, gradeLength);
    // In "C8@100/200" the "@" is at 2 and the "/" at 6, which gives diameter 8, dense 100 and
    // normal 200. Without "@" the diameter takes the rest of the text; without "/" the normal
    // spacing equals the dense one.
    const double diameter = kvld::StrToFloatDef(Text.substr(gradeLength, at - std::min(at, gradeLength)), 0);
    const std::string denseText = at == std::string::npos ? std::string() : Text.substr(at + 1, slash - at - 1);
    const double dense = kvld::StrToFloatDef(denseText, 0);
    const double normal = slash == std::string::npos ? dense : kvld::StrToFloatDef(Text.substr(slash + 1), 0);
    {
        // Section steel is edited outside the undo history.
        TCaNonUndoableScope steelEdit;
        for (TCaCustomSteelDigitizerShape* hoop : SelectedHoops) {
            hoop->SetSteelLevel(grade);
            hoop->SetDiameter(diameter);
            if (TCaHoopSteelExtendShapeData* data = HoopDataOf(hoop)) {
                data->SetSpacingMax(normal);
                data->SetSpacingMin(dense);
            }
        }
    }
    OldText = NewText;
    // DoExecute empties SelectedHoops, so this must follow the loop that writes to them.
    Execute();
}

bool TCaModifyHoopSteelCommand::DoExecute()
{
    if (!GetManager())
        return false;
    Commit(true);
    SelectedHoops.clear();
    return true;
}
