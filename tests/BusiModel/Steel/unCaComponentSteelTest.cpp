// The component's own steel: its element inside the component's, its copy with
// the component and its kind following the component's.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Library/BaseItem/unObjOperate.h"
#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Name, category and subclass are set before any steel is asked for, so the steel is first made
// for the finished kind.
std::unique_ptr<TCaComponent> NewComponent(const char* Name, const char* Category, const char* SubClass)
{
    RegisterSteelItemClasses();
    auto component = kvld::MakeObject<TCaComponent>();
    component->SetName(Name);
    component->SetCompCategory(Category);
    component->SetCompSubClass(SubClass);
    return component;
}

// Reading the steel also makes it if the component has none yet, so a call whose result is dropped
// still has an effect. The reference cast throws if the item is of another class.
TCaSteel& SteelOf(TCaComponent& Component)
{
    ICaComponentSteel* steel = Component.GetCaSteel();
    EXPECT_NE(steel, nullptr);
    return dynamic_cast<TCaSteel&>(*steel->GetSteelItem());
}

// Adds one bar with the given code to the steel's list. The owner is set first, and release gives
// up the local ownership as the list receives the raw pointer, so nothing here may delete the bar
// afterwards.
void AddBar(TCaSteel& Steel, const char* Code)
{
    TCaCompSingleSteelList* list = Steel.GetCompSteelList();
    auto bar = kvld::MakeObject<TCaBaseCompSteel>();
    bar->SetOwner(list);
    bar->SetCode(Code);
    bar->SetSteelOwner(soUser);
    list->Add(bar.release());
}

} // namespace

// Writes a component with one bar and one sub-component, checks where its steel stands in the
// text, then reads the text into an empty component and writes that again.
TEST(ComponentSteel, TheSteelElementRoundTripsAfterTheSubComponents)
{
    auto component = NewComponent("CT1", "桩基础", "桩承台");
    auto sub = kvld::MakeObject<TCaComponent>();
    sub->SetName("a");
    sub->SetOwner(component.get());
    component->AddChild(sub.release());
    AddBar(SteelOf(*component), "ZJ");
    const std::string written = kvld::test::Written(*component);
    // Its own steel comes last, after the sub-component with its steel.
    const std::size_t steelAt = written.rfind("<Steel ");
    ASSERT_NE(steelAt, std::string::npos) << written;
    // The last steel element must open after the last sub-component closes. If the sub-component's
    // steel were the last one, it would open before that closing tag.
    EXPECT_LT(written.rfind("</SUBCOMP>"), steelAt);
    // Searching from the front and landing exactly at the end proves two things: the pair closes
    // the text, and it occurs once. In a text of 100 characters the 15 of the pair would have to
    // start at 85.
    EXPECT_EQ(written.find("</Steel></COMP>"), written.size() - std::string_view("</Steel></COMP>").size());

    auto read = kvld::MakeObject<TCaComponent>();
    kvld::test::TElementHolder holder(*read, "COMP");
    std::string error;
    ASSERT_TRUE(holder.Read(written, &error)) << error;
    TCaSteel& steel = SteelOf(*read);
    // The steel read from the element must belong to the component that read it and carry that
    // component's kind.
    EXPECT_EQ(steel.GetOwner(), read.get());
    EXPECT_EQ(steel.GetCategory(), "桩基础");
    EXPECT_EQ(steel.GetSubClass(), "桩承台");
    ASSERT_EQ(steel.GetCompSteelList()->GetCount(), 1);
    EXPECT_EQ(steel.GetCompSteelList()->Items(0)->GetCode(), "ZJ");
    EXPECT_EQ(read->GetChildCount(), 1) << "the sub-component is not lost";
    EXPECT_EQ(kvld::test::Written(*read), written) << "written again byte for byte";
}

TEST(ComponentSteel, EveryCopyingVariantCopiesTheSteel)
{
    const struct {
        const char* Name;
        std::function<void(TCaComponent&, TCaComponent&)> Copy;
    } variants[] = {
        {"Assign", [](TCaComponent& To, TCaComponent& From) { To.Assign(&From); }},
        {"AssignForCopy", [](TCaComponent& To, TCaComponent& From) { To.AssignForCopy(&From); }},
        {"AssignWithoutChildren", [](TCaComponent& To, TCaComponent& From) { To.AssignWithoutChildren(&From); }},
        {"AssignDefinitionData", [](TCaComponent& To, TCaComponent& From) { To.AssignDefinitionData(&From); }},
        {"AssignKeepName", [](TCaComponent& To, TCaComponent& From) { To.AssignKeepName(&From); }},
    };
    // Each variant gets a fresh source and target, so no variant can pass on the result of an
    // earlier one. The target starts as a pillar, and the foundation kind on its steel can only
    // come from the copy.
    for (const auto& variant : variants) {
        auto source = NewComponent("CT1", "桩基础", "桩承台");
        // Called only to make the source's steel before it is copied.
        SteelOf(*source);
        auto target = NewComponent("KZ1", "柱", "框架柱");
        variant.Copy(*target, *source);
        TCaSteel& steel = SteelOf(*target);
        EXPECT_EQ(steel.GetOwner(), target.get()) << variant.Name;
        EXPECT_EQ(steel.GetCategory(), "桩基础") << variant.Name;
        EXPECT_EQ(steel.GetSubClass(), "桩承台") << variant.Name;
        EXPECT_NE(&steel, &SteelOf(*source)) << variant.Name << ": its own container";
    }
}

// Setting the subclass it already has leaves the bar in place, while another subclass empties the
// list. The container object itself survives both, so the reference taken at the start stays valid
// through each change.
TEST(ComponentSteel, AKindChangeRemakesTheSteelData)
{
    auto component = NewComponent("CT1", "桩基础", "桩承台");
    TCaSteel& steel = SteelOf(*component);
    AddBar(steel, "ZJ");
    component->SetCompSubClass("桩承台");
    EXPECT_EQ(steel.GetCompSteelList()->GetCount(), 1) << "the same kind keeps the data";
    component->SetCompSubClass("独立基础");
    EXPECT_EQ(steel.GetSubClass(), "独立基础");
    EXPECT_EQ(steel.GetCompSteelList()->GetCount(), 0) << "new data for the new kind";
    // Changing the category alone must also reach the steel, without a following change of the
    // subclass.
    component->SetCompCategory("基础工程");
    EXPECT_EQ(steel.GetCategory(), "基础工程");
    EXPECT_EQ(&SteelOf(*component), &steel) << "the container stays";
}

TEST(ComponentSteel, TheSteelIsPublishedAsCaSteel)
{
    auto component = NewComponent("KZ1", "柱", "砼柱");
    TObject* published = nullptr;
    // The property is read before SteelOf is called, because SteelOf would make the steel itself
    // and hide whether the property does.
    ASSERT_TRUE(GetObjectPropByName(component.get(), "CaSteel", published));
    ASSERT_NE(published, nullptr) << "made on first read, as the component's own steel";
    EXPECT_EQ(published, &SteelOf(*component));
}
