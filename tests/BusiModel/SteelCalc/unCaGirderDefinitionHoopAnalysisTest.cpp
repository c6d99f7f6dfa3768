// Definition hoops whose zones differ in legs or in the whole group: the dense
// zones on the definition's hoop items, the normal zone on the items of the
// arrangement chosen by its legs.
#include "BusiModel/SteelCalc/unCaGirderDefinitionHoopAnalysis.h"

#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "DefinitionHoopScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An arrangement of one hoop row, registered under a class name of ten legs.
class TTenLegShape : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TTenLegShape, TCaBaseSteelParameterizeShape)

public:
    // Adds one outer hoop sized by the component's B and H. One row is enough for the tests to
    // count exactly one new item for the normal zone.
    bool InitSteels(bool) override
    {
        GetShapeSteelList()->AddHoopSteel("外侧箍筋", "[构件!B]", "[构件!H]", "", "", "1001");
        return true;
    }
};

const kvld::TClassInfo& TenLegClass()
{
    // The info is copied from the test shape and renamed to the class name that ten legs lead to,
    // so the analysis finds it by that name. Being static, it is built once, and Register and
    // Unregister get the same object.
    static const kvld::TClassInfo info = [] {
        kvld::TClassInfo copy = TTenLegShape::StaticClassInfo();
        copy.FName = "TCaSteelHorParamShape1001";
        return copy;
    }();
    return info;
}

// A definition with a single hoop item and the arrangement for ten legs at hand. The registration
// is undone after each test, since the factory is shared.
class DefinitionZoneHoops : public kvld::test::DefinitionHoopScene {
protected:
    void SetUp() override
    {
        DefinitionHoopScene::SetUp();
        GetSteelParameterizeShapeFactory().Register(TenLegClass());
        // The grade gives the dense zones their length. The last test clears it to show the other
        // case.
        FOwner.FGrade = "一级抗震";
        FDense = &AddItem("箍筋", sstHoop);
    }
    void TearDown() override { GetSteelParameterizeShapeFactory().Unregister(TenLegClass()); }

    // The definition's own hoop item, which takes the dense zones. What the analysis adds for the
    // normal zone follows it at index 1.
    TCaSysSteel* FDense = nullptr;
};

} // namespace

// The counterpart of KVLD_CLASS in the class body. It also names the function that creates the
// shape when the factory is asked for it.
KVLD_DEFINE_CLASS_INLINE(TTenLegShape, TCaBaseSteelParameterizeShape, kvld::NewSteelParameterizeShape<TTenLegShape>,
                         {})

TEST(GirderDefinitionHoopShape, LegsChooseTheHorizontalArrangement)
{
    // The legs are padded to two digits and followed by 01, so 10 gives 1001 and 2 gives 0201.
    EXPECT_EQ(kvld::HorizontalHoopShapeClass("10"), "TCaSteelHorParamShape1001");
    EXPECT_EQ(kvld::HorizontalHoopShapeClass("2"), "TCaSteelHorParamShape0201");
}

TEST_F(DefinitionZoneHoops, LegsOfTheNormalZoneAddItsHoops)
{
    TCaGirderSteelAnalysis6 analysis;
    // Legs written once for both zones are another form and are refused, so the list keeps its
    // single item.
    EXPECT_FALSE(analysis.ApplyToSteelList("箍筋", "A10@100/200(2)", FItems.get()));
    ASSERT_TRUE(analysis.ApplyToSteelList("箍筋", "A10@100(4)/200(10)", FItems.get()));
    ASSERT_EQ(FItems->GetCount(), 2);
    // The length of one dense zone at this grade: twice the beam height, but at least 500. A
    // height of 650 gives 1300, one of 200 gives 500.
    const std::string eLength = "_max(2*[构件!H],500)";
    // Hoops of one dense zone, both ends counted, times two for the two ends of the beam. With a
    // zone of 1300 that is (13+1)*2, or 28.
    EXPECT_EQ(Param(*FDense, "Radical"), "_Ceil((" + eLength + "/100+1)*2)");
    EXPECT_EQ(FDense->GetSteelMin(), 100);
    EXPECT_EQ(FDense->GetSteelMax(), 200);
    const TCaBaseSteel& normal = *FItems->EntryAt(1);
    // The owner marks the item as coming from the arrangement and not from the definition.
    EXPECT_EQ(normal.GetSteelOwner(), soParamShape);
    EXPECT_EQ(normal.GetSteelLevel(), "A");
    EXPECT_EQ(normal.GetSteelDiameter(), "10");
    EXPECT_EQ(normal.GetSteelMin(), 100);
    EXPECT_EQ(normal.GetSteelMax(), 200);
    // The normal zone is the beam length less both dense zones. The factor of 1000 turns the
    // length into the unit of the spacings.
    EXPECT_EQ(Param(normal, "NELength"), "[构件!梁长]*1000-2*" + eLength);
    // The cover is taken off at both ends as well. A length of 6, a height of 650 and a cover of
    // 25 leave 6000-2600-50, or 3350, which at 200 gives 16.75 and so 17 hoops.
    EXPECT_EQ(Param(normal, "Radical"), "_Ceil(([构件!梁长]*1000-2*" + eLength + "-2*[构件!保护层厚度])/200)");
}

TEST_F(DefinitionZoneHoops, EachZoneTakesItsOwnGroup)
{
    TCaGirderSteelAnalysis10 analysis;
    // The form with one group and two leg counts belongs to the other analyser. This one wants a
    // grade and diameter in both zones.
    EXPECT_FALSE(analysis.ApplyToSteelList("箍筋", "A10@100(4)/200(10)", FItems.get()));
    ASSERT_TRUE(analysis.ApplyToSteelList("箍筋", "A10@100(4)/C8@200(10)", FItems.get()));
    ASSERT_EQ(FItems->GetCount(), 2);
    EXPECT_EQ(FDense->GetSteelLevel(), "A");
    EXPECT_EQ(FDense->GetSteelDiameter(), "10");
    // Each item carries its own zone's spacing as both minimum and maximum, here 100 and below
    // 200, where the other form gives both items the pair 100 and 200.
    EXPECT_EQ(FDense->GetSteelMax(), 100);
    const TCaBaseSteel& normal = *FItems->EntryAt(1);
    EXPECT_EQ(normal.GetSteelLevel(), "C");
    EXPECT_EQ(normal.GetSteelDiameter(), "8");
    EXPECT_EQ(normal.GetSteelMin(), 200);
    EXPECT_EQ(normal.GetSteelMax(), 200);

    // Without a seismic grade the dense zones have no length; legs without an
    // arrangement add nothing.
    FOwner.FGrade.clear();
    ASSERT_TRUE(analysis.ApplyToSteelList("箍筋", "A10@100(4)/A8@200(7)", FItems.get()));
    EXPECT_EQ(FItems->GetCount(), 2);
    EXPECT_EQ(Param(*FDense, "Radical"), "_Ceil((/100+1)*2)");
    EXPECT_EQ(Param(*FDense, "NELength"), "0");
}
