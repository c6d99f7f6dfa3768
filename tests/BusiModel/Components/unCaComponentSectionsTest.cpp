// The section shapes a project component is measured by, as the arc query
// and the arc parameters of beams and walls see them, on real sheets.
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Params/unCaCompParam.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ComponentSections : ::testing::Test, kvld::test::TDrawnProject {
    // A beam or wall drawn as a line from (0, 0) to (6000, 0), a vertex on
    // the way flagged as arc when Arc is set.
    TCaComponent* DrawLine(std::string_view Category, std::string_view SubClass, std::string_view ParamCode, bool Arc)
    {
        DrawLines = true;
        TCaComponent* component = Draw(Category, SubClass, "1", 0, 0, 6000, 0, {{ParamCode, "0"}});
        TCaPointList* points = LastShape->GetPointList();
        points->Clear();
        for (const double x : {0.0, 3000.0, 6000.0})
            LastShape->AddPoint(&TCaDigitizerPoint::StaticClassInfo(), x, 0);
        dynamic_cast<TCaDigitizerPoint*>(points->GetPoint(1))->SetArc(Arc);
        return component;
    }
};

} // namespace

TEST_F(ComponentSections, ArcQueryAndArcParametersFollowTheFirstDrawnShape)
{
    struct Case {
        std::string_view Category, SubClass, Code;
        bool Arc;
        std::string_view Expr;
    };
    const Case cases[] = {
        {"梁", "框架梁", "圆弧形梁", true, "是"},
        {"梁", "框架梁", "圆弧形梁", false, "否"},
        {"墙", "砼墙", "圆弧形墙", true, "是"},
        {"墙", "砼墙", "圆弧形墙", false, "否"},
    };
    for (const Case& c : cases) {
        TCaComponent* component = DrawLine(c.Category, c.SubClass, c.Code, c.Arc);
        auto* query = dynamic_cast<ICaComponentSectionShapes*>(static_cast<TObject*>(component));
        ASSERT_NE(query, nullptr);
        EXPECT_EQ(query->IsFirstSectionShapeArc(), c.Arc) << c.Code;
        TCaCompParam* param = component->FindParam(c.Code);
        ASSERT_NE(param, nullptr) << c.Code;
        EXPECT_EQ(param->GetParamExpr(), c.Expr) << c.Code << " " << c.Arc;
    }
}

TEST_F(ComponentSections, WithoutSectionShapesNothingIsArcShaped)
{
    // No sheet component at all, and a sheet component whose section shape
    // list is empty.
    auto loose = kvld::MakeObject<TCaComponent>();
    EXPECT_FALSE(loose->IsArcShaped());
    TCaComponent* drawn = DrawLine("梁", "框架梁", "圆弧形梁", true);
    ASSERT_TRUE(drawn->IsArcShaped());
    auto* sections = dynamic_cast<TCaBluePrintComponent*>(drawn->GetBluePrintComponentObj())->GetSectionShapeList();
    sections->Clear();
    EXPECT_FALSE(drawn->IsArcShaped());
}
