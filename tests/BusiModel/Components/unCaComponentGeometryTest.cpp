/*
 * Checks the measures a component reports: area, length and count from the blueprint component it
 * is linked to, and heights, widths and thicknesses from its own parameters. TDrawnScene sets up
 * the linked case, in which the component finds its blueprint component through an ID path and the
 * root that owns it. In the parameter tests Calculate runs after the numbers are added and before
 * they are read. Several tests aim at the fallbacks: text that is no number, a width of 0, a
 * missing parameter or a missing link.
 */
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "support/MeasuredBluePrintStub.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kvld::test::AddNumber;
using kvld::test::AddParam;

using kvld::test::TMeasuredBluePrint;


// A top component drawn by a measured blueprint component.
struct TDrawnScene {
    // Members are destroyed in reverse order, so the component goes first, then the blueprint
    // component, and last the root that both the owner link and the path map depend on.
    kvld::test::TProjectRootStub FRoot;
    std::unique_ptr<TMeasuredBluePrint> FBluePrint = kvld::MakeObject<TMeasuredBluePrint>();
    std::unique_ptr<TCaComponent> FComponent = kvld::test::NewComponent("M1");

    explicit TDrawnScene(TDigitizerType Type, const char* Units)
    {
        FBluePrint->SetName("M1");
        FRoot.Paths["BP"] = FBluePrint.get();
        FComponent->SetOwner(&FRoot);
        FComponent->SetBluePrintComponentIDPath("BP");
        AddParam(*FComponent, "数字化类型", "");
        FComponent->SetDigitizerType(Type);
        // All three measure parameters get the same units, so the units of a case apply whichever
        // measure its type selects.
        for (const char* code : {"顶点数", "总线长", "面积"})
            AddNumber(*FComponent, code, "0", Units);
    }
};

} // namespace

TEST(ComponentGeometry, DisplayTextShowsTheDrawnMeasureWithItsUnitSymbol)
{
    struct TCase {
        TDigitizerType Type;
        const char* Units;
        double Measure;
        const char* Text;
    };
    // Whole numbers are shown without decimals (12 gives 12m2), others with two (12.5 gives
    // 12.50m2), and thousands are separated. Points and undigitized components show only the name
    // and the line break.
    const TCase cases[] = {{DtArea, "平方米", 12, "M1\r\n12m2"},
                           {DtArea, "平方米", 12.5, "M1\r\n12.50m2"},
                           {DtLines, "米", 1234.5, "M1\r\n1,234.50m"},
                           {DtPoint, "个", 3, "M1\r\n"},
                           {DtNone, "", 0, "M1\r\n"}};
    for (const TCase& c : cases) {
        TDrawnScene scene(c.Type, c.Units);
        // The same number goes into all three measures; the digitizer type alone decides which one
        // is shown.
        scene.FBluePrint->FArea = c.Measure;
        scene.FBluePrint->FLength = c.Measure;
        scene.FBluePrint->FPoints = static_cast<int>(c.Measure);
        EXPECT_EQ(scene.FComponent->GetDigitalDisplayText(), c.Text) << c.Measure;
    }
    TDrawnScene points(DtPoint, "个");
    points.FBluePrint->FPoints = 4;
    EXPECT_EQ(points.FComponent->GetDigitalResult(), "4");
    // A point count can be asked for, yet it doesn't count as a digital result, which fits the
    // missing measure in the display text above.
    EXPECT_FALSE(points.FComponent->HasDigitalResult());
    EXPECT_EQ(points.FComponent->GetDigitalResultUnits(), "个");
    TDrawnScene none(DtNone, "");
    EXPECT_EQ(none.FComponent->GetDigitalResult(), "0");
    EXPECT_EQ(none.FComponent->GetDigitalResultUnits(), "");

    auto loose = kvld::test::NewComponent("free");
    EXPECT_EQ(loose->Area(), 0) << "no blueprint component";
    EXPECT_EQ(loose->GetSupportCount(), 0);
}

TEST(ComponentGeometry, HeightsAndThicknessesFromParameters)
{
    auto pillar = kvld::test::NewComponent("KZ1");
    AddNumber(*pillar, "顶标高", "3000");
    AddParam(*pillar, "底标高", "底");
    AddNumber(*pillar, "柱高扣减值", "0.1");
    // The numbers were added as expressions; they have to be calculated before the getters read
    // them.
    pillar->Calculate();
    EXPECT_DOUBLE_EQ(pillar->GetHeightByElevations(), 3000) << "a text that is no number counts 0";
    // The deduction of 0.1 takes 100 off: 3000 - 0 - 0.1 * 1000 = 2900.
    EXPECT_DOUBLE_EQ(pillar->GetPillarHeightByElevations(), 2900);
    EXPECT_EQ(pillar->GetWallThickness(), 0) << "no such parameter";

    auto wall = kvld::test::NewComponent("Q1");
    AddParam(*wall, "墙体厚度", "厚");
    // Differs from the elevations above, where text that is no number counts as 0. For the
    // thickness, only a parameter that doesn't exist gives 0.
    EXPECT_THROW(wall->GetWallThickness(), std::exception) << "strict: no number is a conversion error";

    auto beam = kvld::test::NewComponent("LL1");
    // The sub-class selects the parameter: a 连梁 answers with 梁长, a 砼墙 with 墙净长. Changing it needs
    // no new calculation, since both values are already there.
    beam->SetCompSubClass("连梁");
    AddNumber(*beam, "梁长", "2.4");
    AddNumber(*beam, "墙净长", "5");
    beam->Calculate();
    EXPECT_DOUBLE_EQ(beam->GetNetLength(), 2.4);
    beam->SetCompSubClass("砼墙");
    EXPECT_DOUBLE_EQ(beam->GetNetLength(), 5);
}

