// The anchorage lengths the project answers for bars of its components.
#include "BusiModel/Project/unCaProject.h"

#include "BusiModel/Project/unCaAntiEarthquakeGradeList.h"
#include "BusiModel/Project/unCaBaseAnchoringList.h"
#include "BusiModel/Project/unCaBaseFloorMaterialList.h"
#include "BusiModel/Project/unCaBaseMaterial.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"

namespace {

// The steel group whose text names the grade letter in brackets ("C" is in
// "HRB400(C) ..."); empty for a letter no group names.
std::string SteelGroupOf(std::string_view SteelGrade)
{
    // An empty grade would build the mark "()", which names no letter, so it is answered before
    // the search.
    if (SteelGrade.empty())
        return {};
    // The brackets keep the letter from matching inside the steel name: a bare "B" would be found
    // in "HRB400", while "(B)" is not. The first group holding the mark wins.
    const std::string mark = "(" + std::string(SteelGrade) + ")";
    for (std::string_view group : kvld::kSteelGradeGroups)
        if (group.find(mark) != std::string_view::npos)
            return std::string(group);
    return {};
}

// Multiplies a diameter by a whole-number multiple, both given as text: "20" and "35" give 700, in
// the unit of the diameter. If either text fails to parse the answer is 0, so a zero can mean a
// bad diameter as well as an unusable table cell.
double AnchorLength(std::string_view Diameter, const std::string& Multiple)
{
    double diameter = 0;
    std::int32_t multiple = 0;
    if (!kvld::TryStrToFloat(Diameter, diameter) || !kvld::TryStrToInt(Multiple, multiple))
        return 0;
    return diameter * multiple;
}

} // namespace

// Looks up the non-seismic multiple by steel group and concrete level, then scales it by the
// diameter. The concrete level comes from the project's component types, not from the caller.
// Without a global anchoring table the length is 0.
double TCaProject::GetNonAntiAnchorLength(std::string_view Category, std::string_view SubClass,
                                          std::string_view FloorNo, std::string_view SteelGrade,
                                          std::string_view Diameter)
{
    const TCaBaseAnchoringList* table = GlobalBaseAnchoringList();
    if (!table)
        return 0;
    std::string concrete;
    GetCompTypeList().GetConcreteLevel(Category, FloorNo, SubClass, concrete);
    // "非抗震" (non-seismic) is passed where the seismic variant passes its grade, so it must match
    // the table's own wording exactly.
    return AnchorLength(Diameter, table->GetAnchorValue(SteelGroupOf(SteelGrade), "非抗震", concrete));
}

// Works like the non-seismic lookup, but the table is asked with a seismic grade resolved for this
// subclass and floor.
double TCaProject::GetAntiAnchorLength(std::string_view Category, std::string_view SubClass, std::string_view FloorNo,
                                       std::string_view SteelGrade, std::string_view Diameter)
{
    const TCaBaseAnchoringList* table = GlobalBaseAnchoringList();
    if (!table)
        return 0;
    std::string concrete;
    GetCompTypeList().GetConcreteLevel(Category, FloorNo, SubClass, concrete);
    const std::string projectGrade = FPrjSurvey ? FPrjSurvey->GetKzGrade() : std::string();
    const TCaAntiEarthquakeGradeList* grades = GlobalAntiEarthquakeGradeList();
    // The grade list may answer a grade specific to the subclass and floor, and that takes
    // precedence. An empty answer, or no list at all, falls back to the survey's grade, which is
    // itself empty when there is no survey.
    std::string level = grades ? grades->GetGrade(projectGrade, SubClass, FloorNo) : std::string();
    if (level.empty())
        level = projectGrade;
    return AnchorLength(Diameter, table->GetAnchorValue(SteelGroupOf(SteelGrade), level, concrete));
}

