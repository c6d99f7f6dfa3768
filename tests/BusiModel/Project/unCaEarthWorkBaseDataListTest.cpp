/*
 * Loads an XML text into TCaEarthWorkBaseDataList through a temporary file and checks how its
 * sections spread over four tables. Two of these tables hold the same kind of BaseParam row, so
 * the enclosing element decides where a row lands. One test saves the loaded object again and
 * compares the text; the other loads twice into one object to see what survives.
 */
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"

#include "BusiModel/Project/unCaSetSlopeList.h"
#include "BusiModel/Project/unCaSlotConstructWorkingFaceList.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {
// Doubles as input and as the expected output of the save, so attribute order, empty attributes
// and explicit closing tags must match what the writer produces.
const char* const kData =
    "<EarthWorkDataList><EarthCubage><BaseParam ParamName=\"土\" ParamValue=\"1\" DefaultValue=\"1\" Memo=\"\">"
    "</BaseParam></EarthCubage><SetSlopeList><SetSlope ST=\"一类土\" SSSP=\"1.2\" ME=\"1:0.5\" WIH=\"\" WOH=\"\" "
    "GOH=\"\"></SetSlope></SetSlopeList><BaseConstruct><BaseParam ParamName=\"基\" ParamValue=\"2\" DefaultValue=\"2\" "
    "Memo=\"\"></BaseParam><BaseParam ParamName=\"础\" ParamValue=\"3\" DefaultValue=\"3\" Memo=\"\"></BaseParam>"
    "</BaseConstruct><SlotConstructList><WFItem Ma=\"砖基础\" WL500=\"200\" WL1000=\"150\" WL2500=\"100\" "
    "WM2500=\"50\"></WFItem></SlotConstructList></EarthWorkDataList>";
}

TEST(EarthWorkBaseDataList, KeepsItsTwoParameterListsApartThroughItsFile)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("土方基础数据.xml", kData);
    auto data = kvld::MakeObject<TCaEarthWorkBaseDataList>();
    ASSERT_EQ(data->LoadFromFile(file), 0);
    EXPECT_EQ(data->GetEarthCubageList()->GetCount(), 1);
    EXPECT_EQ(data->GetBaseConstructList()->GetCount(), 2);
    // The slope comes from ME, the one filled method attribute: "1:0.5" yields the part after the
    // colon, "0.5".
    EXPECT_EQ(data->GetSetSlopeList()->GetSlopeRatio("一类土", "人工挖土"), "0.5");
    EXPECT_EQ(data->GetSlotConstructList()->GetRow(0)->GetWidthMore2500(), "50");
    EXPECT_STREQ(data->GetEarthCubageList()->ClassName(), "TCaBaseParamSettingList");

    const auto copy = folder.Path() / "copy.xml";
    EXPECT_EQ(kvld::test::SavedFileText(*data, copy), kData);
}

TEST(EarthWorkBaseDataList, LoadingClearsEveryTableAndReadsWhatTheFileHolds)
{
    kvld::test::TTempFolder folder;
    auto data = kvld::MakeObject<TCaEarthWorkBaseDataList>();
    ASSERT_EQ(data->LoadFromFile(folder.Write("full.xml", kData)), 0);
    // The first load filled all four tables, so the zero counts below show that a section absent
    // from the second file empties its table instead of keeping old rows.
    ASSERT_EQ(data->LoadFromFile(folder.Write("slope.xml", "<EarthWorkDataList><SetSlopeList><SetSlope ST=\"a\" SSSP=\"\" "
                                                           "ME=\"\" WIH=\"\" WOH=\"\" GOH=\"\"/></SetSlopeList>"
                                                           "</EarthWorkDataList>")),
              0);
    EXPECT_EQ(data->GetSetSlopeList()->GetCount(), 1);
    EXPECT_EQ(data->GetEarthCubageList()->GetCount(), 0);
    EXPECT_EQ(data->GetBaseConstructList()->GetCount(), 0);
    EXPECT_EQ(data->GetSlotConstructList()->GetCount(), 0);
}
