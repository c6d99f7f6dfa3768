#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// An owner that can be calculated and records the change kinds it hears.
class THearingOwner : public TCaBaseItemNotify, public ICaCalculate {
    KVLD_CLASS(THearingOwner, TCaBaseItemNotify)

public:
    std::vector<int> Heard;
    bool GetIsCalculated() override { return true; }
    int Calculate() override { return 0; }
    void SetIsCalculated(bool) override {}
    void Notify(TMessage& Message) override { Heard.push_back(static_cast<int>(Message.WParam)); }
};
KVLD_DEFINE_CLASS_INLINE(THearingOwner, TCaBaseItemNotify, nullptr, {})

} // namespace

TEST(ComponentTree, ANewSubComponentIsAnnouncedOnlyWhileTheProjectIsIdle)
{
    kvld::test::TProjectRootStub root;
    THearingOwner owner;
    owner.SetOwner(&root);
    auto component = kvld::test::NewComponent("KL1");
    component->SetOwner(&owner);

    struct TCase {
        int FState;
        bool FInsert;
        bool FAnnounced;
    };
    for (const TCase& c : {TCase{0, false, true}, TCase{posLoadingOrCalculating, false, false},
                           TCase{posLoadingOrCalculating, true, true}}) {
        root.State = c.FState;
        owner.Heard.clear();
        component->SetIsCalculated(true);
        component->ClearChangedKind(20);
        auto child = kvld::test::NewComponent("span");
        if (c.FInsert)
            component->InsertChild(-1, child.release());
        else {
            const int index = component->AddChild(child.release());
            EXPECT_EQ(index, component->GetChildCount() - 1);
        }
        EXPECT_EQ(component->HasChangedKind(20), c.FAnnounced) << c.FState << c.FInsert;
        EXPECT_EQ(component->GetIsCalculated(), !c.FAnnounced) << c.FState << c.FInsert;
        EXPECT_EQ(owner.Heard, c.FAnnounced ? std::vector<int>{20} : std::vector<int>{}) << c.FState << c.FInsert;
    }
    EXPECT_EQ(component->GetChildCount(), 3) << "InsertChild with -1 appends";
    TCaBaseComponent plain;
    EXPECT_EQ(component->AddChild(&plain), -1) << "only project components";
    component->SetOwner(nullptr);
    owner.SetOwner(nullptr);
}

TEST(ComponentTree, ARecalculatedParameterStopsAtTheOwnerThatHearsIt)
{
    THearingOwner owner;
    THearingOwner blueprint;
    kvld::test::TProjectRootStub root;
    root.Paths["BP"] = &blueprint;
    owner.SetOwner(&root);
    auto component = kvld::test::NewComponent("KZ1");
    component->SetOwner(&owner);
    component->SetBluePrintComponentIDPath("BP");
    for (int kind : {3, 6, 12}) {
        owner.Heard.clear();
        blueprint.Heard.clear();
        SendChangeNotify(component.get(), cdUpward, kind);
        EXPECT_EQ(owner.Heard, std::vector<int>{kind});
        EXPECT_EQ(blueprint.Heard, kind == 6 ? std::vector<int>{6} : std::vector<int>{}) << kind;
        EXPECT_TRUE(component->HasChangedKind(kind));
    }
    component->SetOwner(nullptr);
    owner.SetOwner(nullptr);
}

TEST(ComponentTree, DeletingAWallDeletesItsRelatedComponents)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    TCaComponent* wall = kvld::test::AddToList(*list, "Q1", "墙", "砖墙");
    TCaComponent* pillar = kvld::test::AddToList(*list, "GZZ1", "柱", "构造柱");
    TCaComponent* lintel = kvld::test::AddToList(*list, "GL1", "梁", "过梁");
    TCaComponent* other = kvld::test::AddToList(*list, "Q2", "墙", "砖墙");
    TCaComponent* ring = kvld::test::AddToList(*list, "QL1", "梁", "圈梁");
    root.Paths["p"] = pillar;
    root.Paths["l"] = lintel;
    root.Paths["q2"] = other;
    wall->SetRelatedCompList({"p", "missing", "l"});
    ring->SetRelatedCompList({"q2"});
    other->SetRelatedCompList({"x", ring->GetIDPath(), "y"});

    list->Remove(ring);
    EXPECT_EQ(other->GetRelatedCompList(), (std::vector<std::string>{"x", "y"})) << "the ring beam leaves its wall";
    list->Remove(wall);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetItem(0), other);
    list->Clear();
    list->SetOwner(nullptr);
}