// Returns a multiple of the diameter, not a length. The category and subclass choose the material
// list, and the order of the tests matters; a combination that none of them covers gives 0.
double TCaProject::GetAnchorCoefficient(std::string_view Diameter, std::string_view SteelGrade,
                                        std::string_view ConcreteGrade, std::string_view FloorNo,
                                        std::string_view SubClass, std::string_view Category)
{
    const std::string group = SteelGroupOf(SteelGrade);
    const std::string seismic = FPrjSurvey ? FPrjSurvey->GetKzGrade() : std::string();
    TCaCompBusiType& types = GetCompTypeList();
    if (Category == "柱") {
        // The cast gives both branches a common base type, so one reference can stand for either
        // list.
        TCaBaseMaterialList& list = SubClass == "构造柱" ? static_cast<TCaBaseMaterialList&>(types.GetGZZMaterialList())
                                                         : types.GetPillarMaterialList();
        return list.GetAnchorFactor(seismic, Diameter, group, FloorNo, ConcreteGrade);
    }
    // Tested before the "梁" category, and by subclass alone: a "圈梁" filed under "梁" would
    // otherwise be answered from the girder list.
    if (kvld::SameText(SubClass, "圈梁") || kvld::SameText(SubClass, "压顶") || SubClass == "过梁")
        return types.GetQLMaterialList().GetAnchorFactor(seismic, Diameter, group, FloorNo, ConcreteGrade);
    if (Category == "梁" || Category == "板")
        return types.GetGirderMaterialList().GetBeamAnchorFactor(SubClass, seismic, Diameter, group, FloorNo,
                                                                 ConcreteGrade);
    if (Category == "墙")
        return types.GetWallMaterialList().GetAnchorFactor(seismic, Diameter, group, FloorNo, ConcreteGrade);
    if (Category == "基础工程") {
        // The foundation table keys its rows by material kind ("基础" for every
        // footing); a project without a row of the kind anchors by the table's
        // defaults, not by nothing (a footing's bars fell to the 200 floor).
        const TCaBaseFloorMaterialList& list = types.GetBaseFloorMaterialList();
        const std::string kind = FoundationMaterialKind(SubClass);
        // The exact subclass is tried before its broader kind, and the first positive factor wins.
        // The second key is a view into kind, which therefore has to outlive the loop.
        for (const std::string_view key : {SubClass, std::string_view(kind)})
            if (const double factor = list.GetFoundationAnchorFactor(seismic, Diameter, group, key, ConcreteGrade);
                factor > 0)
                return factor;
        // A temporary material receives the defaults, so the project's list, held by const
        // reference, gains no row.
        const auto defaults = kvld::MakeObject<TCaBaseFloorMaterial>();
        list.FillDefaultAnchorFactors(*defaults, seismic, ConcreteGrade, kind);
        const int index = kvld::SteelGradeGroupIndex(group);
        // A negative index means the steel group is unknown, so it must be caught before it is
        // used to pick a grade.
        return index < 0 ? 0 : kvld::ReadAnchorCell(defaults->GetSteelGrade(index), Diameter);
    }
    return 0;
}

// Takes the concrete grade from the caller, unlike the basic lengths, which look it up. The
// coefficient stays a double, so fractions survive: diameter 20 with 35.5 gives 710.
double TCaProject::GetAnchorLengthByKind(std::string_view Diameter, std::string_view SteelGrade,
                                         std::string_view ConcreteGrade, std::string_view FloorNo,
                                         std::string_view SubClass, std::string_view Category)
{
    double diameter = 0;
    if (!kvld::TryStrToFloat(Diameter, diameter))
        return 0;
    return diameter * GetAnchorCoefficient(Diameter, SteelGrade, ConcreteGrade, FloorNo, SubClass, Category);
}

// Gives the same result as the plain variant, because the coefficient already takes the survey's
// seismic grade into account.
double TCaProject::GetAnchorLengthEByKind(std::string_view Diameter, std::string_view SteelGrade,
                                          std::string_view ConcreteGrade, std::string_view FloorNo,
                                          std::string_view SubClass, std::string_view Category)
{
    return GetAnchorLengthByKind(Diameter, SteelGrade, ConcreteGrade, FloorNo, SubClass, Category);
}

// Forwards with the arguments reordered: the diameter comes first here and last there. All five
// are string views, so a swapped pair would still compile.
double TCaProject::GetBasicAnchorLengthE(std::string_view Diameter, std::string_view SteelGrade,
                                         std::string_view FloorNo, std::string_view SubClass,
                                         std::string_view Category)
{
    return GetAntiAnchorLength(Category, SubClass, FloorNo, SteelGrade, Diameter);
}

double TCaProject::GetBasicAnchorLength(std::string_view Diameter, std::string_view SteelGrade,
                                        std::string_view FloorNo, std::string_view SubClass,
                                        std::string_view Category)
{
    return GetNonAntiAnchorLength(Category, SubClass, FloorNo, SteelGrade, Diameter);
}
