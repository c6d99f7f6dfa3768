/*
 * Exercises saving a component's state and putting it back: each test calls SaveState, changes the
 * component and then compares it with what it was after RestoreState. The state reaches beyond the
 * component's own fields, since sub-components get nested mementos, and a drawn component's
 * section, steel shapes and sheet paths belong to the blueprint component it is linked to.
 * Restoring is expected to write into the objects that already exist, so pointers taken before it
 * are compared again afterwards. Loose components cover the cases where there is no section or no
 * drawing to restore.
 */
#include "BusiModel/Components/unCaComponentMemenTo.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A linear search that returns the expression of the first entry with this code. A missing
// parameter gives "(none)", so a comparison fails with readable text instead of dereferencing
// null.
std::string ExprOf(TCaComponent& Component, std::string_view Code)
{
    TCaCompParamList* list = Component.GetParamList();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->Items(i)->GetCode() == Code)
            return list->Items(i)->GetParamExpr();
    return "(none)";
}

// Unlike ExprOf, this does not stop at the first match: it writes to each entry with the code, and
// changes nothing if there is none.
void SetExpr(TCaComponent& Component, std::string_view Code, std::string_view Expr)
{
    // Needs to be a named local. A temporary would be destroyed at the end of this statement,
    // before the loop makes its first write.
    kvld::TUndoSuspendScope suspended;
    TCaCompParamList* list = Component.GetParamList();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->Items(i)->GetCode() == Code)
            list->Items(i)->SetParamExpr(Expr);
}

// The expression of the section's size "b".
std::string SizeB(TCaBaseParameterizeShape& Shape)
{
    // The cast gives null for a shape that is not a list shape. That case and a missing "b" both
    // end in "(none)".
    auto* list = dynamic_cast<TCaListParameterizeShape*>(&Shape);
    TCaParameterizeShapeParam* param = list ? list->GetShapeParamList()->FindParamByCode("b") : nullptr;
    return param ? param->GetParamExpr() : "(none)";
}

} // namespace

// One memento covers the parameters, name, note and group of the component and the parameters of
// its sub-component.
TEST(ComponentMemenTo, RestoringGivesTheParametersBackAndLeavesTheQuantitiesStale)
{
    auto component = kvld::test::NewComponent("KZ1");
    kvld::test::AddParam(*component, "砼强度等级", "C30");
    component->SetNoteText("注");
    component->SetGroupID(3);
    component->SetQtyValid(true);
    TCaComponent* sub = kvld::test::AddChildComponent(*component, "sub");
    kvld::test::AddParam(*sub, "长度", "20");

    TCaComponentMemenTo memento;
    memento.SaveState(component.get());
    // One sub-component gives one nested memento. The assertion stops the test here because
    // Items(0) is dereferenced next.
    ASSERT_EQ(memento.GetCount(), 1);
    EXPECT_EQ(memento.Items(0)->GetOwner(), &memento);

    SetExpr(*component, "砼强度等级", "C35");
    SetExpr(*sub, "长度", "25");
    component->SetName("KZ2");
    component->SetNoteText("");
    component->SetGroupID(0);
    memento.RestoreState(component.get());
    EXPECT_EQ(ExprOf(*component, "砼强度等级"), "C30");
    EXPECT_EQ(ExprOf(*sub, "长度"), "20") << "the sub-component from its own memento";
    EXPECT_EQ(component->GetName(), "KZ1");
    EXPECT_EQ(component->GetNoteText(), "注");
    EXPECT_EQ(component->GetGroupID(), 3);
    // The flag was true when the state was saved, so false here shows that the saved flag is not
    // put back: quantities have to be worked out again after a restore.
    EXPECT_FALSE(component->GetQtyValid());

    // No new SaveState comes before the second restore, so the first one must have left the
    // memento's contents intact.
    SetExpr(*component, "砼强度等级", "C40");
    memento.RestoreState(component.get());
    EXPECT_EQ(ExprOf(*component, "砼强度等级"), "C30") << "a memento restores any number of times";
}

