/*
 * Builds a small component store, binds a parts tree view to it and compares the rows with the
 * expected tree: catalogue entries at the top, a definition below its sub class, and components
 * below the definition. The rows are read back as indented names, and single rows are picked by
 * their number from the top. DataBind brings the rows up to date, so the tests bind again after
 * changing the store, the filter text or the row filter.
 */
#include "BusiModel/Project/unCaPartsTreeView.h"

#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands out a bare pointer that nothing here deletes: the callers pass it on to a set's Add or a
// component's AddChild.
TCaSysComponent* NewComponent(std::string_view Name)
{
    auto* component = kvld::NewObject<TCaSysComponent>();
    component->ChangeName(Name);
    component->GetParamList()->AddDefaultParams();
    return component;
}

// The set gets one component of its own name, which is why a definition's row and the component
// row below it show the same text.
TCaSysComponentSet* NewSet(std::string_view Name, std::string_view Spec, std::string_view Category,
                           std::string_view SubClass)
{
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetName(Name);
    set->SetCompSpec(Spec);
    set->SetCompCategory(Category);
    set->SetCompSubClass(SubClass);
    set->Add(NewComponent(Name));
    return set;
}

// The rows as "name" texts, each indented by its depth below the root.
std::vector<std::string> RowNames(TCaPartsTreeView& View)
{
    std::vector<std::string> names;
    for (int i = 0; i < View.GetRowCount(); ++i) {
        auto* item = dynamic_cast<TCaPartsBaseViewItem*>(View.GetRowObject(i));
        std::string indent;
        // Climbs from the item's owner to the root and adds one blank per step, so a row owned by
        // the root gets none. The climb follows owners and not visible rows, so hidden rows still
        // count.
        for (TObject* owner = item->GetOwner(); owner != &View.GetRoot(); owner = kvld::BaseItemOf(owner)->GetOwner())
            indent += ' ';
        names.push_back(indent + item->GetName());
    }
    return names;
}

// Two definitions under different top entries, plus 门窗, a category that no definition uses.
struct PartsTreeView : ::testing::Test {
    PartsTreeView()
    {
        store->Add(NewSet("砖墙", "建筑工程", "墙", "砌体墙"));
        store->Add(NewSet("Beam", "结构工程", "梁", "框架梁"));
        kinds()->AddCompCategory("建筑工程", "门窗");
        view.SetOwnerObject(store.get());
    }
    TCaSimpleCompBusiType* kinds() { return dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree()); }

    // Declared before the view and therefore destroyed after it: the view is given only the bare
    // pointer from store.get().
    std::unique_ptr<TCaComponentStore> store = kvld::MakeObject<TCaComponentStore>();
    TCaPartsTreeView view;
};

} // namespace

TEST_F(PartsTreeView, ListsTheWholeCatalogueWithTheDefinitionsAndTheirComponents)
{
    ASSERT_NE(kinds(), nullptr);
    std::string text;
    view.GetViewName(text);
    EXPECT_EQ(text, "TCaPartsTreeView");
    ASSERT_EQ(view.DataBind(), 0);
    // The empty category "门窗" and the catalogue's "其它" entries are rows too.
    EXPECT_EQ(RowNames(view),
              (std::vector<std::string>{"建筑工程", " 墙", "  砌体墙", "   砖墙", "    砖墙", "  其它", " 门窗", " 其它",
                                        "结构工程", " 梁", "  框架梁", "   Beam", "    Beam", "  其它", " 其它", "其它"}));
    auto* definition = dynamic_cast<TCaPartsBaseViewItem*>(view.GetRowObject(3));
    EXPECT_EQ(definition->GetCode(), "构件分类");
    EXPECT_EQ(definition->GetObject(), store->GetSet(0));
    auto* component = dynamic_cast<TCaPartsBaseViewItem*>(view.GetRowObject(4));
    EXPECT_EQ(component->GetCode(), "构件");
    EXPECT_EQ(component->GetObject(), store->GetSet(0)->GetComponent(0));
    EXPECT_EQ(dynamic_cast<TCaPartsBaseViewItem*>(view.GetRowObject(2))->GetObject(),
              kinds()->FindCompSubClass("建筑工程", "墙", "砌体墙"));

    // Anything but a store gives no rows, still 0.
    view.SetOwnerObject(kinds());
    EXPECT_EQ(view.DataBind(), 0);
    EXPECT_EQ(view.GetRowCount(), 0);
}

