/*
 * Checks a bar notation with the group check handed to the constructor, and turns a notation into
 * a definition item. ApplyToSteelList relies on IsMatch alone and does not run that group check.
 */
#include "BusiModel/SteelCalc/kvldGirderSpanAnalysis.h"

#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"

namespace kvld {

TGirderSpanAnalysis::TGirderSpanAnalysis(std::string_view Category, std::string_view SubClass,
                                         std::string_view SteelKind, std::string_view Pattern,
                                         TGroupCheck CheckGroup) :
    TCaBaseSteelAnalysis(Category, SubClass, SteelKind, Pattern),
    FCheckGroup(CheckGroup)
{
}

std::string TGirderSpanAnalysis::GetErrorMessage() const
{
    return "钢筋信息格式输入有误，正确格式如4C20、2C20+2C22、4C20+2C22 4/2等";
}

bool TGirderSpanAnalysis::Validate(std::string_view Text, std::string& Message) const
{
    return ValidateGroupsAndRows(Text, FCheckGroup, Message);
}

bool TGirderSpanAnalysis::ApplyToSteelList(std::string_view Code, std::string_view Text, TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    // For 4C20 neither A nor B is found, so C cuts it into 4, C and 20.
    const TGradeSplit split = SplitAtGrade(Text, "ABC");
    return FillGirderDefinitionItem(Items, Code, {split.Count, split.Grade, split.Diameter}, kBeamLengthFormula,
                                    false);
}

} // namespace kvld
