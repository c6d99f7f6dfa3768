/*
 * Merges steel calculation settings and node settings, where a row counts as modified when its
 * value differs from its default. One shared decision, TakesMergedSettingRow, is tested as a
 * table; the two list merges are then run first with the open project's values kept and then, on
 * the same target, with the source's taken. The second run therefore starts from what the first
 * one left.
 */
#include "BusiModel/Project/kvldMergeSteelSettings.h"

#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Rows of (code, value, default, enabled), all of one group and type.
struct TRow {
    // A row with Value equal to DefValue is unmodified. IsEnable is T unless a test sets f to
    // disable the row.
    std::string Code;
    std::string Value;
    std::string DefValue;
    std::string IsEnable = "T";
};

std::unique_ptr<TCaSteelCalcSettingParamList> SteelList(const std::vector<TRow>& Rows)
{
    std::string xml = "<SteelCalSettingList>";
    // The texts go into the XML unescaped, so test rows must not contain quotes, ampersands or
    // angle brackets. Group and type are fixed, which leaves the code to tell rows apart.
    for (const TRow& row : Rows)
        xml += "<SteelCalSetting Code=\"" + row.Code + "\" Value=\"" + row.Value + "\" DefValue=\"" + row.DefValue
            + "\" Group=\"KL\" Type=\"1\" IsEnable=\"" + row.IsEnable + "\"/>";
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    EXPECT_TRUE(kvld::test::ReadElement(xml + "</SteelCalSettingList>", *list));
    return list;
}

std::unique_ptr<TCaNodeSettingList> NodeList(const std::vector<TRow>& Rows)
{
    auto list = kvld::MakeObject<TCaNodeSettingList>();
    for (const TRow& row : Rows) {
        // The braces start all texts empty; only the four fields below are filled, with Value
        // going into the display name.
        TCaNodeSettingList::TTexts texts{};
        texts[static_cast<std::size_t>(TNodeField::Node)] = row.Code;
        texts[static_cast<std::size_t>(TNodeField::DispName)] = row.Value;
        texts[static_cast<std::size_t>(TNodeField::DefValue)] = row.DefValue;
        texts[static_cast<std::size_t>(TNodeField::IsEnable)] = row.IsEnable;
        list->AddNode(texts);
    }
    return list;
}

} // namespace

TEST(MergeSteelSettings, TheModifiedValueIsKeptAndTheChoiceDecidesWhenBothAre)
{
    // The source's row is taken when it is modified and either the target's is not or the current
    // values are not kept. An unmodified source never replaces a modified target, as the fifth
    // case shows.
    struct TCase {
        bool TargetModified;
        bool SourceModified;
        bool KeepCurrent;
        bool Takes;
    } cases[] = {
        {false, true, true, true},   {false, true, false, true},  {true, true, true, false},
        {true, true, false, true},   {true, false, false, false}, {false, false, false, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(kvld::TakesMergedSettingRow(c.TargetModified, c.SourceModified, c.KeepCurrent), c.Takes)
            << c.TargetModified << c.SourceModified << c.KeepCurrent;
}

TEST(MergeSteelSettings, SteelCalculationRowsMatchByCodeTypeAndGroupAndDisabledOnesStay)
{
    // The three rows are one at its default, one modified and one disabled. The source's third row
    // is enabled and modified, so it is the target's flag that blocks the change.
    auto target = SteelList({{"甲", "a", "a"}, {"乙", "b2", "b"}, {"丙", "c", "c", "f"}});
    auto source = SteelList({{"甲", "a2", "a"}, {"乙", "b3", "b"}, {"丙", "c2", "c"}});
    kvld::MergeSteelCalcSettings(*target, *source, true);
    EXPECT_EQ(target->GetRow(0)->GetValue(), "a2") << "at its default the target takes the changed value";
    EXPECT_EQ(target->GetRow(1)->GetValue(), "b2") << "both changed: the open project's value stays";
    EXPECT_EQ(target->GetRow(2)->GetValue(), "c") << "a disabled setting never changes";
    // Only the choice differs now: b2 gives way to b3, while the disabled row still holds c.
    kvld::MergeSteelCalcSettings(*target, *source, false);
    EXPECT_EQ(target->GetRow(1)->GetValue(), "b3");
    EXPECT_EQ(target->GetRow(2)->GetValue(), "c");
}

TEST(MergeSteelSettings, NodeRowsMatchByNode)
{
    auto target = NodeList({{"节点1", "默认", "默认"}, {"节点2", "改过", "默认"}});
    // The source lists the nodes in reverse order, so a merge by position would put the texts in
    // the wrong rows.
    auto source = NodeList({{"节点2", "也改过", "默认"}, {"节点1", "改了", "默认"}});
    kvld::MergeNodeSettings(*target, *source, true);
    EXPECT_EQ(target->GetRow(0)->Get<TNodeField::DispName>(), "改了");
    EXPECT_EQ(target->GetRow(1)->Get<TNodeField::DispName>(), "改过");
    kvld::MergeNodeSettings(*target, *source, false);
    EXPECT_EQ(target->GetRow(1)->Get<TNodeField::DispName>(), "也改过");
}
