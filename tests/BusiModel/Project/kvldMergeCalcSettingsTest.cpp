/*
 * Merges the calculation settings of one fresh project into another and compares the target's wall
 * thickness list afterwards. Fill and Read reach that list through the same accessor, so rows are
 * written and read in the place where the merge works.
 */
#include "BusiModel/Project/kvldMergeCalcSettings.h"

#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using TThicks = std::map<std::string, std::string>;

TCaWallThickSettingList& Thicks(TCaProject& Project)
{
    return *Project.GetProjectSettingsMngrs()->GetCalcSettingList()->GetWallThickSettingList();
}

void Fill(TCaProject& Project, const TThicks& Rows)
{
    for (const auto& [defined, actual] : Rows)
        Thicks(Project).AddItem(defined, actual);
}

TThicks Read(TCaProject& Project)
{
    // Rows are keyed by defined thickness, so their order in the list is not checked, and two rows
    // of the same defined thickness would show as the later one.
    TThicks rows;
    for (int i = 0; i < Thicks(Project).GetCount(); ++i)
        rows[Thicks(Project).GetRow(i)->GetDefined()] = Thicks(Project).GetRow(i)->GetActual();
    return rows;
}

} // namespace

// Wall thicknesses both projects define take the source's actual thickness,
// those only the source defines are added; keeping the open project's values
// changes nothing.
TEST(MergeCalcSettings, WallThicknessesFollowTheChoiceRowByRow)
{
    for (const bool keepCurrent : {false, true}) {
        SCOPED_TRACE(keepCurrent);
        auto target = kvld::MakeObject<TCaProject>();
        auto source = kvld::MakeObject<TCaProject>();
        Fill(*target, {{"240", "240"}, {"120", "115"}});
        // 240 stands in both projects, 120 only in the target and 370 only in the source, so one
        // merge covers the three kinds of row.
        Fill(*source, {{"240", "250"}, {"370", "365"}});
        kvld::MergeCalcSettings(*target, *source, keepCurrent);
        EXPECT_EQ(Read(*target), keepCurrent ? (TThicks{{"240", "240"}, {"120", "115"}})
                                             : (TThicks{{"240", "250"}, {"120", "115"}, {"370", "365"}}));
    }
}
