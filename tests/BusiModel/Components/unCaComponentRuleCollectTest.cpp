// A project component answers the rule collection passes from its sheet
// component: the deducted sections as holes, its drawing kind and its related
// components.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/LineArea/unCaShapeArea.h"
#include "BusiModel/Params/unCaSectionShape.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::TProjectScene;

// A section of the scene's component, added or deducted, drawn as a
// Width × Height rectangle on a plain list of the project when Width > 0.
void AddSection(TProjectScene& Scene, bool Added, double Width = 0, double Height = 0)
{
    auto* section = kvld::NewObject<TCaSectionShape>();
    TCaSectionShapeList* sections = Scene.FComponent->GetSectionShapeList();
    section->SetOwner(sections);
    sections->Add(section);
    section->SetIsAdded(Added);
    if (Width <= 0)
        return;
    auto* sheet = static_cast<kvld::test::TPlainList*>(
        Scene.FProject.AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
    auto* shape = sheet->AddNew<TCaDigitizerShape>();
    shape->SetGraphicClass(kvld::GraphicClassOf<TCaShapeArea>());
    const double xs[] = {0, Width, Width, 0};
    const double ys[] = {0, 0, Height, Height};
    for (int i = 0; i < 4; ++i)
        shape->GetPointList()->AddXY(nullptr, xs[i], ys[i]);
    section->LinkRelative(shape);
}

TEST(ComponentRuleCollect, HolesAreTheDeductedSectionsOfTheSheetComponentInOrder)
{
    TProjectScene scene;
    kvld::test::AddParam(*scene.FDefinition->GetCurrentTemplate(), "数字化类型", "线式面");
    scene.FComponent->SetFloorCount(1);
    AddSection(scene, true, 5000, 5000);  // the slab itself
    AddSection(scene, false, 1000, 2000); // a drawn hole
    AddSection(scene, false);             // a hole without a drawn shape
    TCaComponent* slab = scene.FComponent->GetFloorComponent(0);
    auto* collect = dynamic_cast<kvld::IRuleCollectComponent*>(static_cast<TObject*>(slab));
    ASSERT_NE(collect, nullptr);

    ASSERT_EQ(collect->GetSlabHoleCount(), 2);
    struct Case {
        int Index;
        double Area;
        double Perimeter;
    };
    for (const Case& c : {Case{0, 2000000, 6000}, Case{1, 0, 0}, Case{2, 0, 0}, Case{-1, 0, 0}}) {
        double area = -1;
        double perimeter = -1;
        collect->GetSlabHole(c.Index, area, perimeter);
        EXPECT_DOUBLE_EQ(area, c.Area) << c.Index;
        EXPECT_DOUBLE_EQ(perimeter, c.Perimeter) << c.Index;
    }
    EXPECT_TRUE(collect->IsLineAreaShaped());
}

TEST(ComponentRuleCollect, RelatedComponentsAndKindWithoutASheetComponent)
{
    auto component = kvld::MakeObject<TCaComponent>();
    kvld::IRuleCollectComponent& collect = *component;
    EXPECT_EQ(collect.GetSlabHoleCount(), 0);
    EXPECT_FALSE(collect.IsLineAreaShaped());
    EXPECT_TRUE(collect.GetRelatedComponentIDPaths().empty());
    component->SetRelatedCompList({"1\\2", "1\\3"});
    EXPECT_EQ(collect.GetRelatedComponentIDPaths(), (std::vector<std::string>{"1\\2", "1\\3"}));
}

} // namespace
