#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "support/BluePrintComponentStub.h"
#include "support/ProgramSeparator.h"

#include <gtest/gtest.h>

namespace {

// A sheet component with one per-floor component, drawn on Host.
class TSheetComponent : public TCaBasePrjComp, public kvld::test::TBluePrintComponentStub {
    KVLD_CLASS(TSheetComponent, TCaBasePrjComp)

public:
    // Both pointers are plain references to objects the test holds elsewhere, so those objects
    // must outlive their use here.
    TCaComponent* Instance = nullptr;
    TCaBaseComponent* Host = nullptr;
    TCaBaseComponent* GetHostComponent() override { return Host; }
    // The count follows Instance, so setting it to null turns the sheet into one without per-floor
    // components.
    int GetFloorComponentCount() override { return Instance ? 1 : 0; }
    TCaComponent* GetFloorComponent(int Index) override { return Index == 0 ? Instance : nullptr; }
    TObject* GetFloorComponent(std::string_view) override { return Instance; }
    // This override hides the base class's other overloads of the same name; the using line below
    // brings them back into view.
    std::string GetCompCategory() override { return {}; }
    using TCaBasePrjComp::GetCompCategory;
    std::string GetCompSubClass() override { return {}; }
};
KVLD_DEFINE_CLASS_INLINE(TSheetComponent, TCaBasePrjComp, nullptr, {})

// Something between the shape and its component that names its owner.
class TShapeHolder : public TObject, public ICaOwner {
    KVLD_CLASS(TShapeHolder, TObject)

public:
    TObject* Owner = nullptr;
    void SetOwner(TObject* Value) override { Owner = Value; }
    TObject* GetOwner() const override { return Owner; }
};
KVLD_DEFINE_CLASS_INLINE(TShapeHolder, TObject, nullptr, {})

} // namespace

// Owned by a component, directly or through items that name their owners, the
// shape's host is that component's host; "sz" and "宿主" resolve against it.
TEST(ListParameterizeShapeHost, IsTheHostOfTheComponentUpTheOwnerChain)
{
    kvld::test::TProgramSeparator separator;
    kvld::test::TProjectRootStub root;
    auto wall = kvld::test::NewComponent("Q1");
    TSheetComponent wallSheet;
    wallSheet.Instance = wall.get();
    TSheetComponent windowSheet;
    windowSheet.Host = &wallSheet;
    root.Paths["BP"] = &windowSheet;
    auto window = kvld::test::NewComponent("C1");
    window->SetOwner(&root);
    // The path "BP" leads through the root stub to windowSheet, whose Host is wallSheet, whose
    // Instance is wall. That is the full way from the window to the component expected below.
    window->SetBluePrintComponentIDPath("BP");
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);

    shape->SetOwner(window.get());
    EXPECT_EQ(shape->FindHostComponent(), wall.get());
    // The cast selects the ICaScript part of the component, so the comparison is made on that
    // interface's address.
    EXPECT_EQ(shape->GetNamespaceObject("sz"), static_cast<ICaScript*>(wall.get()));
    // The Latin name is matched without regard to case.
    EXPECT_EQ(shape->GetNamespaceObject("SZ"), static_cast<ICaScript*>(wall.get()));
    EXPECT_EQ(shape->GetNamespaceObject("宿主"), static_cast<ICaScript*>(wall.get()));

    TShapeHolder inner;
    TShapeHolder outer;
    // The chain is now shape, inner, outer, window. Two links in a row show that the climb does
    // not stop after one step.
    inner.Owner = &outer;
    outer.Owner = window.get();
    shape->SetOwner(&inner);
    EXPECT_EQ(shape->FindHostComponent(), wall.get());
    outer.Owner = nullptr;
    EXPECT_EQ(shape->FindHostComponent(), nullptr) << "the chain ends without a component";
    // A bare TObject does not implement ICaOwner, so there is no next owner to ask.
    TObject plain;
    outer.Owner = &plain;
    EXPECT_EQ(shape->FindHostComponent(), nullptr) << "an owner that names no owner ends it too";
    // inner, outer and plain are destroyed before the shape, which was declared earlier, so the
    // shape is detached from them here.
    shape->SetOwner(nullptr);
    EXPECT_EQ(shape->FindHostComponent(), nullptr);
    EXPECT_EQ(shape->GetNamespaceObject("sz"), nullptr);
}

// Owned by a sheet component: the first per-floor component of its host, or
// of its top component's host for a part; nothing for a top component drawn
// on nothing.
TEST(ListParameterizeShapeHost, OfASheetComponentIsTheFirstInstanceOfItsHost)
{
    kvld::test::TProgramSeparator separator;
    auto wall = kvld::test::NewComponent("Q1");
    TSheetComponent wallSheet;
    wallSheet.Instance = wall.get();
    TSheetComponent top;
    auto* part = kvld::NewObject<TSheetComponent>();
    top.AddChild(part);
    auto shape = kvld::test::NewShape("TCaRectangleParameterizeShape");
    ASSERT_TRUE(shape);

    shape->SetOwner(&top);
    EXPECT_EQ(shape->FindHostComponent(), nullptr) << "a top component drawn on nothing";
    // The host is set on the top component alone; the part's own Host stays null, yet the part
    // finds the wall through its top.
    top.Host = &wallSheet;
    EXPECT_EQ(shape->FindHostComponent(), wall.get());
    shape->SetOwner(part);
    EXPECT_EQ(shape->FindHostComponent(), wall.get()) << "a part takes its top component's host";
    // The host sheet is still there but has no per-floor component left, so there is nothing to
    // return.
    wallSheet.Instance = nullptr;
    EXPECT_EQ(shape->FindHostComponent(), nullptr);
    shape->SetOwner(nullptr);
}
