/*
 * Checks the step that moves listed parameters of an older project from a component set's template
 * into its parameterized shape. One test covers the version comparison that tells whether the step
 * is needed. The others build sets in a fresh project, hand the updater a small code table, call
 * SetProject and then Execute, and look at both ends of the move: the template's parameter list
 * and the shape's own list.
 */
#include "BusiModel/Project/unCaOldPrjParamListUpdater.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"
#include "BusiModel/ParamShapes/unCaParameterizeShapeFactory.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/Steel/unCaCompDigShapeParamList.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

namespace {

struct OldPrjParamListUpdater : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();
    // The updater gets this table as a bare pointer, so the fixture owns it and keeps it alive
    // beyond each updater.
    std::unique_ptr<TCaOldParameterizeShapeParamList> Codes = kvld::MakeObject<TCaOldParameterizeShapeParamList>();

    // The only entry, so HD of a "板" / "现浇板" set is the one parameter that may move.
    OldPrjParamListUpdater() { Codes->Add("板", "现浇板", {"HD"}); }

    // A set of the project whose current template has the thickness HD and
    // the name code MC, with a rectangle section when asked.
    TCaComponentSet& Set(const char* SubClass, bool WithShape)
    {
        TCaComponentSetList& list = *Project->GetComponentSetList();
        auto* set = kvld::NewObject<TCaComponentSet>();
        set->SetOwner(&list);
        list.Add(set);
        set->SetCompCategory("板");
        set->SetCompSubClass(SubClass);
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        // The tests read this template back through GetCurrentTemplate, so adding it has to be
        // enough to make it the current one.
        set->AddTemplate(made);
        // MC is not in the code table and serves as the control. The value 120 lets a test
        // recognise the parameter after the move.
        for (const char* code : {"MC", "HD"})
            made->GetParamList()->AddParam(code, code, etEditBox, pitCommon, ptNumber, "", false, "120");
        if (WithShape) {
            auto shape = GetParameterizeShapeFactory().CreateShape("TCaRectangleParameterizeShape");
            dynamic_cast<TCaListParameterizeShape*>(shape.get())->InitNewShape();
            set->SetParameterizeShape(std::move(shape));
        }
        return *set;
    }
};

} // namespace

// The versions are compared as text, not as numbers. "1.00.00099" counts as older than "1.00.0015"
// because its eighth character is 0 against 1, although 99 is more than 15. The equal version
// needs no update.
TEST(NeedsOldParamListUpdate, OnlyVersionsSortingBelowTheShapeParamsVersion)
{
    EXPECT_FALSE(NeedsOldParamListUpdate("1.00.0015"));
    EXPECT_FALSE(NeedsOldParamListUpdate("1.00.0016"));
    EXPECT_TRUE(NeedsOldParamListUpdate("1.00.0014"));
    EXPECT_TRUE(NeedsOldParamListUpdate("1.00.00099"));
}

TEST_F(OldPrjParamListUpdater, ASlabSetsListedParameterMovesIntoItsShape)
{
    TCaComponentSet& slab = Set("现浇板", true);
    // Same category as the slab but another subclass, so a match on the category alone would
    // wrongly move its HD.
    TCaComponentSet& beam = Set("梁", true);
    TCaOldPrjParamListUpdater updater(nullptr, Codes.get());
    EXPECT_TRUE(updater.SetProject(Project));
    EXPECT_TRUE(updater.Execute());

    TCaCompParamList* params = slab.GetCurrentTemplate()->GetParamList();
    EXPECT_EQ(params->FindParamByCode("HD"), nullptr);
    EXPECT_NE(params->FindParamByCode("MC"), nullptr);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(slab.GetParameterizeShape());
    // ASSERT, because the next line dereferences the result. Finding HD here and not in the
    // template shows a move and not a copy.
    ASSERT_NE(shape->GetDigShapeParamList()->FindParamByCode("HD"), nullptr);
    EXPECT_EQ(shape->GetDigShapeParamList()->FindParamByCode("HD")->GetParamExpr(), "120");
    // Other kinds keep their parameters.
    EXPECT_NE(beam.GetCurrentTemplate()->GetParamList()->FindParamByCode("HD"), nullptr);
}

TEST_F(OldPrjParamListUpdater, WithoutShapeOrStoredShapeTheParameterStays)
{
    TCaComponentSet& slab = Set("现浇板", false);
    TCaOldPrjParamListUpdater updater(nullptr, Codes.get());
    updater.SetProject(Project);
    // Execute returns true even though nothing could be moved, so its result does not tell whether
    // a set was changed. No shape is created to take the parameter.
    EXPECT_TRUE(updater.Execute());
    EXPECT_NE(slab.GetCurrentTemplate()->GetParamList()->FindParamByCode("HD"), nullptr);
    EXPECT_EQ(slab.GetParameterizeShape(), nullptr);
}