TEST_F(PartsTreeView, ChildComponentsAndTheirItemTexts)
{
    TCaSysComponent* top = store->GetSet(0)->GetComponent(0);
    TCaSysComponent* middle = NewComponent("中");
    top->AddChild(middle);
    middle->AddChild(NewComponent("下"));
    top->GetParamList()->AddParam("描述", "描述", etEditBox, pitCommon, ptText, "描述", false, "");
    top->SetDescription("外墙");
    const std::vector<std::pair<TDigitizerType, std::string>> types{
        {DtNone, ""}, {DtPoint, "点"}, {DtLines, "线"}, {DtSegment, "线段"}, {DtArea, "面"}, {DtLineArea, ""}};
    for (const auto& [type, expected] : types) {
        top->SetDigitizerType(type);
        view.DataBind();
        // Row 4 is the component below the definition 砖墙. Its children come after it as rows 5 and
        // 6, so it keeps its place.
        auto* item = dynamic_cast<TCaPartsBaseViewItem*>(view.GetRowObject(4));
        kvld::TVariant value;
        ASSERT_EQ(item->GetProp("DigitizerType", value), 0);
        EXPECT_EQ(value.AsString(), expected) << type;
        // Setting the text must not change the type: for DtNone the item still answers an empty
        // text afterwards, not "面".
        item->SetProp("DigitizerType", kvld::TVariant(std::string("面")));
        EXPECT_EQ(item->GetDigitizerTypeText(), expected);
        EXPECT_EQ(item->GetDescription(), "外墙");
    }
    EXPECT_EQ(RowNames(view)[5], "     中");
    EXPECT_EQ(RowNames(view)[6], "      下");
}

TEST_F(PartsTreeView, AnUnknownSubClassGoesBelowOtherOfItsCategory)
{
    // The set still names 砌体墙 after that kind is gone, so the bind finds no such entry and puts
    // the definition below 其它 of the same category.
    kinds()->DeleteCompSubClass("墙", "砌体墙");
    view.DataBind();
    const auto names = RowNames(view);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
              (std::vector<std::string>{"建筑工程", " 墙", "  其它", "   砖墙", "    砖墙"}));
    EXPECT_EQ(dynamic_cast<TCaPartsBaseViewItem*>(view.GetRowObject(2))->GetObject(),
              kinds()->FindCompSubClass("建筑工程", "墙", "其它"));
}

TEST_F(PartsTreeView, CollapsingARowCollapsesItsCatalogueObjectAcrossBinds)
{
    view.DataBind();
    auto* wall = dynamic_cast<TCaPartsBaseViewItem*>(view.GetRowObject(1));
    // The collapsed state is kept in the catalogue object, here the category 墙, and not in the
    // row. The next bind leaves out the four rows below it, 16 becoming 12, and a second view on
    // the same store also starts with 12.
    wall->Collapse(false);
    EXPECT_FALSE(kinds()->FindCompCategory("建筑工程", "墙")->GetExpanded());
    view.DataBind();
    EXPECT_EQ(RowNames(view), (std::vector<std::string>{"建筑工程", " 墙", " 门窗", " 其它", "结构工程", " 梁",
                                                        "  框架梁", "   Beam", "    Beam", "  其它", " 其它", "其它"}));
    TCaPartsTreeView other;
    other.SetOwnerObject(store.get());
    other.DataBind();
    EXPECT_EQ(other.GetRowCount(), 12);
    dynamic_cast<TCaPartsBaseViewItem*>(other.GetRowObject(1))->Expand(false);
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 16);
}

TEST_F(PartsTreeView, SearchTextKeepsOnlyPathsToMatchingDefinitions)
{
    // A text may match the definition's name or a kind above it: "beam" finds the name Beam
    // whatever its case, while "建筑" finds 砖墙 through 建筑工程. Entries that lead to no match, such as
    // 门窗, are left out.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"beam", {"结构工程", " 梁", "  框架梁", "   Beam", "    Beam"}},
        {"砌体", {"建筑工程", " 墙", "  砌体墙", "   砖墙", "    砖墙"}},
        {"建筑", {"建筑工程", " 墙", "  砌体墙", "   砖墙", "    砖墙"}},
        {"框架梁", {"结构工程", " 梁", "  框架梁", "   Beam", "    Beam"}},
        {"无此", {}},
    };
    for (const auto& [text, expected] : cases) {
        view.SetFilterText(text);
        view.DataBind();
        EXPECT_EQ(RowNames(view), expected) << text;
    }
    // The kinds are matched with case: "TJ" does not find "tj".
    store->Add(NewSet("柱", "tj", "柱", "框架柱"));
    view.SetFilterText("TJ");
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 0);
}

TEST_F(PartsTreeView, TheRowFilterHidesARowButLooksBelowIt)
{
    // Lets only component rows through. They keep their four blanks of indent, so they still hang
    // below the hidden rows.
    view.OnFilterRow = [](TObject* Row, bool& Hide) {
        EXPECT_FALSE(Hide);
        Hide = dynamic_cast<TCaPartsBaseViewItem*>(Row)->GetCode() != "构件";
    };
    view.DataBind();
    EXPECT_EQ(RowNames(view), (std::vector<std::string>{"    砖墙", "    Beam"}));
}