// The memento holds two entries, "a" and "b", while the component has only "a" left. Restoring
// handles the child that is there and does not create "b" again.
TEST(ComponentMemenTo, AComponentWithFewerSubComponentsRestoresTheOnesItHas)
{
    auto component = kvld::test::NewComponent("KZ1");
    kvld::test::AddChildComponent(*component, "a");
    kvld::test::AddChildComponent(*component, "b");
    TCaComponentMemenTo memento;
    memento.SaveState(component.get());
    component->DeleteChild(1);
    component->GetChild(0)->SetName("changed");
    memento.RestoreState(component.get());
    ASSERT_EQ(component->GetChildCount(), 1);
    EXPECT_EQ(component->GetChild(0)->GetName(), "a");
}

// Add answers with the index of the new entry, or -1 when it refuses the object. Insert gives no
// answer here, so the count shows that it refused too.
TEST(ComponentMemenTo, ChildrenAreComponentMementosOnly)
{
    TCaComponentMemenTo memento;
    // Lives on the stack, so the memento must not take it over as it does the one made with new
    // below.
    TCaBaseItemMemoTo other;
    EXPECT_EQ(memento.Add(&other), -1);
    memento.Insert(0, &other);
    EXPECT_EQ(memento.GetCount(), 0);
    EXPECT_EQ(memento.Add(new TCaComponentMemenTo), 0);
    // With one entry only index 0 exists; one past the end and a negative index both give null.
    EXPECT_EQ(memento.Items(1), nullptr);
    EXPECT_EQ(memento.Items(-1), nullptr);
    TCaBaseItem item;
    // A plain base item is not a component, so the call must leave the nested memento from the Add
    // above in place.
    memento.SaveState(&item);
    EXPECT_EQ(memento.GetCount(), 1) << "another object changes nothing";
}

TEST(ComponentMemenTo, TheSectionGoesBackIntoTheShapeTheComponentWorksWith)
{
    // Not drawn: its own section.
    auto column = kvld::test::NewComponent("KZ1");
    kvld::test::GiveRectangle(*column, "400", "600");
    TCaComponentMemenTo memento;
    memento.SaveState(column.get());
    // The pointer is kept so that the check after the restore can tell a section written in place
    // from one replaced by a new object.
    auto* own = dynamic_cast<TCaListParameterizeShape*>(column->GetParameterizeShape());
    own->GetShapeParamList()->SetParamExprByCode("b", "250");
    memento.RestoreState(column.get());
    EXPECT_EQ(column->GetParameterizeShape(), own) << "restored in place";
    EXPECT_EQ(SizeB(*own), "600");

    // A memento taken without a section restores none.
    auto bare = kvld::test::NewComponent("KZ2");
    TCaComponentMemenTo none;
    none.SaveState(bare.get());
    // The rectangle arrives after the state was saved. The restore must neither remove it nor
    // alter its size, which is why "b" still reads 300.
    kvld::test::GiveRectangle(*bare, "300", "300");
    none.RestoreState(bare.get());
    EXPECT_EQ(SizeB(*bare->GetParameterizeShape()), "300");
}

TEST(ComponentMemenTo, ADrawnComponentsSheetSectionComesBack)
{
    kvld::test::TDrawnProject scene;
    TCaComponent* pillar = scene.Draw("柱", "砼柱", "1", 0, 0, 1000, 1000);
    auto* sheet = dynamic_cast<TCaBasePrjComp*>(pillar->GetBluePrintComponentObj());
    ASSERT_NE(sheet, nullptr);
    // The qualified name calls the TCaBasePrjComp version directly, without virtual dispatch.
    sheet->TCaBasePrjComp::SetParameterizeShape(kvld::test::NewRectangle("400", "600"));
    sheet->GetParameterizeShape()->Calculate();
    TCaComponentMemenTo memento;
    memento.SaveState(pillar);

    auto* section = dynamic_cast<TCaListParameterizeShape*>(pillar->GetParameterizeShape());
    // The drawn component answers with the very section object of its sheet component, so the edit
    // below through the pillar changes the sheet's section, and the restore has to reach it there.
    ASSERT_EQ(section, sheet->GetParameterizeShape());
    section->GetShapeParamList()->SetParamExprByCode("b", "250");
    memento.RestoreState(pillar);
    EXPECT_EQ(SizeB(*section), "600");
    EXPECT_EQ(pillar->GetParameterizeShape(), section) << "restored in place";
}

