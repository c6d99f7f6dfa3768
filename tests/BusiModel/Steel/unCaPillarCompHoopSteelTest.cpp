// A pillar's hoop bar: its layout fields in the element, the hoop variables
// and what it leaves to the pillar bars.
#include "BarProjectScene.h"
#include "BusiModel/Steel/unCaPillarCompHoopSteel.h"
#include "BusiModel/Steel/unCaPillarCompLongSteel.h"

#include <gtest/gtest.h>

using kvld::test::Variable;
constexpr auto ReadInto = &kvld::test::ReadBarElement;
using PillarHoop = kvld::test::TBarProjectScene;

namespace {

// Has none of the hoop's own layout attributes, so that reading it shows what stands in for each.
// Further attributes are appended after it with a leading blank.
constexpr std::string_view kRequired = R"(CA="F" ID="7" NM="箍筋" CD="G" SD="8" SL="A" SPN="1" SF="[L]" )"
                                       R"(SFD="" SLE="1600" SP="0.395" SW="23.1" SR="40" SJT="绑扎" SJ="" )"
                                       R"(CompCategory="柱" CompSubClass="砼柱" SteelType="箍筋")";

} // namespace

TEST(PillarHoopElement, LayoutFieldsWrittenAndReadWithTheirDefaults)
{
    auto hoop = kvld::MakeObject<TCaPillarCompHoopSteel>();
    // These are the values of a newly made hoop. They differ from what reading gives for missing
    // attributes: outer here but b side there, shape 0 here but 1 there.
    EXPECT_EQ(hoop->GetHoopSteelType(), hstOuter);
    EXPECT_EQ(hoop->GetHoopSteelNo(), "");
    EXPECT_EQ(hoop->GetHoopShapeNo(), 0);
    EXPECT_EQ(hoop->GetHoopSteelNumReceiveType(), hsnrtDistance);
    EXPECT_EQ(hoop->GetCompSteelType(), "箍筋");
    EXPECT_EQ(hoop->GetSteelType(), sstHoop);

    // Set before reading to show that a missing OLS leaves the limbs as they are, whereas the
    // other missing layout fields are replaced.
    hoop->SetOwnerLimbs("kept");
    ASSERT_TRUE(ReadInto(*hoop, kRequired));
    EXPECT_EQ(hoop->GetHoopSteelType(), hstBSide) << "an older element";
    EXPECT_EQ(hoop->GetHoopSteelNo(), "2#");
    EXPECT_EQ(hoop->GetHoopShapeNo(), 1);
    EXPECT_EQ(hoop->GetHoopSteelNumReceiveType(), hsnrtDistance);
    EXPECT_EQ(hoop->GetOwnerLimbs(), "kept");

    // The least value is larger than the greatest, and both are kept without being ordered. Of the
    // unreadable numbers, the type and the count method fall to their value 0, but the shape
    // number falls to 1.
    ASSERT_TRUE(ReadInto(*hoop, std::string(kRequired) + R"( SteelMin="12.5" SteelMax="3" OLS="0201" )"
                                                         R"(HoopSteelType="x" HoopSteelNo="1#" HoopShapeNo="y" HSNRT="z")"));
    EXPECT_EQ(hoop->GetSteelMin(), 12.5) << "the range is read back as written";
    EXPECT_EQ(hoop->GetSteelMax(), 3);
    EXPECT_EQ(hoop->GetOwnerLimbs(), "0201");
    EXPECT_EQ(hoop->GetHoopSteelType(), hstOuter) << "no number reads as 0";
    EXPECT_EQ(hoop->GetHoopShapeNo(), 1);
    EXPECT_EQ(hoop->GetHoopSteelNumReceiveType(), hsnrtDirectCount);

    hoop->SetSteelMin(12.5);
    // Enumerations are written as numbers, here 2 for the h side and 4 for the unknown count
    // method, so changing the order of their values would change the meaning of stored elements.
    hoop->SetHoopSteelType(hstHSide);
    hoop->SetHoopShapeNo(3);
    hoop->SetHoopSteelNumReceiveType(hsnrtUnKnow);
    const std::string attributes = hoop->GetXmlAttributes();
    // The layout attributes must come last and in this order, after those shared with other bars.
    EXPECT_TRUE(attributes.ends_with(
        R"( SteelMin="12.5" SteelMax="3" OLS="0201" HoopSteelType="2" HoopSteelNo="1#" HoopShapeNo="3" HSNRT="4")"))
        << attributes;
    kvld::TVariant value;
    ASSERT_EQ(hoop->GetProp("HoopSteelNo", value), 0);
    EXPECT_EQ(value.AsString(), "1#");

    // The layouts set the hoop through its face.
    ICaHoopSteelItem& face = *hoop;
    face.SetHoopSteelType(hstCustom);
    face.SetOLS("0302");
    EXPECT_EQ(hoop->GetHoopSteelType(), hstCustom);
    EXPECT_EQ(hoop->GetOwnerLimbs(), "0302");
}

TEST_F(PillarHoop, HoopVariablesAndWhatPassesToThePillarBar)
{
    // The lap depends on the method chosen in this setting, so the method and the coefficient are
    // set before the hoop is asked.
    FSettings->FindByCode("墙身钢筋搭接长度")->SetValue("按平法图集计算");
    FProject->FCoefficient = 35;
    auto& hoop = BarOf<TCaPillarCompHoopSteel>("柱", "砼柱", "8");
    EXPECT_EQ(Variable(hoop, "箍筋搭接"), 0) << "no long bars";
    TCaComponent& pillar = *dynamic_cast<TCaComponent*>(hoop.GetComponent());
    // The thinner bar is added first. The expected 42 x 25 = 1050 shows that the thicker one
    // counts; the 20 bar would give 840.
    AddBar<TCaPillarCompLongSteel>(pillar, "20");
    AddBar<TCaPillarCompLongSteel>(pillar, "25");
    EXPECT_EQ(Variable(hoop, "箍筋搭接"), 42 * 25) << "the largest lle";

    // The hoop's own diameter is found under "GD" and "gd" alike. Asked as text, mode 3 gives the
    // value and mode 1 the name itself, while an unknown name in mode 3 gives the word for an
    // error.
    EXPECT_EQ(Variable(hoop, "GD"), 8);
    EXPECT_EQ(hoop.GetVariableText("gd", 3), "8");
    EXPECT_EQ(hoop.GetVariableText("gd", 1), "gd");
    EXPECT_EQ(hoop.GetVariableText("未知", 3), "错误");
    EXPECT_EQ(hoop.GetVariableText("la", 3), "200") << "the item's own names through the pillar bar";
    double value = 0;
    std::string unit;
    // What is checked is that the name is known to the hoop; the value itself is not looked at.
    EXPECT_TRUE(hoop.GetVariableValue("本层底部非连接区", value, unit));
    hoop.SetCode("G");
    // The index is added to the code after a dot for display.
    hoop.SetSteelIndex(1);
    EXPECT_EQ(hoop.GetDispCode(), "G.1");
    EXPECT_EQ(hoop.GetSteelTypeChs(), "箍筋");
}
