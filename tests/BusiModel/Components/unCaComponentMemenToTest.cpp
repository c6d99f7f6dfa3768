#include "BusiModel/Components/unCaComponentMemenTo.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string ExprOf(TCaComponent& Component, std::string_view Code)
{
    TCaCompParamList* list = Component.GetParamList();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->Items(i)->GetCode() == Code)
            return list->Items(i)->GetParamExpr();
    return "(none)";
}

void SetExpr(TCaComponent& Component, std::string_view Code, std::string_view Expr)
{
    kvld::TUndoSuspendScope suspended;
    TCaCompParamList* list = Component.GetParamList();
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->Items(i)->GetCode() == Code)
            list->Items(i)->SetParamExpr(Expr);
}

} // namespace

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
    EXPECT_FALSE(component->GetQtyValid());

    SetExpr(*component, "砼强度等级", "C40");
    memento.RestoreState(component.get());
    EXPECT_EQ(ExprOf(*component, "砼强度等级"), "C30") << "a memento restores any number of times";
}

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

TEST(ComponentMemenTo, ChildrenAreComponentMementosOnly)
{
    TCaComponentMemenTo memento;
    TCaBaseItemMemoTo other;
    EXPECT_EQ(memento.Add(&other), -1);
    memento.Insert(0, &other);
    EXPECT_EQ(memento.GetCount(), 0);
    EXPECT_EQ(memento.Add(new TCaComponentMemenTo), 0);
    EXPECT_EQ(memento.Items(1), nullptr);
    EXPECT_EQ(memento.Items(-1), nullptr);
    TCaBaseItem item;
    memento.SaveState(&item);
    EXPECT_EQ(memento.GetCount(), 1) << "another object changes nothing";
}
