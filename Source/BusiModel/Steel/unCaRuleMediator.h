#pragma once
// The one entry through which the steel calculation asks its rule questions:
// node formulas, pillar material grades, joints, calculation settings, unit
// weights, hooks, hoop formulas, and the length formulas and picture numbers of
// the rule files. A question is a kind word (family in the low byte, sub-query
// in the high byte) with its arguments; the answer is one variant.
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldVariant.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class ICaProject;
class TCaNodeSettingParam;

struct TRuleQueryKind {
    std::uint8_t Family = 0;
    std::uint8_t SubQuery = 0;

    // The packed word: family in the low byte, sub-query in the high byte.
    static constexpr TRuleQueryKind FromWord(std::uint16_t Word)
    {
        return {static_cast<std::uint8_t>(Word & 0xFF), static_cast<std::uint8_t>(Word >> 8)};
    }
};

class TCaRuleMediator : public TObject {
    KVLD_CLASS(TCaRuleMediator, TObject)

public:
    using TArguments = std::span<const kvld::TVariant>;

    // The project whose pillar materials family 1 reads; nullptr unbinds.
    void SetProject(ICaProject* Project) { FProject = Project; }
    ICaProject* GetProject() const { return FProject; }

    // The answer starts as the integer 0; each family says what it gives.
    // Conversion errors of the arguments propagate.
    void Query(TRuleQueryKind Kind, TArguments Arguments, kvld::TVariant& Answer);

    // Family 0 (node settings of the open project): sub 0 the node's formula,
    // 1 its picture text, 2 its display name; empty for an unknown node, 0
    // without a list.
    void QueryNodeSetting(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Family 1 (pillar materials of the bound project) for a floor range: sub 0
    // the concrete grade ("C30" when no row), 1 to 3 the brick, mortar and cover
    // texts (empty when no row).
    void QueryMaterial(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Family 2: grade letter, diameter and column word; empty unless all three.
    void QueryConnectSetting(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Family 3: sub 0 a setting by code (and calculation type), 1 the hoop
    // densification length, 2 the tie-bar setting, 3 the hanging-bar bend angle.
    void QuerySteelCalcSetting(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Family 4: the unit weight of a diameter as a number; 0 without a list.
    void QueryUnitWeight(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Family 6, sub 0: the hoop hook length of an angle, seismic or not.
    void QueryBendHook(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Family 7: sub 0 the hoop length of a side from the hoop formula, 1 and 2
    // the double-bar and single-bar length settings.
    void QueryHoopFormula(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    // Families 9 and 10, sub 0: a bar's length formula and picture number from
    // the program's rule lists.
    void QueryFormulaRule(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);
    void QueryPicNoRule(std::uint8_t SubQuery, TArguments Arguments, kvld::TVariant& Answer);

private:
    ICaProject* FProject = nullptr;
};

// The program's mediator, made on first use.
TCaRuleMediator& GetRuleMediator();

namespace kvld {

// Start-up: reads the program's "钢筋公式规则.rul" and "钢筋图号规则.rul" from
// "系统数据\钢筋数据"; a missing file leaves its list empty, one that cannot be
// read is named to the user and leaves its list empty.
void LoadSteelRuleFiles();

} // namespace kvld
