/*
 * Tests the two wall setting lists, thicknesses and switches, and the parent that holds both.
 * Reading sets the defaults from the values read, and RestoreDefaults goes back to them. Lookups
 * differ: thicknesses are found by exact text, switches by name without regard to case.
 */
#include "BusiModel/Project/unCaWallSettingList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"

#include <gtest/gtest.h>

using kvld::test::ReadElement;
using kvld::test::WriteElement;

TEST(WallSettingList, DefaultsComeFromTheValuesReadAndAreRestored)
{
    auto walls = kvld::MakeObject<TCaWallSettingList>();
    // No defaults are given, so "200", "190" and "否" become their own defaults. The upper-case
    // TABWALL is accepted on reading and written as TabWall further down.
    ASSERT_TRUE(ReadElement("<WallList><WallThickList><WallThick Defined=\"200\" Actual=\"190\"/></WallThickList>"
                            "<TabWallList><TABWALL ItemName=\"是否生成构造柱\" ItemValue=\"否\"/></TabWallList></WallList>",
                            *walls));
    TCaWallThickSettingList& thick = *walls->GetWallThickSettingList();
    ASSERT_EQ(thick.GetCount(), 1);
    TCaWallThickSettingItem& row = *thick.GetRow(0);
    EXPECT_EQ(row.GetDefaultDefinedValue(), "200");
    EXPECT_EQ(row.GetDefaultActualValue(), "190");
    row.SetDefined("240");
    row.SetActual("230");
    thick.RestoreDefaults();
    EXPECT_EQ(row.GetDefined(), "200");
    EXPECT_EQ(row.GetActual(), "190");

    TCaTabWallSettingItem& tab = *walls->GetTabWallSettingList()->GetRow(0);
    EXPECT_EQ(tab.GetDefaultValue(), "否");
    tab.SetItemValue("是");
    walls->GetTabWallSettingList()->RestoreDefaults();
    EXPECT_EQ(tab.GetItemValue(), "否");

    // The defaults are written out as attributes of their own, so a later read need not derive
    // them from the values.
    EXPECT_EQ(WriteElement(*walls),
              "<WallList><WallThickList><WallThick Defined=\"200\" Actual=\"190\" DefaultDefinedValue=\"200\" "
              "DefaultActualValue=\"190\"></WallThick></WallThickList><TabWallList><TabWall ItemName=\"是否生成构造柱\" "
              "ItemValue=\"否\" DefaultValue=\"否\"></TabWall></TabWallList></WallList>");

    // Empties both sublists but leaves the list objects in place.
    walls->Clear();
    EXPECT_EQ(walls->GetWallThickSettingList()->GetCount(), 0);
    EXPECT_EQ(walls->GetTabWallSettingList()->GetCount(), 0);
}

TEST(WallSettingList, SwitchesAreOnUnlessTheirValueIsNo)
{
    auto list = kvld::MakeObject<TCaTabWallSettingList>();
    // "A" occurs twice with opposite values; the first one decides, so it is off.
    ASSERT_TRUE(ReadElement("<TabWallList><TabWall ItemName=\"A\" ItemValue=\"否\"/><TabWall ItemName=\"B\" ItemValue=\"\"/>"
                            "<TabWall ItemName=\"C\" ItemValue=\"是\"/><TabWall ItemName=\"A\" ItemValue=\"是\"/>"
                            "</TabWallList>",
                            *list));
    struct TCase {
        const char* FName;
        bool FOn;
    };
    // A switch is off for "否" alone: an empty value and a name that is not in the list both count
    // as on.
    for (const TCase& c : {TCase{"A", false}, TCase{"a", false}, TCase{"B", true}, TCase{"C", true}, TCase{"无", true}})
        EXPECT_EQ(list->IsSwitchOn(c.FName), c.FOn) << c.FName;
}

TEST(WallSettingList, ThicknessLookupMatchesTheDefinedTextExactly)
{
    auto list = kvld::MakeObject<TCaWallThickSettingList>();
    list->AddItem("200", "190");
    list->AddItem("240.5", "240");
    list->AddItem("300", "x");
    EXPECT_DOUBLE_EQ(list->GetActualThick("200"), 190);
    // The same number written differently does not match, and a miss gives 0.
    EXPECT_DOUBLE_EQ(list->GetActualThick("200.0"), 0);
    std::string actual;
    EXPECT_TRUE(list->TryGetActual("240.5", actual));
    EXPECT_EQ(actual, "240");
    EXPECT_FALSE(list->TryGetActual("250", actual));
    // The row is found but its text is no number, which throws instead of giving 0.
    EXPECT_THROW(list->GetActualThick("300"), kvld::EConvertError);

    // The result is divided by 1000: 200 finds the row "200" with 190 and gives 0.19. Without a
    // row, or without a list, the thickness passed in is used, so 120 gives 0.12.
    EXPECT_DOUBLE_EQ(kvld::CalcWallThickness(list.get(), 200), 0.19);
    EXPECT_DOUBLE_EQ(kvld::CalcWallThickness(list.get(), 240.5), 0.24);
    EXPECT_DOUBLE_EQ(kvld::CalcWallThickness(list.get(), 120), 0.12);
    EXPECT_DOUBLE_EQ(kvld::CalcWallThickness(nullptr, 200), 0.2);
    EXPECT_THROW(kvld::CalcWallThickness(list.get(), 300), kvld::EConvertError);
}
