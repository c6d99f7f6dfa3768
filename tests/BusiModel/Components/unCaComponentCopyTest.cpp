/*
 * Checks the editable copy of a component: it takes a source, is edited apart from it, and writes
 * the edits back on request. Assign fixes the source at the first component given, and later calls
 * with nil refresh the copy from it. ApplyToSource writes to the source's floor or, with true, to
 * the other per-floor components of the same blueprint as well. For that the copy needs a root
 * that resolves the blueprint and floor paths, which the helpers below supply.
 */
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "support/BluePrintComponentStub.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using kvld::test::AddNumber;
using kvld::test::AddParam;

// A blueprint component with a shape of its own and the per-floor components
// the test gives it.
class TWriteBackBluePrint : public TCaBasePrjComp, public kvld::test::TBluePrintComponentStub {
    KVLD_CLASS(TWriteBackBluePrint, TCaBasePrjComp)

public:
    // Borrowed pointers in floor order. The lookup by index uses at(), so an index out of range
    // throws instead of reading past the end.
    std::vector<TCaComponent*> Floors;
    int GetFloorComponentCount() override { return static_cast<int>(Floors.size()); }
    TCaComponent* GetFloorComponent(int Index) override { return Floors.at(static_cast<std::size_t>(Index)); }
    TObject* GetFloorComponent(std::string_view FloorNo) override
    {
        // The first component with a matching floor number wins; with no match the answer is null.
        for (TCaComponent* floor : Floors)
            if (floor->GetFloorNo() == FloorNo)
                return floor;
        return nullptr;
    }
};

// A project with precision rules, floors by ID path and the blueprint component.
class TCopyRoot : public kvld::test::TProjectRootStub, public ICaPrecisionCtrl {
    KVLD_CLASS(TCopyRoot, kvld::test::TProjectRootStub)

public:
    // Differs on purpose from the -2 that a copy without a source answers, so a test can see
    // whether the project's rules were reached.
    int GetPrecision(TObject*, std::string_view, std::string_view) override { return -3; }
    using TProjectRootStub::GetPrecision;
};

// Builds a wall of thickness 200 mm with Subs sub-components of the same thickness. The component
// points to Root as its owner and is not detached later, so each test declares its root first,
// which makes it the last to be destroyed.
std::unique_ptr<TCaComponent> NewFloorComponent(TCopyRoot& Root, std::string_view Floor, int Subs)
{
    auto component = kvld::test::NewComponent("墙1");
    component->SetOwner(&Root);
    component->SetCompFloorIDPath(Floor);
    AddNumber(*component, "墙体厚度", "200", "mm");
    for (int i = 0; i < Subs; ++i)
        AddNumber(*kvld::test::AddChildComponent(*component, "墙1"), "墙体厚度", "200", "mm");
    return component;
}

