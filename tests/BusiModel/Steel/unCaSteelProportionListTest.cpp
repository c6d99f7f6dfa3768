#include "BusiModel/Steel/unCaSteelProportionList.h"

#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(SteelProportionList, ReadsMissingDefaultsAsTheProportionAndWritesThemExplicitly)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaSteelProportionList>();
    const auto file = folder.Write("钢筋比重.xml", "<SteelProportionList><SteelProportion Diameter=\"20\" Proportion=\"2.47\" "
                                                   "SteelType=\"普通钢筋\"/><X Diameter=\"6\" Proportion=\"0.222\" "
                                                   "DefValue=\"0.22\"/></SteelProportionList>");
    ASSERT_EQ(list->LoadFromFile(file), 0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetRow(0)->GetDefValue(), "2.47");
    EXPECT_EQ(list->GetRow(1)->GetSteelType(), "");
    EXPECT_EQ(list->GetRow(1)->GetOwner(), list.get());

    EXPECT_EQ(kvld::test::SavedFileText(*list, file),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SteelProportionList><SteelProportion Diameter=\"20\" "
              "Proportion=\"2.47\" DefValue=\"2.47\" SteelType=\"普通钢筋\"/><SteelProportion Diameter=\"6\" "
              "Proportion=\"0.222\" DefValue=\"0.22\" SteelType=\"\"/></SteelProportionList>\r\n");

    EXPECT_EQ(list->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(list->GetCount(), 0);
}

TEST(SteelProportionList, OrdinaryDiametersCompareAsNumbers)
{
    auto list = kvld::MakeObject<TCaSteelProportionList>();
    list->AddProportion("14", "1.21", "1.21", "普通钢筋");
    list->AddProportion("16", "1.58", "1.58", "冷轧带肋");
    EXPECT_TRUE(list->HasOrdinaryDiameter("14"));
    EXPECT_TRUE(list->HasOrdinaryDiameter("14.0"));
    EXPECT_FALSE(list->HasOrdinaryDiameter("16")) << "another steel kind";
    EXPECT_FALSE(list->HasOrdinaryDiameter("x"));
}
