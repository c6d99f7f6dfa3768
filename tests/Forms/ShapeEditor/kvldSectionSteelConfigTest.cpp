// The section rebar editor's rules without widgets: a placed rectangle pillar
// and a template loaded, a bar picked and deleted, the long bars written back
// into "全部纵筋", never leaving anything to undo.
#include "Forms/ShapeEditor/kvldSectionSteelConfig.h"

#include "BusiModel/ComponentSets/BluePrintComponentScene.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "BusiModel/Steel/unCaCompSteelParamList.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs the section rebar editor against a project scene, with a 400 × 600 rectangle on either a
// placed component or a template. LoadComponent ties the editor to the component's own steel shape
// manager; clicks and deletion work on the bars there, and the result returns as notation to
// "全部纵筋" in the section's parameter list. The tests read that list directly, so they see what was
// written and not what the editor believes. Undo is checked as well, since these edits must leave
// no step behind.
struct SectionSteelConfig : testing::Test {
    kvld::test::TProjectScene FScene;
    kvld::TSectionSteelConfig FConfig;

    SectionSteelConfig()
    {
        // A callback instead of a pointer, so the editor asks for the project when it needs it; it
        // captures the fixture, which owns both.
        FConfig.ProjectSource = [this] { return &FScene.FProject; };
    }
    // A 400 × 600 rectangle section with the long bars given.
    static TCaListParameterizeShape& GiveRectangle(TCaBaseComponent& Component, std::string_view LongBars)
    {
        auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
        shape->SetA(400);
        shape->SetB(600);
        shape->GetSteelParamList()->SetParamExprByCode("全部纵筋", LongBars);
        // Taken before the move below empties the pointer. The object itself stays at its address,
        // so callers may go on using the reference while the component keeps the shape.
        TCaListParameterizeShape& made = *shape;
        // The pointer cast gives null for a template and leads to the other branch. The reference
        // cast there throws std::bad_cast if the component is neither of the two.
        if (auto* placed = dynamic_cast<TCaBluePrintComponent*>(&Component))
            placed->SetParameterizeShape(std::move(shape));
        else
            dynamic_cast<TCaTemplateComponent&>(Component).SetParameterizeShape(std::move(shape));
        return made;
    }
    // The category and subclass belong to the definition, the section to the component placed from
    // it.
    TCaListParameterizeShape& PlacedPillar(std::string_view LongBars)
    {
        FScene.FDefinition->SetCompCategory("柱");
        FScene.FDefinition->SetCompSubClass("框架柱");
        return GiveRectangle(*FScene.FComponent, LongBars);
    }
    // Needs a section whose list has "全部纵筋"; the result of the search is dereferenced unchecked.
    static std::string LongBars(TCaListParameterizeShape& Shape)
    {
        return Shape.GetSteelParamList()->FindParamByCode("全部纵筋")->GetParamExpr();
    }
    static bool CanUndo() { return TCaUndoRedoManager::GetInstance().CanUndo(1); }
};

TEST_F(SectionSteelConfig, APickedBarDeletedLeavesTheOthersInTheLongBars)
{
    TCaListParameterizeShape& shape = PlacedPillar("4C20");
    // False is the good answer here, but it is no proof of loading: a null component gives false
    // too, as a later test shows. GetManager tells the two apart.
    ASSERT_FALSE(FConfig.LoadComponent(FScene.FComponent, false, true)) << "four bars fit";
    TCaSteelShapeManager& manager = *FConfig.GetManager();
    // The same object and not a copy, so an edit in the editor is at once an edit of the
    // component.
    EXPECT_EQ(&manager, &FScene.FComponent->GetSteelShapeManager());
    EXPECT_FALSE(FConfig.GetIsTemplate());
    ASSERT_EQ(manager.GetLongBars().GetCount(), 4);
    EXPECT_EQ(FConfig.LongBarNotation(), "4C20");
    EXPECT_FALSE(CanUndo());

    // Nothing far off the section; the first bar's centre picks it.
    EXPECT_FALSE(FConfig.ClickAt(1e6, 1e6));
    // The click that missed has picked nothing, so there is nothing to delete.
    EXPECT_FALSE(FConfig.CanDelete());
    double x = 0;
    double y = 0;
    // A bar's centre is asked for by its GetSIX value, not by its position in the list.
    ASSERT_TRUE(manager.GetLongBarCentre(manager.GetLongBars().GetSteelShape(0)->GetSIX(), x, y));
    EXPECT_TRUE(FConfig.ClickAt(x, y));
    EXPECT_TRUE(FConfig.CanDelete());
    EXPECT_TRUE(FConfig.ClickAt(x, y)) << "a second click unpicks it";
    EXPECT_FALSE(FConfig.CanDelete());
    // Each click on the bar toggles it. After two clicks it is unpicked, so a third is needed
    // before deleting.
    FConfig.ClickAt(x, y);

    // Removes the bar and writes the notation without waiting for Close: "4C20" becomes "3C20".
    // The selection goes with the bar.
    FConfig.DeleteSelected();
    EXPECT_EQ(LongBars(shape), "3C20");
    EXPECT_TRUE(shape.GetSteelParamList()->GetIHSSC()) << "the steel was edited by hand";
    EXPECT_FALSE(FConfig.CanDelete());
    EXPECT_FALSE(CanUndo()) << "section steel edits are not undoable";
}