// Pending pictures are part of the saved state. Whether any are pending shows only through
// SaveFiles, which copies them to the target folder under the given name.
TEST(ComponentMemenTo, PicturesTakenOverInTheDialogAreTakenBack)
{
    kvld::test::TTempFolder folder;
    folder.Write("from/图片/pic", "picture");
    TCaComponentImage source;
    source.SetFolder((folder.Path() / "from").string());
    source.SetFileName("pic");

    auto component = kvld::test::NewComponent("KL1");
    auto& image = dynamic_cast<TCaComponentImage&>(component->GetComponentImage());
    TCaComponentMemenTo memento;
    // Saved before AssignImage, so this state has no pending picture, and restoring it must drop
    // the one taken from source.
    memento.SaveState(component.get());
    image.AssignImage(source);
    memento.RestoreState(component.get());
    // SaveFiles reports success even when there is nothing to copy, so the missing file is what
    // proves the point.
    ASSERT_TRUE(image.SaveFiles((folder.Path() / "to").string(), "KL1"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "to" / "图片" / "KL1")) << "nothing left to copy";

    // Taken while the pictures were pending: they are pending again.
    image.AssignImage(source);
    // The same memento is filled a second time, now with the picture pending. Assigning the empty
    // image then replaces it, and the restore has to bring it back for the copy to appear.
    memento.SaveState(component.get());
    TCaComponentImage other;
    image.AssignImage(other);
    memento.RestoreState(component.get());
    ASSERT_TRUE(image.SaveFiles((folder.Path() / "to").string(), "KL1"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "to" / "图片" / "KL1"));
}

TEST(ComponentMemenTo, TheSteelShapesOfTheSheetComponentComeBack)
{
    kvld::test::TDrawnProject scene;
    TCaComponent* pillar = scene.Draw("柱", "砼柱", "1", 0, 0, 1000, 1000);
    auto* sheet = dynamic_cast<TCaBluePrintComponent*>(pillar->GetBluePrintComponentObj());
    ASSERT_NE(sheet, nullptr);
    TCaSteelShapeManager& shapes = sheet->GetSteelShapeManager();
    // The flag is set to a known value before saving and to the opposite afterwards, so false at
    // the end can only come from the memento.
    shapes.SetAutoGenerated(false);
    TCaComponentMemenTo memento;
    memento.SaveState(pillar);
    shapes.SetAutoGenerated(true);
    memento.RestoreState(pillar);
    EXPECT_FALSE(shapes.GetAutoGenerated());

    // A component on no drawing takes no steel shapes along.
    auto loose = kvld::test::NewComponent("KZ9");
    TCaComponentMemenTo none;
    none.SaveState(loose.get());
    shapes.SetAutoGenerated(true);
    // Restoring the loose component must not touch the pillar's shapes, whose flag was just set to
    // true.
    none.RestoreState(loose.get());
    EXPECT_TRUE(shapes.GetAutoGenerated());
}

TEST(ComponentMemenTo, TheSheetPathsOfTheSheetComponentComeBack)
{
    kvld::test::TDrawnProject scene;
    TCaComponent* pillar = scene.Draw("柱", "砼柱", "1", 0, 0, 1000, 1000);
    auto* sheet = dynamic_cast<TCaBluePrintComponent*>(pillar->GetBluePrintComponentObj());
    ASSERT_NE(sheet, nullptr);
    // A copy by value, so replacing the sheet's paths below cannot change the expected list along
    // with it.
    const std::vector<std::string> paths = sheet->GetBluePrintIDPathList();
    ASSERT_FALSE(paths.empty());
    TCaComponentMemenTo memento;
    memento.SaveState(pillar);
    sheet->SetBluePrintIDPaths({"\\图纸\\9"});
    memento.RestoreState(pillar);
    EXPECT_EQ(sheet->GetBluePrintIDPathList(), paths);
}
