/*
 * Runs one set of checks over the pentagon, hexagon and octagon pile caps, with the values that
 * differ kept in a table. Each cap is made without its initial rows, examined, initialised, and
 * then compared with the pillar shape of the same polygon. The pillar serves as the reference for
 * the outline formulas, so the test holds no vertex formulas of its own. Offsets are applied to
 * the cap alone, which keeps the pillar's text usable as the baseline afterwards.
 */
#include "BusiModel/FoundationShapes/PileCapTestSupport.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "Platform/Core/kvldErrors.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

#include <string>

using kvld::test::NewShape;
using kvld::test::OutlineExpr;
using kvld::test::ResultOf;

namespace {

struct TRegularCap {
    const char* ClassName;
    const char* PillarClassName;
    const char* Name;
    const char* FileName;
    int Vertices;
    double Volume;
    double SideArea;
};

// SideArea divided by the height of 600 is the perimeter: 2.7e6 / 600 = 4500 is five edges of 900,
// 4800 is six of 800 and 6400 is eight of 800. Volume is the base area times the same height,
// written as a rounded number, hence the tolerance of 100 below.
constexpr TRegularCap kCaps[] = {
    {"TCaPentagonPegStageParameterizeShape", "TCaPentagonPillarParameterizeShape", "正五边形", "正五边形桩承台.xml", 5,
     8.361520e8, 2.7e6},
    {"TCaHexagonPegStageParameterizeShape", "TCaHexagonPillarParameterizeShape", "正六边形", "正六边形桩承台.xml", 6,
     9.976613e8, 2.88e6},
    {"TCaOctagonPegStageParameterizeShape", "TCaOctagonPillarParameterizeShape", "正八边形", "正八边形桩承台.xml", 8,
     1.854116e9, 3.84e6},
};

} // namespace

TEST(RegularPolygonPileCaps, DeclareTheirRowsResultsOutlineAndSketch)
{
    kvld::test::TProgramSeparator separator;
    // A failed ASSERT leaves the whole test, so the caps after it in the table are not checked; a
    // failed EXPECT lets the loop go on.
    for (const TRegularCap& cap : kCaps) {
        SCOPED_TRACE(cap.ClassName);
        auto shape = NewShape(cap.ClassName, false);
        ASSERT_TRUE(shape);
        TCaCompSteelParamList& steel = *shape->GetSteelParamList();
        ASSERT_EQ(steel.Count(), 3) << "the steel rows come with construction";
        EXPECT_EQ(steel.Items(0)->GetCode(), "横向受力筋");
        EXPECT_EQ(steel.Items(2)->GetCode(), "侧面受力筋");
        EXPECT_THROW(shape->InitSteelParams(), kvld::Exception);
        shape->InitNewShape();
        shape->SetBasePoint(0, 0);
        EXPECT_EQ(shape->GetName(), cap.Name);
        EXPECT_EQ(shape->GetStorageFileName(), cap.FileName);
        EXPECT_NEAR(ResultOf(*shape, "体积"), cap.Volume, 100);
        EXPECT_NEAR(ResultOf(*shape, "侧面积"), cap.SideArea, 0.01);
        EXPECT_DOUBLE_EQ(ResultOf(*shape, "高"), 600);
        EXPECT_EQ(shape->GetPegPointList()->Count(), 0);
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "桩承台"));
        EXPECT_TRUE(shape->MatchesCategory("基础工程", "设备基础"));
        EXPECT_FALSE(shape->MatchesCategory("柱", "框架柱"));
        EXPECT_EQ(kvld::test::SketchKinds(*shape->GetDrawingList()), "RPLLAANNN");
        EXPECT_EQ(kvld::test::SketchNotes(*shape->GetDrawingList()), "a " + std::string(cap.Name) + " h为基础高度 ");

        // The pillar of the same polygon lays its vertices out text for text.
        auto pillar = NewShape(cap.PillarClassName);
        ASSERT_TRUE(pillar);
        // Both counts are asserted first because the loops below index the two outlines with the
        // same i.
        ASSERT_EQ(shape->GetOutlinePointList()->Count(), cap.Vertices);
        ASSERT_EQ(pillar->GetOutlinePointList()->Count(), cap.Vertices);
        for (int i = 0; i < cap.Vertices; ++i)
            for (const char* code : {"X", "Y"})
                EXPECT_EQ(OutlineExpr(*shape, i, code), OutlineExpr(*pillar, i, code)) << "vertex " << i + 1;

        shape->GetDigShapeParamList()->SetParamExprByCode("垫层外扩值", "300");
        EXPECT_NEAR(ResultOf(*shape, "体积"), cap.Volume, 100) << "the cushion is not part of the cap";

        // The two calls must merge into one term per axis: 12.5 - 2.5 = 10 for X and 0 + 3 = 3 for
        // Y, appended to the untouched pillar formula of every vertex.
        shape->ApplyOffset(12.5, 0);
        shape->ApplyOffset(-2.5, 3);
        for (int i = 0; i < cap.Vertices; ++i) {
            EXPECT_EQ(OutlineExpr(*shape, i, "X"), OutlineExpr(*pillar, i, "X") + "-(10)");
            EXPECT_EQ(OutlineExpr(*shape, i, "Y"), OutlineExpr(*pillar, i, "Y") + "-(3)");
        }
        kvld::test::ExpectSecondDeclarationRefused(*shape);
    }
}
