/*
 * Splits a two-zone hoop notation at its slash and writes the zones into the hoop items of a beam
 * definition. Both analysers check the text against their pattern, cut it into TZoneHoop values
 * and pass these to ApplyZoneHoops. That fills the items already in the list for the dense zones,
 * then appends an arrangement chosen by the normal zone's legs and fills only the new items.
 */
#include "BusiModel/SteelCalc/unCaGirderDefinitionHoopAnalysis.h"

#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "BusiModel/SteelCalc/kvldDefinitionHoops.h"
#include "BusiModel/SteelCalc/kvldGirderNotation.h"
#include "BusiModel/SteelCalc/unCaGirderStretchSteelAnalysis.h"

#include <string>

namespace {

constexpr std::string_view kLegsPattern = R"(^([A-E]|([BCE]F))\d+[\.\d+]*@\d+\(\d+\)[\/\d+]*\(\d+\)$)";
constexpr std::string_view kGroupsPattern =
    R"(^([A-E]|([BCE]F))\d+[\.\d+]*@\d+\(\d+\)\/([A-E]|([BCE]F))\d+[\.\d+]*@\d+\(\d+\)$)";


// The characters after the first "(" but the last one.
std::string_view LegsOf(std::string_view Part)
{
    // For "200(2)" the bracket is at 3, so 6 - 3 - 2 = 1 character, "2", is taken. The size test
    // keeps the unsigned subtraction from wrapping when nothing follows the bracket.
    const auto open = Part.find('(');
    return open == std::string_view::npos || Part.size() < open + 2 ? std::string_view{}
                                                                     : Part.substr(open + 1, Part.size() - open - 2);
}

// One zone's hoops: grade, diameter and the spacings written on its items.
struct TZoneHoop {
    std::string Grade;
    // The views point into the notation text, which must outlive this value; only the grade is a
    // copy.
    std::string_view Diameter;
    std::string_view MinSpacing;
    std::string_view MaxSpacing;
};

// A hoop group such as A8@200(2): its grade, diameter and spacing for both.
TZoneHoop CutZoneGroup(std::string_view Group)
{
    // A10@100(4) is cut into grade "A", diameter "10" and spacing "100", which serves as both
    // minimum and maximum.
    const std::string grade = TCaGirderSteelAnalysis3::GetGradeLetters(Group);
    const std::string_view rest = Group.substr(grade.size());
    const std::string_view spacing = kvld::TextBefore(kvld::TextAfter(rest, '@'), '(');
    return {grade, kvld::TextBefore(rest, '@'), spacing, spacing};
}

// The existing hoop items take the dense zones, the items of the normal
// zone's arrangement (appended) the normal zone.
bool ApplyZoneHoops(TObject* Items, const TZoneHoop& Dense, const TZoneHoop& Normal, std::string_view NormalLegs)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!list)
        return false;
    const kvld::TDefinitionHoopZones zones = kvld::DefinitionHoopZones(Items, "");
    // Fills the hoops in the index range From to To, To excluded; items of other steel types in it
    // stay as they are.
    const auto fill = [&](int From, int To, const TZoneHoop& Zone, const std::string& Count) {
        const kvld::TDefinitionHoop hoop{Zone.Grade, Zone.Diameter, Zone.MinSpacing, Zone.MaxSpacing, Count};
        for (int i = From; i < To; ++i)
            if (TCaBaseSteel* item = list->EntryAt(i); item && item->GetSteelType() == sstHoop)
                kvld::FillDefinitionHoop(*item, hoop, zones);
    };
    // The count is written as formula text, not computed: spacing 100 gives the dense length
    // "/100+1", in brackets and times 2.
    fill(0, list->GetCount(), Dense, "(" + zones.ELength + "/" + std::string(Dense.MinSpacing) + "+1)*2");

    // Taken before the arrangement is added, so that the second fill starts at the first new item
    // and leaves the dense ones alone. If no shape is created, the range is empty and the result
    // is still true.
    const int appendedFrom = list->GetCount();
    if (auto shape = GetSteelParameterizeShapeFactory().CreateShapeByName(kvld::HorizontalHoopShapeClass(NormalLegs),
                                                                           GetCurSteelHoopFormulaList())) {
        shape->InitSteels(false);
        list->AddParamShapeSteels(shape->GetShapeSteelList());
    }
    fill(appendedFrom, list->GetCount(), Normal,
         "(" + zones.NELength + "-2*" + std::string(kvld::kDefinitionCover) + ")/" + std::string(Normal.MaxSpacing));
    return true;
}

} // namespace

namespace kvld {

std::string HorizontalHoopShapeClass(std::string_view Legs)
{
    // Legs "2" give "TCaSteelHorParamShape0201", legs "12" give "TCaSteelHorParamShape1201".
    return "TCaSteelHorParamShape" + std::string(Legs.size() > 1 ? "" : "0") + std::string(Legs) + "01";
}

} // namespace kvld

TCaGirderSteelAnalysis6::TCaGirderSteelAnalysis6(std::string_view SubClass)
    : TCaBaseSteelAnalysis("梁", SubClass, "", kLegsPattern)
{
}

bool TCaGirderSteelAnalysis6::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    // The match comes first because the cutting below relies on the separators being in place.
    if (!IsMatch(Text))
        return false;
    const std::string_view densePart = kvld::TextBefore(Text, '/');
    const std::string_view normalPart = kvld::TextAfter(Text, '/');
    const TZoneHoop dense = CutZoneGroup(densePart);
    // The part after the slash has no grade or diameter, so both zones share one value:
    // A10@100(4)/200(2) gives A, 10, minimum 100, maximum 200. The dense count then uses the
    // minimum and the normal count the maximum.
    const TZoneHoop both{dense.Grade, dense.Diameter, dense.MinSpacing, kvld::TextBefore(normalPart, '(')};
    return ApplyZoneHoops(Items, both, both, LegsOf(normalPart));
}

TCaGirderSteelAnalysis10::TCaGirderSteelAnalysis10(std::string_view SubClass)
    : TCaBaseSteelAnalysis("梁", SubClass, "", kGroupsPattern)
{
}

bool TCaGirderSteelAnalysis10::ApplyToSteelList(std::string_view, std::string_view Text, TObject* Items)
{
    if (!IsMatch(Text))
        return false;
    const std::string_view normalPart = kvld::TextAfter(Text, '/');
    // Each zone brings its own grade, diameter and spacing: A10@100(4)/A8@200(2) gives the
    // existing hoops A, 10, 100 and the appended ones A, 8, 200, in an arrangement for 2 legs.
    return ApplyZoneHoops(Items, CutZoneGroup(kvld::TextBefore(Text, '/')), CutZoneGroup(normalPart), LegsOf(normalPart));
}