// Returns the expression text and not a calculated value, so edits can be compared without a
// calculation. The component must have the parameter, as the lookup result is used directly.
std::string Thickness(TCaBaseComponent& Component)
{
    return Component.GetParamList()->FindParamByCode("墙体厚度")->GetParamExpr();
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TWriteBackBluePrint, TCaBasePrjComp, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(TCopyRoot, kvld::test::TProjectRootStub, nullptr, {})

TEST(ComponentCopy, WithoutASourceAnswersAsItsOwn)
{
    auto copy = kvld::MakeObject<TCaComponentCopy>();
    EXPECT_TRUE(copy->IsTopComponent());
    EXPECT_EQ(copy->GetCompCategory(), "");
    EXPECT_EQ(copy->GetRoot(), nullptr);
    EXPECT_EQ(copy->GetPrecision(copy.get(), "ParamValue", "m3"), -2);
    EXPECT_EQ(copy->GetSource(), nullptr);
    // With no source there is nothing to write to; the call must simply return, even when all
    // floors are asked for.
    copy->ApplyToSource(true);
    copy->Assign(nullptr);
    EXPECT_EQ(copy->GetSource(), nullptr) << "nil does not become a source";
}

TEST(ComponentCopy, AssignTakesTheSourceOnceAndRefreshesFromIt)
{
    TCopyRoot root;
    auto source = NewFloorComponent(root, "F", 3);
    source->SetCompCategory("墙");
    // Differs from the source in its name and in having no sub-components, so a copy that took it
    // over would be noticed.
    auto other = NewFloorComponent(root, "F", 0);
    other->SetName("墙2");
    auto copy = kvld::MakeObject<TCaComponentCopy>();
    copy->Assign(source.get());
    EXPECT_EQ(copy->GetSource(), source.get());
    EXPECT_EQ(copy->GetOwner(), nullptr) << "a top component's copy has no owner";
    EXPECT_EQ(copy->GetCompCategory(), "墙");
    EXPECT_EQ(copy->GetRoot(), &root);
    EXPECT_EQ(copy->GetPrecision(copy.get(), "ParamValue", "m3"), -3) << "the project's rules";
    // The loop below indexes the children, so a wrong count has to end the test first.
    ASSERT_EQ(copy->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* sub = dynamic_cast<TCaComponentCopy*>(copy->GetChild(i));
        ASSERT_NE(sub, nullptr);
        // Sub-copies are paired with the source's children by position.
        EXPECT_EQ(sub->GetSource(), source->GetChild(i));
        EXPECT_FALSE(sub->IsTopComponent());
    }

    copy->SetName("改名");
    copy->Assign(other.get());
    EXPECT_EQ(copy->GetName(), "改名") << "another component changes nothing";
    // Now that a source is set, nil has another meaning than on an empty copy: the edited name is
    // thrown away and read again.
    copy->Assign(nullptr);
    EXPECT_EQ(copy->GetName(), "墙1") << "nil refreshes from the source";
}

TEST(ComponentCopy, WritesBackToOneFloorOrAllAndPairsSubComponents)
{
    TCopyRoot root;
    auto floor3 = kvld::MakeObject<TCaBaseFloor>();
    floor3->SetFloorNo("3");
    auto floor4 = kvld::MakeObject<TCaBaseFloor>();
    floor4->SetFloorNo("4");
    root.Paths["F3"] = floor3.get();
    root.Paths["F4"] = floor4.get();
    TWriteBackBluePrint blueprint;
    root.Paths["BP"] = &blueprint;
    auto source = NewFloorComponent(root, "F3", 3);
    // One sub-component fewer than the source, so the third one of the copy has no partner on this
    // floor.
    auto target = NewFloorComponent(root, "F4", 2);
    source->SetBluePrintComponentIDPath("BP");
    blueprint.Floors = {source.get(), target.get()};

    auto copy = kvld::MakeObject<TCaComponentCopy>();
    copy->Assign(source.get());
    copy->SetDigitizerColor(255);
    // Changes four thicknesses from 200 to 240, the copy's and those of its three sub-copies. The
    // cast gives the braced list one element type, without which the loop would not compile.
    for (TCaBaseComponent* edited : {static_cast<TCaBaseComponent*>(copy.get()), copy->GetChild(0), copy->GetChild(1),
                                     copy->GetChild(2)})
        edited->GetParamList()->FindParamByCode("墙体厚度")->SetParamExpr("240");

    copy->ApplyToSource(false);
    EXPECT_EQ(Thickness(*source), "240") << "the source's floor";
    EXPECT_EQ(Thickness(*target), "200") << "another floor keeps its value";
    EXPECT_EQ(copy->GetDigitizerColor(), 255) << "the plan colour is the copy's until written back";

    // The same edits go out again, this time to floor 4 too: the target and its two sub-components
    // move from 200 to 240, and no third one is created there.
    copy->ApplyToSource(true);
    EXPECT_EQ(Thickness(*target), "240");
    EXPECT_EQ(Thickness(*target->GetChild(0)), "240");
    EXPECT_EQ(Thickness(*target->GetChild(1)), "240");
    EXPECT_EQ(target->GetChildCount(), 2) << "two of the copy's three sub-components reach it";
    EXPECT_EQ(Thickness(*source->GetChild(2)), "240");

    // Its source already holds 240 from the write above, so a write-back would show as 300.
    auto sub = kvld::MakeObject<TCaComponentCopy>();
    sub->Assign(source->GetChild(0));
    sub->GetParamList()->FindParamByCode("墙体厚度")->SetParamExpr("300");
    sub->ApplyToSource(true);
    EXPECT_EQ(Thickness(*source->GetChild(0)), "240") << "a sub-component's copy writes nothing back";
}

TEST(ComponentCopy, BrickWallShowsItsFoundationParametersOnlyWhenExtended)
{
    TCopyRoot root;
    auto source = NewFloorComponent(root, "F", 0);
    source->SetCompSubClass("砖墙");
    AddParam(*source, "是否延伸墙底", "否", ptText, "砖基础信息");
    AddParam(*source, "砖基础深度", "500", ptText, "砖基础信息");
    auto copy = kvld::MakeObject<TCaComponentCopy>();
    copy->Assign(source.get());
    TCaCompParamList* params = copy->GetParamList();
    ASSERT_EQ(copy->Calculate(), 0);
    // Shown by force, so that the hiding that follows the rename can be seen.
    params->FindParamByCode("砖基础深度")->SetIsDisplay(true);
    // Remembered instead of assumed, because the test is about the flag's display staying as it
    // was, not about which state that is.
    const bool flagShown = params->FindParamByCode("是否延伸墙底")->GetIsDisplay();
    copy->SetName("砖墙1");
    EXPECT_FALSE(params->FindParamByCode("砖基础深度")->GetIsDisplay());
    EXPECT_EQ(params->FindParamByCode("是否延伸墙底")->GetIsDisplay(), flagShown) << "the flag itself is left alone";
    // The new answer is calculated before the next rename, and it is the rename after which the
    // display is checked.
    params->FindParamByCode("是否延伸墙底")->SetParamExpr("是");
    ASSERT_EQ(copy->Calculate(), 0);
    copy->SetName("砖墙2");
    EXPECT_TRUE(params->FindParamByCode("砖基础深度")->GetIsDisplay());
}
