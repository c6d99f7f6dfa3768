/*
 * Checks the table of unit weights by bar diameter: loading and saving its XML file, and looking
 * entries up. Diameters and weights are kept as text; a lookup compares the diameter as text and
 * only then turns the weight into a number. Weights that are no numbers are reported while loading
 * and count as 0 afterwards.
 */
#include "BusiModel/Steel/unCaSteelProportionList.h"

#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(SteelProportionList, ReadsMissingDefaultsAsTheProportionAndWritesThemExplicitly)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaSteelProportionList>();
    // The first entry has no DefValue and takes its Proportion, 2.47. The second has another
    // element name but is read all the same, and is saved below as SteelProportion.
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

    // A failed load also empties the list: the two entries read before are gone.
    EXPECT_EQ(list->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(list->GetCount(), 0);
}

TEST(SteelProportionList, LookupsCompareDiameterTextsNotNumbers)
{
    auto list = kvld::MakeObject<TCaSteelProportionList>();
    EXPECT_EQ(list->GetProportion("20"), 0);
    EXPECT_EQ(list->IndexOfEntry("普通钢筋", "20"), -1);
    EXPECT_FALSE(list->HasOrdinaryDiameter("20"));

    // The order of these entries matters: a search by diameter alone stops at this one with 2.5,
    // while a search with the kind goes on to position 1.
    list->AddProportion("20", "2.5", "2.5", "冷轧带肋");
    list->AddProportion("20", "2.47", "2.47", "普通钢筋");
    // A diameter with a letter is needed to tell the two comparisons apart: GetProportion respects
    // case, HasOrdinaryDiameter does not.
    list->AddProportion("d", "0.1", "0.1", "普通钢筋");
    EXPECT_DOUBLE_EQ(list->GetProportion("20"), 2.5) << "the first entry, whatever its kind";
    EXPECT_EQ(list->GetProportion("020"), 0);
    EXPECT_EQ(list->GetProportion("20.0"), 0);
    EXPECT_EQ(list->GetProportion("D"), 0) << "exact text";
    EXPECT_EQ(list->IndexOfEntry("普通钢筋", "20"), 1);
    EXPECT_TRUE(list->ContainsEntry("冷轧带肋", "20"));
    EXPECT_TRUE(list->HasOrdinaryDiameter("D")) << "any ASCII case";
    EXPECT_FALSE(list->HasOrdinaryDiameter("20.0"));
    // A position just outside either end gives null instead of an error.
    EXPECT_EQ(list->GetItem(-1), nullptr);
    EXPECT_EQ(list->GetItem(list->GetCount()), nullptr);
}

TEST(SteelProportionList, AUnitWeightThatIsNoNumberCountsZeroAndIsReportedOnceWhenLoaded)
{
    kvld::test::TTempFolder folder;
    const auto file = folder.Write("钢筋比重.xml", "<SteelProportionList><SteelProportion Diameter=\"20\" Proportion=\"x\"/>"
                                                   "<SteelProportion Diameter=\"22\" Proportion=\"\"/>"
                                                   "<SteelProportion Diameter=\"25\" Proportion=\"3.85\"/>"
                                                   "</SteelProportionList>");
    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    auto list = kvld::MakeObject<TCaSteelProportionList>();
    ASSERT_EQ(list->LoadFromFile(file), 0);
    kvld::SetNotifier(previous);
    // Two entries are bad, but they share one message that lists each as diameter and text in
    // brackets; the empty weight of 22 therefore appears as "22()".
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_NE(notifier.FMessages[0].FText.find("20(x)、22()"), std::string::npos) << notifier.FMessages[0].FText;
    EXPECT_EQ(list->GetProportion("20"), 0);
    EXPECT_EQ(list->GetProportion("22"), 0);
    EXPECT_DOUBLE_EQ(list->GetProportion("25"), 3.85);
}