TEST(ComponentGeometry, BeamLengthOfAPolygonAndOverHeightFormwork)
{
    auto beam = kvld::test::NewComponent("KL1");
    AddNumber(*beam, "梁长", "6");
    beam->Calculate();
    // Starts at -1, a value no beam length has, so an output left unwritten would be noticed.
    double length = -1;
    std::string units;
    EXPECT_TRUE(beam->GetBeamLength("7", length, units));
    // The 6 of the parameter comes back as 6 * 1000 = 6000 with the units mm.
    EXPECT_DOUBLE_EQ(length, 6000) << "without sub-components the number is ignored";
    EXPECT_EQ(units, "mm");

    struct TCase {
        const char* Start;
        const char* StartUnits;
        const char* Support;
        const char* SupportUnits;
        bool Over;
    };
    // Heights are compared after conversion to one unit. 3.6 m is 3600 mm, so a support of 4000 mm
    // is over it; 3600 mm against 3.6 m is equal and not over. Without a support height the answer
    // is false.
    for (const TCase& c : {TCase{"3.6", "m", "4000", "mm", true}, TCase{"3600", "mm", "3.6", "m", false},
                           TCase{"3.6", "m", "", "", false}}) {
        auto slab = kvld::test::NewComponent("B1");
        AddNumber(*slab, "超高模板起算高度", c.Start, c.StartUnits);
        // An empty text means that the parameter isn't added at all, which differs from adding one
        // with the value 0.
        if (*c.Support)
            AddNumber(*slab, "模板支撑高度", c.Support, c.SupportUnits);
        slab->Calculate();
        EXPECT_EQ(slab->IsOverHeightFormwork(), c.Over) << c.Support;
    }

    auto ring = kvld::test::NewComponent("QL1");
    ring->SetCompSubClass("圈梁");
    EXPECT_TRUE(ring->IsParasiticOrRingBeam());
    AddParam(*ring, "顶层连梁", "是");
    EXPECT_TRUE(ring->IsTopCouplingBeam());
}

TEST(ComponentGeometry, LineWidthOfARingBeamFallsBackOnItsSection)
{
    auto ring = kvld::test::NewComponent("QL1");
    ring->SetCompSubClass("圈梁");
    AddNumber(*ring, "线宽", "0");
    // Of the two sizes given, 240 and 300, the second is the one that comes back as the line
    // width.
    kvld::test::GiveRectangle(*ring, "240", "300");
    ring->Calculate();
    EXPECT_DOUBLE_EQ(ring->GetLineWidth(), 300) << "the section's b";

    auto beam = kvld::test::NewComponent("KL1");
    beam->SetCompSubClass("框架梁");
    // A width of 0 counts as no width, which is what sends the ring beam above to its section.
    // This beam has the same section and still answers 0.
    AddNumber(*beam, "线宽", "0");
    kvld::test::GiveRectangle(*beam, "240", "300");
    beam->Calculate();
    EXPECT_EQ(beam->GetLineWidth(), 0) << "only a ring beam asks its section";

    auto girder = kvld::test::NewComponent("KL2");
    AddNumber(*girder, "线宽", "250");
    girder->Calculate();
    TCaComponent* span = kvld::test::AddChildComponent(*girder, "span");
    AddNumber(*span, "线宽", "0");
    span->Calculate();
    EXPECT_DOUBLE_EQ(span->GetLineWidth(), 250) << "a sub-component without a width takes its top component's";
    // Half of the inherited 250, so the fallback to the top component also applies to the half
    // width.
    EXPECT_DOUBLE_EQ(span->GetHalfWidth(), 125);
}

TEST(ComponentGeometry, WallWithRelationsIsAWallThatComponentsWereMadeFor)
{
    auto component = kvld::test::NewComponent("Q1");
    component->SetCompCategory("墙");
    EXPECT_FALSE(component->IsWallWithRelations());
    // One entry in the list is enough. The list stays filled when the category changes below, so
    // the last answer depends on the category alone.
    component->SetRelatedCompList({"0\\5"});
    EXPECT_TRUE(component->IsWallWithRelations());
    component->SetCompCategory("梁");
    EXPECT_FALSE(component->IsWallWithRelations()) << "only a wall counts its made components";
}

TEST(ComponentGeometry, OwnBluePrintAreaIsThatOfTheBluePrintItsOwnPathNames)
{
    TDrawnScene scene(DtArea, "平方米");
    scene.FBluePrint->FArea = 12;
    auto spanBluePrint = kvld::MakeObject<TMeasuredBluePrint>();
    spanBluePrint->FArea = 3;
    scene.FRoot.Paths["SPAN"] = spanBluePrint.get();
    TCaComponent* span = kvld::test::AddChildComponent(*scene.FComponent, "span");
    TCaComponent* plain = kvld::test::AddChildComponent(*scene.FComponent, "plain");
    // Only span gets a path of its own; plain has none, so the two differ in nothing else that
    // matters here.
    span->SetBluePrintComponentIDPath("SPAN");

    EXPECT_DOUBLE_EQ(scene.FComponent->GetOwnBluePrintArea(), 12);
    EXPECT_DOUBLE_EQ(span->GetArea(), 12) << "the area is the top component's";
    EXPECT_DOUBLE_EQ(span->GetOwnBluePrintArea(), 3) << "the blueprint its own path names";
    EXPECT_DOUBLE_EQ(plain->GetOwnBluePrintArea(), 12) << "without one: the area";
}
