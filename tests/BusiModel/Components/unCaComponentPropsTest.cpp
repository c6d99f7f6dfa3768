// The project component's fields read and written by their published names.
#include "BusiModel/Components/unCaComponent.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Components/ComponentVarTestSupport.h"
#include "BusiModel/Components/DrawnProjectScene.h"
#include "BusiModel/Components/ProjectRootStub.h"
#include "BusiModel/Rules/unCaResvLenQDRuleList.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Library/BaseItem/unObjOperate.h"
#include "Platform/Core/kvldProps.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Values are written by name and read through the ordinary getter, or the other way round, so a
// name bound to the wrong field would fail. Each access is asserted first, because the comparison
// after it means nothing if the name was not found.
TEST(ComponentProps, FieldsAndListsByTheirPublishedNames)
{
    auto component = kvld::test::NewComponent("KZ1");
    ASSERT_TRUE(SetStrPropByName(component.get(), "TieInType", "焊接"));
    EXPECT_EQ(component->GetTieInType(), "焊接");
    ASSERT_TRUE(SetOrdPropByName(component.get(), "GroupID", 7));
    EXPECT_EQ(component->GetGroupID(), 7);
    ASSERT_TRUE(SetBoolPropByName(component.get(), "IsPrjBondVal", false));
    EXPECT_FALSE(component->GetIsPrjBondVal());
    component->SetCompCategory("柱");
    std::string text;
    ASSERT_TRUE(GetStrPropByName(component.get(), "CompCategory", text));
    EXPECT_EQ(text, "柱");
    bool flag = false;
    ASSERT_TRUE(GetBoolPropByName(component.get(), "IsGenLintelChanged", flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(SetBoolPropByName(component.get(), "ShowLineHint", true));
    EXPECT_TRUE(component->GetShowLineHint());

    TObject* list = nullptr;
    ASSERT_TRUE(GetObjectPropByName(component.get(), "CaQDRuleResult", list));
    // The published object is the component's own list, compared by address, not a copy of it.
    EXPECT_EQ(list, component->GetCaQDRuleResult());
    ASSERT_TRUE(GetObjectPropByName(component.get(), "CaCompQDRule", list));
    EXPECT_EQ(list, component->GetCaCompQDRule());
    EXPECT_TRUE(HasPublishedProp(component.get(), "CaDERuleResult"));
    EXPECT_TRUE(HasPublishedProp(component.get(), "CaCompDERule"));
    // An unknown name has to be refused; otherwise the two checks above would prove nothing.
    EXPECT_FALSE(HasPublishedProp(component.get(), "NoSuchField"));
}

namespace {

std::vector<kvld::TVariant> ListOf(TCaComponent& Component, const char* Name)
{
    // The vector starts with a leftover entry. The property must replace the contents, not append
    // to them, or lists expected to be empty would still hold "stale".
    std::vector<kvld::TVariant> items{kvld::TVariant("stale")};
    EXPECT_TRUE(GetListPropByName(&Component, Name, items)) << Name;
    return items;
}

std::vector<std::string> TextsOf(const std::vector<kvld::TVariant>& Items)
{
    std::vector<std::string> texts;
    for (const kvld::TVariant& item : Items)
        texts.push_back(item.AsString());
    return texts;
}

} // namespace

// Reads lists through their published names, and also looks at the description of one property:
// its kind, its type name and the absence of a setter.
TEST(ComponentProps, ListsArePublishedReadOnlyAsTheirEntries)
{
    auto component = kvld::test::NewComponent("Q1");
    component->SetRelatedCompList({"\\构件\\3", "\\构件\\7"});
    EXPECT_EQ(TextsOf(ListOf(*component, "RelatedCompList")), (std::vector<std::string>{"\\构件\\3", "\\构件\\7"}));
    for (const char* name : {"DoorWinCompList", "ConstructPillarCompList", "PlainConcreteStructureCompList",
                             "BluePrintIDPathList", "OutPointListWithoutExtArea", "TopInterSectCompList"})
        EXPECT_TRUE(ListOf(*component, name).empty()) << name << ": nothing for a loose component";

    const kvld::TPropInfo* info = nullptr;
    // The name is written in lower case on purpose: the lookup ignores case.
    ASSERT_TRUE(GetPropInfoByName(component.get(), "relatedcomplist", info));
    EXPECT_EQ(info->FKind, kvld::tkDynArray);
    EXPECT_STREQ(kvld::PropTypeName(*info), "TStrings");
    EXPECT_EQ(info->FSet, nullptr) << "read only";

    // A non-null marker that is never dereferenced. It shows that the call succeeds and actually
    // writes null, instead of leaving the variable as it was.
    TObject* object = reinterpret_cast<TObject*>(1);
    ASSERT_TRUE(GetObjectPropByName(component.get(), "SectionShapeList", object));
    EXPECT_EQ(object, nullptr) << "no blueprint component, no section shapes";
    ASSERT_TRUE(GetObjectPropByName(component.get(), "CompBZPosition", object));
    ASSERT_EQ(object, component->GetCompBZPosition());
    // Kind 2 sets the first of the two flags and leaves the second alone; HasTopLapZone reads that
    // same first flag.
    component->SetLabelPositionFlags(2, true);
    EXPECT_TRUE(component->GetCompBZPosition()->GetFirst()) << "kind 2 sets the first flag";
    EXPECT_FALSE(component->GetCompBZPosition()->GetSecond());
    EXPECT_TRUE(component->HasTopLapZone()) << "the first flag is the top lap zone";
}

TEST(ComponentProps, TopNeighboursAreListedAsTheComponentsFound)
{
    // Declared before the components so that it outlives them, as they hold it as their owner.
    kvld::test::TProjectRootStub root;
    std::vector<std::unique_ptr<TCaComponent>> components;
    for (const char* name : {"Q1", "KL1", "QL1"}) {
        auto component = kvld::test::NewComponent(name);
        component->SetOwner(&root);
        component->SetID(std::to_string(components.size() + 1));
        // Registered under its ID path once owner and ID are set. The neighbour list shows only
        // components that the root finds this way.
        root.Paths[component->GetIDPath()] = component.get();
        components.push_back(std::move(component));
    }
    TCaComponent& wall = *components[0];
    wall.AddTopInterSectComp(components[1].get());
    wall.AddTopInterSectComp(components[2].get());
    // The entries hold the component objects themselves, in the order they were added, not names
    // or paths.
    const std::vector<kvld::TVariant> items = ListOf(wall, "TopInterSectCompList");
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].AsObject(), components[1].get());
    EXPECT_EQ(items[1].AsObject(), components[2].get());

    // The component itself is still alive in the vector. Removing its path from the root is enough
    // to take it off the list.
    root.Paths.erase(components[2]->GetIDPath());
    EXPECT_EQ(ListOf(wall, "TopInterSectCompList").size(), 1U) << "a component gone from the project drops out";
}

