/*
 * Builds small component trees by hand and checks what travels along them: change notifications,
 * deletions, names, shapes and steel parameters. A TProjectRootStub at the top of the owner chain
 * turns ID paths into objects through its Paths map, so a blueprint or related component is
 * reachable once its path is entered there. Listening owners write down the kinds they hear, and
 * the tests compare those records after a change. Many objects are locals joined by plain owner
 * pointers, so those links are cut with SetOwner(nullptr) before the scope ends.
 */
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Components/unCaSpanParameterizeShapeList.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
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
    // The message is not handed to the base class, so what arrives here goes no further up through
    // this object.
    void Notify(TMessage& Message) override { Heard.push_back(static_cast<int>(Message.WParam)); }
};
KVLD_DEFINE_CLASS_INLINE(THearingOwner, TCaBaseItemNotify, nullptr, {})

class TLookupShape : public TCaBaseParameterizeShape {
    KVLD_CLASS(TLookupShape, TCaBaseParameterizeShape)
};
KVLD_DEFINE_CLASS_INLINE(TLookupShape, TCaBaseParameterizeShape, kvld::NewModelObject<TLookupShape>, {})

// A drawing-sheet component with a section shape and, when asked, span shapes.
class TSheetComponent : public TCaBasePrjComp, public ICaSpanShapeListOwner {
    KVLD_CLASS(TSheetComponent, TCaBasePrjComp)

public:
    std::unique_ptr<TCaSpanParameterizeShapeList> Spans;
    TCaSpanParameterizeShapeList* GetSpanShapeList() override { return Spans.get(); }
    TCaSpanParameterizeShapeList* FindSpanShapeList() const override { return Spans.get(); }
    // Replaces the list of an earlier call instead of adding to it: AddSpanShapes(2) after
    // AddSpanShapes(3) leaves positions 0 and 1 only. Until the first call both getters answer
    // null.
    void AddSpanShapes(int Count)
    {
        Spans = kvld::MakeObject<TCaSpanParameterizeShapeList>();
        for (int i = 0; i < Count; ++i) {
            auto* shape = kvld::NewObject<TLookupShape>();
            shape->SetOwner(Spans.get());
            Spans->Add(shape);
        }
    }
};
KVLD_DEFINE_CLASS_INLINE(TSheetComponent, TCaBasePrjComp, nullptr, {})

std::unique_ptr<TCaBaseParameterizeShape> NewShape() { return kvld::MakeObject<TLookupShape>(); }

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
    // An idle project announces AddChild. While it is loading or calculating, AddChild stays
    // silent, but InsertChild is announced all the same.
    for (const TCase& c : {TCase{0, false, true}, TCase{posLoadingOrCalculating, false, false},
                           TCase{posLoadingOrCalculating, true, true}}) {
        root.State = c.FState;
        owner.Heard.clear();
        // Both marks go back to the unannounced state, because the three rounds share one
        // component and a leftover from the round before would falsify the next.
        component->SetIsCalculated(true);
        component->ClearChangedKind(20);
        auto child = kvld::test::NewComponent("span");
        if (c.FInsert)
            component->InsertChild(-1, child.release());
        else {
            const int index = component->AddChild(child.release());
            EXPECT_EQ(index, component->GetChildCount() - 1);
        }
        // An announcement has three effects that go together: kind 20 is marked on the component,
        // its calculated flag drops, and the owner hears 20 exactly once.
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
    // Kinds 3 and 12 go to the owner alone, while 6 is also delivered to the blueprint component
    // found under "BP".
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
    // A path that resolves to nothing is passed over. "missing" sits between two real ones, so the
    // lintel's removal shows that the walk goes on after it.
    wall->SetRelatedCompList({"p", "missing", "l"});
    ring->SetRelatedCompList({"q2"});
    // The wall's entry is the ring beam's real ID path, because that is the text to be taken out
    // when the ring goes. Its neighbours "x" and "y" must survive in their order.
    other->SetRelatedCompList({"x", ring->GetIDPath(), "y"});

    list->Remove(ring);
    EXPECT_EQ(other->GetRelatedCompList(), (std::vector<std::string>{"x", "y"})) << "the ring beam leaves its wall";
    // Four entries remain at this point. The wall takes pillar and lintel with it, 4 - 3 = 1, and
    // the unrelated second wall stays.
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
    // The wall also names itself, which must not lead to its being deleted twice.
    wall->SetRelatedCompList({"w", "p"});
    // The pillar stands at 0, the wall at 1 and the other wall at 2. Once the pillar is gone the
    // wall has moved to 0, so an index of 1 kept from the start would hit the other wall.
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
    // One call writes three names: the component's own, the sub-component's and, through the path,
    // the blueprint component's.
    component->SetName("KL2");
    EXPECT_EQ(blueprint.GetName(), "KL2");
    EXPECT_EQ(component->GetName(), "KL2") << "the blueprint component's name";
    EXPECT_EQ(sub->GetName(), "KL2");
    // Renaming the blueprint component directly passes nothing down. The component answers KL3
    // because it reads the name through the path, while the name it stores is still KL2.
    blueprint.SetName("KL3");
    EXPECT_EQ(component->GetName(), "KL3");
    EXPECT_EQ(sub->GetName(), "KL2") << "a sub-component answers its own";

    // Detaching takes effect only for the path that is set, so a call naming another one changes
    // nothing. After the matching call the stored name KL2 shows again.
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
    // FindComponentByID also considers the component it is called on, whereas
    // FindChildComponentByID looks among the sub-components. IDs are set as numbers and looked up
    // as decimal text.
    EXPECT_EQ(component->FindComponentByID("5"), component.get());
    EXPECT_EQ(component->FindComponentByID("7"), a);
    EXPECT_EQ(b->GetIndexInOwner(), 1);
    EXPECT_EQ(component->GetIndexInOwner(), -1);
    EXPECT_EQ(component->GetOwnerCompList(), nullptr);
    EXPECT_FALSE(component->IsCurrentInList());
}

