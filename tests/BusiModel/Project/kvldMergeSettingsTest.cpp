/*
 * Merges material tables floor by floor and recomputes the anchorage cells of a girder row from
 * rule tables. The first test compares whole tables of floors and concrete grades, including row
 * order. The second fills the rules first, then adds a row and runs the update, because the cells
 * are worked out from the rules and the row's concrete grade.
 */
#include "BusiModel/Project/kvldMergeSettings.h"

#include "BusiModel/Project/unCaBaseMaterial.h"
#include "BusiModel/Project/unCaBaseMaterialList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "MaterialTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using TRows = std::vector<std::pair<std::string, std::string>>;

struct MergeSettings : kvld::test::SteelRuleTables {
    std::unique_ptr<TCaCompBusiType> FTarget = kvld::MakeObject<TCaCompBusiType>();
    std::unique_ptr<TCaCompBusiType> FSource = kvld::MakeObject<TCaCompBusiType>();

    static void AddRow(TCaBaseMaterialList& Table, const std::string& Floor, const std::string& Concrete)
    {
        auto row = kvld::MakeObject<TCaPillarMaterial>();
        row->SetOwner(&Table);
        row->SetFloor(Floor);
        row->SetConcreteLevel(Concrete);
        // The smart pointer gives the row up here, so from now on the table holds it.
        Table.Add(row.release());
    }
    // (floors, concrete grade) of every row in order.
    static TRows Rows(const TCaBaseMaterialList& Table)
    {
        TRows rows;
        for (int i = 0; i < Table.GetCount(); ++i) {
            auto* row = dynamic_cast<TCaBaseMaterial*>(Table.GetItem(i));
            rows.emplace_back(row->GetFloor(), row->GetConcreteLevel());
        }
        return rows;
    }
};

} // namespace

// Target floors 1-5 and source floors 3-8: taking the source's values splits
// the target's row; keeping the open project's adds the source's 6-8 only.
TEST_F(MergeSettings, MaterialRowsSplitByFloorPieces)
{
    for (const bool keep : {false, true}) {
        auto target = kvld::MakeObject<TCaPillarMaterialList>();
        auto source = kvld::MakeObject<TCaPillarMaterialList>();
        AddRow(*target, "1-5", "C25");
        AddRow(*source, "3-8", "C35");
        kvld::MergeMaterialTable(*target, *source, keep);
        // Floors 3-5 are the overlap. Taking the source gives them C35 and leaves 1-2 with C25 in
        // a row behind them; keeping the target leaves 1-5 whole. In both cases 6-8 arrives last.
        const TRows expected = keep ? TRows{{"1-5", "C25"}, {"6-8", "C35"}}
                                    : TRows{{"3-5", "C35"}, {"1-2", "C25"}, {"6-8", "C35"}};
        EXPECT_EQ(Rows(*target), expected) << keep;
        // The source must come out unsplit, whichever side was chosen.
        EXPECT_EQ(Rows(*source), (TRows{{"3-8", "C35"}}));
    }
}

// The anchorage cells follow the seismic grade of each beam kind: C30 under
// "二级抗震" with a non-seismic base of 30 gives 35 and 35/38.
TEST_F(MergeSettings, AnchorageIsRecomputedFromTheGrades)
{
    // Rules are given for 0 and 2 but not for 1, which is why cell 1 is expected to be empty at
    // the end.
    AddAnchoring(0, "非抗震", {"30", "30", "30"});
    AddAnchoring(2, "非抗震", {"30", "30", "30"});
    // The two beam kinds get different grades, so that frame and non-frame cells of the same row
    // must differ: 35/38 against 30/33.
    AddGrade("框架梁", "二级抗震");
    AddGrade("非框架梁", "非抗震");
    TCaBaseMaterialList& girders = FTarget->GetGirderMaterialList();
    auto row = kvld::MakeObject<TCaGirderMaterial>();
    row->SetOwner(&girders);
    row->SetFloor("全部楼层");
    row->SetConcreteLevel("C30");
    // The plain pointer is taken before release empties the smart pointer, as the checks below
    // still need the row.
    TCaGirderMaterial* girder = row.get();
    girders.Add(row.release());
    kvld::UpdateMaterialAnchorage(*FTarget, "一级抗震");
    EXPECT_EQ(girder->GetCell(TCaGirderMaterial::csFrameWork, 0), "35");
    EXPECT_EQ(girder->GetCell(TCaGirderMaterial::csFrameWork, 2), "35/38");
    EXPECT_EQ(girder->GetCell(TCaGirderMaterial::csNotFrameWork, 2), "30/33");
    EXPECT_EQ(girder->GetCell(TCaGirderMaterial::csFrameWork, 1), "");
}
