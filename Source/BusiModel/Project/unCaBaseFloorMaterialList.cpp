#include "BusiModel/Project/unCaBaseFloorMaterialList.h"

#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBaseFloorMaterialList, TCaBaseMaterialList, kvld::NewModelObject<TCaBaseFloorMaterialList>, {})

TCaBaseFloorMaterial* TCaBaseFloorMaterialList::FindByCompType(std::string_view CompType) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* row = RowAt(i); row && row->GetCompType() == CompType)
            return row;
    return nullptr;
}

TCaBaseFloorMaterial* TCaBaseFloorMaterialList::FindByCompTypePart(std::string_view Text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (auto* row = RowAt(i); row && row->GetCompType().find(Text) != std::string::npos)
            return row;
    return nullptr;
}

std::string TCaBaseFloorMaterialList::GetConcreteLevelByCompType(std::string_view CompType) const
{
    const auto* row = FindByCompType(CompType);
    return row ? row->GetConcreteLevel() : std::string();
}

std::string TCaBaseFloorMaterialList::GetBrickLevelByCompType(std::string_view CompType) const
{
    const auto* row = FindByCompType(CompType);
    return row ? row->GetBrickLevel() : std::string();
}

std::string TCaBaseFloorMaterialList::GetMortarLevelByCompType(std::string_view CompType) const
{
    const auto* row = FindByCompType(CompType);
    return row ? row->GetMortarLevel() : std::string();
}

double TCaBaseFloorMaterialList::GetFoundationAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter,
                                                           std::string_view SteelGrade, std::string_view CompType,
                                                           std::string_view ConcreteLevel) const
{
    // The row of the kind itself before one whose kind merely contains it: a
    // table with "基础梁" or "砖基础" above "基础" must not anchor footings by
    // the beam's or the brick footing's cells.
    const TCaBaseFloorMaterial* row = FindByCompType(CompType);
    if (!row)
        row = FindByCompTypePart(CompType);
    if (!row || !(ConcreteLevel.empty() || kvld::SameText(row->GetConcreteLevel(), ConcreteLevel)))
        return 0;
    const int group = kvld::SteelGradeGroupIndex(SteelGrade);
    std::string cell = group < 0 ? std::string() : row->GetSteelGrade(group);
    if (cell.empty()) {
        const auto defaults = kvld::MakeObject<TCaBaseFloorMaterial>();
        FillDefaultAnchorFactors(*defaults, SeismicGrade, ConcreteLevel, CompType);
        cell = group < 0 ? std::string() : defaults->GetSteelGrade(group);
    }
    return kvld::ReadAnchorCell(cell, Diameter);
}

void TCaBaseFloorMaterialList::FillDefaultAnchorFactors(TCaBaseFloorMaterial& Row, std::string_view SeismicGrade,
                                                        std::string_view ConcreteLevel,
                                                        std::string_view CompType) const
{
    const TAnchorCells cells = ComputeDefaultAnchorFactors(GetSeismicGrade(SeismicGrade, CompType),
                                                           ConcreteLevel.empty() ? "C30" : ConcreteLevel);
    for (int group = 0; group < kvld::kSteelGradeGroupCount; ++group)
        Row.SetSteelGrade(group, cells[static_cast<std::size_t>(group)]);
}