TEST(ComponentTree, AWallDeletedByIndexTakesTheRightEntriesWithIt)
{
    kvld::test::TProjectRootStub root;
    auto list = kvld::MakeObject<TCaComponentList>();
    list->SetOwner(&root);
    TCaComponent* pillar = kvld::test::AddToList(*list, "GZZ1", "柱", "构造柱");
    TCaComponent* wall = kvld::test::AddToList(*list, "Q1", "墙", "砖墙");
    TCaComponent* other = kvld::test::AddToList(*list, "Q2", "墙", "砖墙");
    root.Paths["p"] = pillar;
    root.Paths["w"] = wall;
    wall->SetRelatedCompList({"w", "p"});
    list->Delete(1);
    ASSERT_EQ(list->GetCount(), 1) << "the wall and its related pillar, not the entry after them";
    EXPECT_EQ(list->GetItem(0), other);

    TCaComponent* again = kvld::test::AddToList(*list, "GZZ2", "柱", "构造柱");
    TCaComponent* last = kvld::test::AddToList(*list, "Q3", "墙", "砖墙");
    // The related pillar goes first, so the wall finds nothing left to take
    // (a project forgets the path of a freed component; the stub is not told).
    last->SetRelatedCompList({again->GetIDPath()});
    list->Clear();
    EXPECT_EQ(list->GetCount(), 0) << "clearing with a wall last whose related component stands before it";
    list->SetOwner(nullptr);
}

TEST(ComponentTree, RenamingATopComponentRenamesItsSubComponentsAndItsBluePrintComponent)
{
    kvld::test::TProjectRootStub root;
    THearingOwner blueprint;
    root.Paths["BP"] = &blueprint;
    auto component = kvld::test::NewComponent("KL1");
    TCaComponent* sub = kvld::test::AddChildComponent(*component, "KL1");
    component->SetOwner(&root);
    component->SetBluePrintComponentIDPath("BP");
    component->SetName("KL2");
    EXPECT_EQ(blueprint.GetName(), "KL2");
    EXPECT_EQ(component->GetName(), "KL2") << "the blueprint component's name";
    EXPECT_EQ(sub->GetName(), "KL2");
    blueprint.SetName("KL3");
    EXPECT_EQ(component->GetName(), "KL3");
    EXPECT_EQ(sub->GetName(), "KL2") << "a sub-component answers its own";

    component->DetachBluePrintComponent("other");
    EXPECT_EQ(component->GetBluePrintComponentIDPath(), "BP");
    component->DetachBluePrintComponent("BP");
    EXPECT_EQ(component->GetBluePrintComponentIDPath(), "");
    EXPECT_EQ(component->GetName(), "KL2");
    component->SetOwner(nullptr);
}

TEST(ComponentTree, LookupsByIDAndIndex)
{
    auto component = kvld::test::NewComponent("KL1");
    component->SetIDValue(5);
    TCaComponent* a = kvld::test::AddChildComponent(*component, "a");
    TCaComponent* b = kvld::test::AddChildComponent(*component, "b");
    a->SetIDValue(7);
    b->SetIDValue(8);
    EXPECT_EQ(component->FindChildComponentByID("8"), b);
    EXPECT_EQ(component->FindChildComponentByID(""), nullptr);
    EXPECT_EQ(component->FindComponentByID("5"), component.get());
    EXPECT_EQ(component->FindComponentByID("7"), a);
    EXPECT_EQ(b->GetIndexInOwner(), 1);
    EXPECT_EQ(component->GetIndexInOwner(), -1);
    EXPECT_EQ(component->GetOwnerCompList(), nullptr);
    EXPECT_FALSE(component->IsCurrentInList());
}

TEST(ComponentTree, ABrickWallShowsItsFoundationParametersOnlyWhileExtendedToItsFoot)
{
    for (const auto& [extended, shown] : {std::pair{"是", true}, std::pair{"否", false}, std::pair{"", false}}) {
        auto wall = kvld::test::NewComponent("Q1");
        wall->SetCompSubClass("砖墙");
        if (*extended)
            kvld::test::AddParam(*wall, "是否延伸墙底", extended, ptText, "砖基础信息");
        TCaCompParam* depth = kvld::test::AddParam(*wall, "砖基础深度", "500", ptText, "砖基础信息");
        depth->SetIsDisplay(!shown);
        ASSERT_EQ(wall->Calculate(), 0);
        wall->SetName("Q2");
        EXPECT_EQ(depth->GetIsDisplay(), shown) << extended;
    }
}

TEST(ComponentTree, ChangesReachTheRuleResultsBothWays)
{
    auto component = kvld::test::NewComponent("c");
    TCaComponent* child = kvld::test::AddChildComponent(*component, "c");
    for (const bool upward : {false, true}) {
        component->GetCaQDRuleResult()->SetCalculated(true);
        component->GetCaDERuleResult()->SetCalculated(true);
        ForwardChangeNotify(component.get(), upward ? static_cast<TObject*>(child) : nullptr,
                            upward ? cdUpward : cdDownward, nullptr, 0);
        EXPECT_FALSE(component->GetCaQDRuleResult()->GetCalculated()) << upward;
        EXPECT_FALSE(component->GetCaDERuleResult()->GetCalculated()) << upward;
    }
}
