// The outline a component keeps of its drawn shape's section.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include <gtest/gtest.h>

// CalcOutline takes the drawn shape's section points as they are and derives the centre from their
// bounding box. Without a section the outline stays empty and the centre stays at 0.
TEST(ComponentOutlines, OutlineIsTheSectionAtTheInsertionPointAndItsBoxCentre)
{
    kvld::test::TDrawnProject scene;
    TCaComponent* pillar = scene.Draw("柱", "框架柱", "1", 0, 0, 400, 600);
    pillar->CalcOutline();
    EXPECT_TRUE(pillar->GetOutPointListWithoutExtArea().empty()) << "a drawn area without a section";
    EXPECT_EQ(pillar->GetCenterX(), 0);
    EXPECT_EQ(pillar->GetCenterY(), 0);

    // The section is given to the sheet component, and the outline has to be calculated again
    // before the pillar shows it.
    kvld::test::GiveRectangle(*dynamic_cast<TCaBasePrjComp*>(pillar->GetBluePrintComponentObj()), "400", "600");
    scene.LastShape->SetInsertPoint(1000, 2000);
    pillar->CalcOutline();
    const TArrayGPointF points = pillar->GetOutPointListWithoutExtArea();
    // Needed before the searches below: on an empty list they return the end iterator, which must
    // not be dereferenced.
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points, scene.LastShape->GetSectionPoints());
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](const GPointF& A, const GPointF& B) { return A.X < B.X; });
    const auto [bottom, top] = std::minmax_element(points.begin(), points.end(),
                                                   [](const GPointF& A, const GPointF& B) { return A.Y < B.Y; });
    // The middle between the outermost X values, not an average over the points, so extra points
    // on one side would not shift it.
    EXPECT_DOUBLE_EQ(pillar->GetCenterX(), (left->X + right->X) / 2);
    EXPECT_DOUBLE_EQ(pillar->GetCenterY(), (bottom->Y + top->Y) / 2);
    EXPECT_GT(right->X - left->X, 0) << "a section of some size";

    // Without a drawn shape nothing changes.
    auto loose = kvld::test::NewComponent("KZ9");
    loose->CalcOutline();
    EXPECT_TRUE(loose->GetOutPointListWithoutExtArea().empty());
}

// The component keeps no version of its own here: the one set on the project after drawing is what
// it answers, and without a project the text is empty.
TEST(ComponentOutlines, TheFileVersionIsTheProjects)
{
    kvld::test::TDrawnProject drawn;
    TCaComponent* component = drawn.Draw("柱", "框架柱", "1", 0, 0, 500, 500);
    drawn.Project->SetFileVersion("1.00.0006");
    EXPECT_EQ(component->GetProjectFileVersion(), "1.00.0006");
    EXPECT_EQ(kvld::MakeObject<TCaComponent>()->GetProjectFileVersion(), "") << "no project";
}