TEST_F(SectionSteelConfig, ATemplateIsLoadedAndClosingWritesItsBarsBack)
{
    TCaTemplateComponent& templ = *FScene.FDefinition->GetCurrentTemplate();
    FScene.FDefinition->SetCompCategory("柱");
    TCaListParameterizeShape& shape = GiveRectangle(templ, "4C22");
    ASSERT_FALSE(FConfig.LoadComponent(&templ, false, true));
    EXPECT_TRUE(FConfig.GetIsTemplate());
    ASSERT_EQ(FConfig.GetManager(), &templ.GetSteelShapeManager());
    // Overwrites the expression behind the editor's back. "4C22" can then only come back if Close
    // builds it from the bars in the manager.
    shape.GetSteelParamList()->SetParamExprByCode("全部纵筋", "typed");
    FConfig.Close();
    EXPECT_EQ(LongBars(shape), "4C22");
    EXPECT_FALSE(CanUndo());
}

TEST_F(SectionSteelConfig, NothingLoadsWithoutAComponentThatHasSectionSteel)
{
    EXPECT_FALSE(FConfig.LoadComponent(nullptr, false, true));
    EXPECT_EQ(FConfig.GetComponent(), nullptr);
    // A real component but without section steel: it must be turned down like null, leaving no
    // manager.
    const auto floorComponent = kvld::MakeObject<TCaComponent>();
    EXPECT_FALSE(FConfig.LoadComponent(floorComponent.get(), false, true));
    EXPECT_EQ(FConfig.GetManager(), nullptr);
    // Without a manager every step does nothing.
    FConfig.DeleteSelected();
    // These calls pass if they merely return; a missing manager must not be dereferenced.
    FConfig.ApplySteel();
    FConfig.Close();
    EXPECT_FALSE(FConfig.ClickAt(0, 0));
    EXPECT_EQ(FConfig.LongBarNotation(), "");
}

TEST_F(SectionSteelConfig, AComponentThatLeftTheProjectIsForgottenUntouched)
{
    TCaListParameterizeShape& shape = PlacedPillar("4C20");
    ASSERT_FALSE(FConfig.LoadComponent(FScene.FComponent, false, true));
    EXPECT_TRUE(FConfig.CheckComponent());
    std::unique_ptr<TObject> taken;
    {
        TCaNonUndoableScope removing;
        // Extract takes the component out of the list without destroying it, and taken keeps it
        // alive. Otherwise the shape could not be read at the end of the test.
        taken.reset(FScene.FProject.GetBluePrintComponentList()->Extract(FScene.FComponent));
    }
    ASSERT_NE(taken, nullptr);
    // This call notices that the component is gone from the project and clears both component and
    // manager. Close afterwards has nothing to write to.
    EXPECT_FALSE(FConfig.CheckComponent());
    EXPECT_EQ(FConfig.GetComponent(), nullptr);
    EXPECT_EQ(FConfig.GetManager(), nullptr);
    EXPECT_FALSE(FConfig.ClickAt(0, 0));
    FConfig.Close();
    EXPECT_EQ(LongBars(shape), "4C20") << "nothing is written into it";
}

TEST_F(SectionSteelConfig, TheViewCentresTheSectionWithItsYAxisUp)
{
    PlacedPillar("4C20");
    ASSERT_FALSE(FConfig.LoadComponent(FScene.FComponent, false, true));
    // Of 500 × 700 pixels, 80 are kept free in each direction. The width would allow 420 / 400 =
    // 1.05 and the height 620 / 600 = 1.033; the smaller scale makes both fit.
    const kvld::TViewTransform view = FConfig.FitView(500, 700);
    double left = 0;
    double top = 0;
    FConfig.ScreenToModel(view, 0, 0, left, top);
    double right = 0;
    double bottom = 0;
    FConfig.ScreenToModel(view, 500, 700, right, bottom);
    EXPECT_GT(top, bottom) << "up on the screen is up in the section";
    EXPECT_LT(left, right);
    // 400 × 600 in 420 × 620 free pixels: the height decides, the centre stays.
    EXPECT_NEAR(view.Scale, 620.0 / 600, 1e-9);
    double x = 0;
    double y = 0;
    // The middle pixel of the view must map to the middle of the section.
    FConfig.ScreenToModel(view, 250, 350, x, y);
    TCaSteelShapeManager& manager = *FConfig.GetManager();
    double cx = 0;
    double cy = 0;
    // The four bars lie symmetrically in the rectangle, so the mean of their centres is the middle
    // of the section, wherever its origin is.
    for (int i = 0; i < 4; ++i) {
        double bx = 0;
        double by = 0;
        ASSERT_TRUE(manager.GetLongBarCentre(manager.GetLongBars().GetSteelShape(i)->GetSIX(), bx, by));
        cx += bx / 4;
        cy += by / 4;
    }
    EXPECT_NEAR(x, cx, 1e-6);
    EXPECT_NEAR(y, cy, 1e-6);
    kvld::TBitmap32 bitmap(500, 700);
    FConfig.Paint(bitmap, view);
    // This pixel lies in the free margin, where no part of the section is drawn.
    EXPECT_EQ(bitmap.PixelS(2, 2), 0xFF000000u) << "a black canvas";
}

} // namespace