TEST(ComponentTree, ABrickWallShowsItsFoundationParametersOnlyWhileExtendedToItsFoot)
{
    // The empty text stands for a wall without that parameter, since it is then not added at all;
    // the result is the same as for "否" (no).
    for (const auto& [extended, shown] : {std::pair{"是", true}, std::pair{"否", false}, std::pair{"", false}}) {
        auto wall = kvld::test::NewComponent("Q1");
        wall->SetCompSubClass("砖墙");
        if (*extended)
            kvld::test::AddParam(*wall, "是否延伸墙底", extended, ptText, "砖基础信息");
        TCaCompParam* depth = kvld::test::AddParam(*wall, "砖基础深度", "500", ptText, "砖基础信息");
        // The flag starts at the opposite of the expected value, so a wall that left it untouched
        // would fail in all three cases.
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
    // Downward the component is told without a sender, upward with its sub-component as the
    // sender. The calculated marks are set again in each round, so the second cannot pass on the
    // effect of the first.
    for (const bool upward : {false, true}) {
        component->GetCaQDRuleResult()->SetCalculated(true);
        component->GetCaDERuleResult()->SetCalculated(true);
        ForwardChangeNotify(component.get(), upward ? static_cast<TObject*>(child) : nullptr,
                            upward ? cdUpward : cdDownward, nullptr, 0);
        EXPECT_FALSE(component->GetCaQDRuleResult()->GetCalculated()) << upward;
        EXPECT_FALSE(component->GetCaDERuleResult()->GetCalculated()) << upward;
    }
}

TEST(ComponentTree, TheShapeIsTheDrawingSheetComponentsOrTheSpanShapeAtTheSubComponentsPosition)
{
    kvld::test::TProjectRootStub root;
    TSheetComponent sheet;
    sheet.SetParameterizeShape(NewShape());
    root.Paths["BP"] = &sheet;
    auto beam = kvld::test::NewComponent("KL1");
    beam->SetParameterizeShape(NewShape());
    TCaComponent* first = kvld::test::AddChildComponent(*beam, "KL1");
    TCaComponent* third = nullptr;
    kvld::test::AddChildComponent(*beam, "KL1");
    third = kvld::test::AddChildComponent(*beam, "KL1");
    TCaComponent* nested = kvld::test::AddChildComponent(*third, "KL1");
    // This shape must be ignored once the beam is on a drawing, even while the sheet component
    // offers nothing for the position.
    third->SetParameterizeShape(NewShape());
    beam->SetOwner(&root);

    // Not on a drawing: every component works with the shape it holds.
    EXPECT_EQ(beam->GetParameterizeShape(), beam->GetOwnParameterizeShape());
    EXPECT_EQ(third->GetParameterizeShape(), third->GetOwnParameterizeShape());

    beam->SetBluePrintComponentIDPath("BP");
    EXPECT_EQ(beam->GetParameterizeShape(), sheet.GetParameterizeShape());
    EXPECT_NE(beam->GetOwnParameterizeShape(), sheet.GetParameterizeShape()) << "its own stays its own";
    EXPECT_EQ(third->GetParameterizeShape(), nullptr) << "the sheet component has no span shapes";

    sheet.AddSpanShapes(3);
    EXPECT_EQ(first->GetParameterizeShape(), sheet.Spans->GetShape(0));
    EXPECT_EQ(third->GetParameterizeShape(), sheet.Spans->GetShape(2));
    EXPECT_EQ(nested->GetParameterizeShape(), nullptr) << "a sub-component of a sub-component";
    // GetSpanShapeFor answers a top component about one of its direct sub-components. These calls
    // break that in turn: a grandchild, an asker that is itself a sub-component, and the beam
    // asked about itself.
    EXPECT_EQ(beam->GetSpanShapeFor(*nested, &sheet), nullptr);
    EXPECT_EQ(third->GetSpanShapeFor(*nested, &sheet), nullptr) << "only a top component answers";
    EXPECT_EQ(beam->GetSpanShapeFor(*beam, &sheet), nullptr);

    // Two shapes fill positions 0 and 1. The third sub-component stands at 2, past the end, and
    // gets null rather than the last shape or the one it holds.
    sheet.AddSpanShapes(2);
    EXPECT_EQ(third->GetParameterizeShape(), nullptr) << "no entry at its position";
    beam->SetOwner(nullptr);
}

TEST(ComponentTree, TheSteelParametersAreThoseOfTheSectionItWorksWith)
{
    kvld::test::TProjectRootStub root;
    TSheetComponent sheet;
    root.Paths["BP"] = &sheet;
    auto column = kvld::test::NewComponent("KZ1");
    column->SetOwner(&root);
    EXPECT_EQ(column->GetShapeSteelParamList(), nullptr) << "no section";
    column->SetParameterizeShape(NewShape());
    EXPECT_EQ(column->GetShapeSteelParamList(), nullptr) << "a section without steel parameters";

    kvld::test::GiveRectangle(*column, "400", "600");
    auto* own = dynamic_cast<TCaListParameterizeShape*>(column->GetOwnParameterizeShape());
    ASSERT_NE(own->GetSteelParamList(), nullptr);
    EXPECT_EQ(column->GetShapeSteelParamList(), own->GetSteelParamList());

    // On a drawing: the sheet component's section, not the one it holds.
    kvld::test::GiveRectangle(sheet, "300", "300");
    // Both sections have a steel list of their own by now, so comparing pointers shows which one
    // was chosen, whatever the sizes are.
    column->SetBluePrintComponentIDPath("BP");
    auto* drawn = dynamic_cast<TCaListParameterizeShape*>(sheet.GetParameterizeShape());
    EXPECT_EQ(column->GetShapeSteelParamList(), drawn->GetSteelParamList());
    column->SetOwner(nullptr);
}

TEST(ComponentTree, AnEditedCopyWorksWithItsOwnShapeAndAShapeChangeOfEitherIsAnnounced)
{
    // The factory is one shared instance, so the class is registered for this test alone and
    // unregistered in its last step. It is registered before Assign, which has to produce a second
    // shape of this class.
    TCaBaseItemFactory::GetInstance().RegisterClass(TLookupShape::StaticClassInfo());
    kvld::test::TProjectRootStub root;
    TSheetComponent sheet;
    sheet.SetParameterizeShape(NewShape());
    root.Paths["BP"] = &sheet;
    THearingOwner owner;
    owner.SetOwner(&root);
    auto column = kvld::test::NewComponent("KZ1");
    column->SetParameterizeShape(NewShape());
    column->SetOwner(&owner);
    column->SetBluePrintComponentIDPath("BP");
    ASSERT_EQ(column->GetParameterizeShape(), sheet.GetParameterizeShape());

    auto copy = kvld::MakeObject<TCaComponentCopy>();
    copy->Assign(column.get());
    ASSERT_NE(copy->GetParameterizeShape(), nullptr);
    EXPECT_EQ(copy->GetParameterizeShape(), copy->GetOwnParameterizeShape());
    EXPECT_NE(copy->GetParameterizeShape(), sheet.GetParameterizeShape());
    EXPECT_EQ(copy->GetParameterizeShape()->GetOwner(), copy.get());
    EXPECT_EQ(sheet.GetParameterizeShape()->GetOwner(), &sheet) << "owning the copy moves no shape";

    // The shape the column works with and the one it merely holds both count as its own, and a
    // change of either reaches the owner as kind 1.
    for (TCaBaseParameterizeShape* shape : {column->GetParameterizeShape(), column->GetOwnParameterizeShape()}) {
        owner.Heard.clear();
        column->ShapeChanged(shape, cdUpward);
        EXPECT_EQ(owner.Heard, (std::vector<int>{1}));
    }
    owner.Heard.clear();
    column->ShapeChanged(copy->GetParameterizeShape(), cdUpward);
    EXPECT_TRUE(owner.Heard.empty()) << "another component's shape";
    column->SetOwner(nullptr);
    TCaBaseItemFactory::GetInstance().UnregisterClass(TLookupShape::StaticClassInfo());
}