// For a drawn component the sheet paths and section shapes are answered by the blueprint component
// behind it, while the outline points exist only after CalcOutline.
TEST(ComponentProps, SheetListsComeFromTheBlueprintComponent)
{
    kvld::test::TDrawnProject scene;
    TCaComponent* pillar = scene.Draw("柱", "框架柱", "1", 0, 0, 400, 600);
    auto* sheet = dynamic_cast<TCaBluePrintComponent*>(pillar->GetBluePrintComponentObj());
    ASSERT_NE(sheet, nullptr);
    ASSERT_FALSE(sheet->GetBluePrintIDPathList().empty());
    EXPECT_EQ(TextsOf(ListOf(*pillar, "BluePrintIDPathList")), sheet->GetBluePrintIDPathList());
    // Calls through the base class have to reach the same list as calls on the sheet component's
    // own type.
    const TCaBaseComponent& asComponent = *sheet;
    EXPECT_EQ(asComponent.GetBluePrintIDPathList(), sheet->GetBluePrintIDPathList())
        << "the sheet component answers the same as a component";
    TObject* sections = nullptr;
    ASSERT_TRUE(GetObjectPropByName(pillar, "SectionShapeList", sections));
    EXPECT_NE(sections, nullptr);
    // The list is handed out as an interface, so it is cast back to TObject before the addresses
    // are compared.
    EXPECT_EQ(sections, dynamic_cast<TObject*>(sheet->GetSectionShapeListIntf()));

    // The order counts: first a section, then its place, then CalcOutline. Without a section the
    // outline would be empty.
    kvld::test::GiveRectangle(*dynamic_cast<TCaBasePrjComp*>(pillar->GetBluePrintComponentObj()), "400", "600");
    scene.LastShape->SetInsertPoint(1000, 2000);
    pillar->CalcOutline();
    const TArrayGPointF points = pillar->GetOutPointListWithoutExtArea();
    ASSERT_FALSE(points.empty());
    const std::vector<std::string> texts = TextsOf(ListOf(*pillar, "OutPointListWithoutExtArea"));
    ASSERT_EQ(texts.size(), points.size());
    // X and Y are joined by a comma without a space, each formatted by FloatToStr.
    EXPECT_EQ(texts.front(), kvld::FloatToStr(points.front().X) + "," + kvld::FloatToStr(points.front().Y))
        << "a point reads as its two coordinates";
}
