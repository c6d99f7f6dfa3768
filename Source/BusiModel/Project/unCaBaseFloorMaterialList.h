#pragma once
// The foundation material table: rows keyed by a foundation component type
// ("基础", "基础梁", "垫层" ...) rather than by floors.
#include "BusiModel/Project/unCaBaseMaterialList.h"

#include <string>
#include <string_view>

class TCaBaseFloorMaterialList : public TCaBaseMaterialList {
    KVLD_MATERIAL_TABLE(TCaBaseFloorMaterialList, TCaBaseFloorMaterial, "BFMList")

    // The first row whose CompType is the text (case counts).
    TCaBaseFloorMaterial* FindByCompType(std::string_view CompType) const;
    // The first row whose CompType contains the text.
    TCaBaseFloorMaterial* FindByCompTypePart(std::string_view Text) const;
    // The grade of the row of the type; empty when none.
    std::string GetConcreteLevelByCompType(std::string_view CompType) const;
    std::string GetBrickLevelByCompType(std::string_view CompType) const;
    std::string GetMortarLevelByCompType(std::string_view CompType) const;
    // The anchorage multiple from the first row whose CompType contains CompType,
    // when its concrete grade is the asked one or none is asked; an empty cell
    // takes the defaults. 0 without such a row.
    double GetFoundationAnchorFactor(std::string_view SeismicGrade, std::string_view Diameter,
                                     std::string_view SteelGrade, std::string_view CompType,
                                     std::string_view ConcreteLevel) const;
    // The defaults with CompType as the component set.
    void FillDefaultAnchorFactors(TCaBaseFloorMaterial& Row, std::string_view SeismicGrade,
                                  std::string_view ConcreteLevel, std::string_view CompType) const;

protected:
    std::string_view RowElementName() const override { return "BFM"; }

private:
    // A foundation row; nullptr for rows of other kinds.
    TCaBaseFloorMaterial* RowAt(int Index) const { return dynamic_cast<TCaBaseFloorMaterial*>(EntryAt(Index)); }
};
