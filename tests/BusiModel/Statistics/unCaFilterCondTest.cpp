/*
 * Checks which components, summaries and subtotal rows pass a list of filter conditions, and that
 * conditions are copied with their entries. Floor and definition conditions that have entries
 * decide, while conditions without entries and the location and summary kinds let everything here
 * through. The way several definition conditions combine depends on the object: for a summary the
 * last one decides, for a subtotal row each must hold the name.
 */
#include "BusiModel/Statistics/unCaFilterCond.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaSubTotalSubListViewItem.h"

#include "../../support/TestComponent.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

// Each object gets its owner before it is added. An empty Names gives a condition without entries,
// which is needed to show that such a condition blocks nothing.
TFilterCond* AddCond(TFilterCondList& List, TCondType Type, std::initializer_list<const char*> Names)
{
    auto* cond = kvld::NewObject<TFilterCond>();
    cond->SetOwner(&List);
    cond->SetCondType(Type);
    List.Add(cond);
    for (const char* name : Names) {
        auto* entry = kvld::NewObject<TTreeViewItem>();
        entry->SetOwner(cond);
        entry->SetName(name);
        cond->Add(entry);
    }
    return cond;
}

std::unique_ptr<kvld::test::TTestComponent> Component(const char* Floor, const char* Name)
{
    auto component = kvld::MakeObject<kvld::test::TTestComponent>();
    component->FloorName = Floor;
    component->SetName(Name);
    return component;
}

TEST(FilterCond, ComponentsPassTickedFloorsAndDefinitions)
{
    TFilterCondList list;
    auto column = Component("1层", "KZ1");
    EXPECT_TRUE(list.Matches(column.get()));
    AddCond(list, ctFloor, {});
    AddCond(list, ctLocation, {"外墙"});
    AddCond(list, ctCompSummary, {"x"});
    EXPECT_TRUE(list.Matches(column.get())); // no ticked entries, kinds that never filter
    AddCond(list, ctFloor, {"1层", "2层"});
    // The lower-case "kz1" must match the component KZ1, as names are compared without regard to
    // letter case.
    AddCond(list, ctCompSet, {"kz1", "KL1"});
    EXPECT_TRUE(list.Matches(column.get()));
    // The first component fails by floor alone and the next by name alone, so both conditions must
    // hold.
    EXPECT_FALSE(list.Matches(Component("3层", "KZ1").get()));
    EXPECT_FALSE(list.Matches(Component("1层", "KZ2").get()));
    EXPECT_TRUE(list.Matches(nullptr));
    // The text is tested only against conditions of the given kind. "3层" fails as a floor but
    // passes as a location, although the location condition lists just "外墙".
    EXPECT_TRUE(list.MatchesText("2层", ctFloor));
    EXPECT_FALSE(list.MatchesText("3层", ctFloor));
    EXPECT_TRUE(list.MatchesText("3层", ctLocation));
    // Index 4 is the fifth condition added, as the three that filter nothing keep their places in
    // the list.
    EXPECT_EQ(list.FindByType(ctCompSet), list.GetCond(4));
    EXPECT_EQ(list.FindByType(ctnone), nullptr);
}

TEST(FilterCond, TheLastDefinitionConditionDecidesForSummaries)
{
    TFilterCondList list;
    AddCond(list, ctCompSet, {"KZ1"});
    // The two conditions exclude each other. KL1 passes because the last one holds it, and KZ1
    // fails although the first one does.
    AddCond(list, ctCompSet, {"KL1"});
    auto summary = kvld::MakeObject<TCaCompSummary>();
    summary->SetName("KL1");
    EXPECT_TRUE(list.Matches(summary.get()));
    summary->SetName("KZ1");
    EXPECT_FALSE(list.Matches(summary.get()));
}

TEST(FilterCond, SubtotalRowsPassByFloorTextAndName)
{
    TFilterCondList list;
    TCaSubTotalSubListViewItem row;
    row.SetName("kl1");
    row.SetFloorText("2层");
    EXPECT_TRUE(list.MatchesViewItem(&row));
    AddCond(list, ctLocation, {"外墙"});
    AddCond(list, ctFloor, {"1层", "2层"});
    AddCond(list, ctCompSet, {"KL1"});
    EXPECT_TRUE(list.MatchesViewItem(&row)) << "names in any letter case";
    row.SetFloorText("3层");
    EXPECT_FALSE(list.MatchesViewItem(&row));
    // The row goes back to an allowed floor, so the failure below can come only from the names.
    row.SetFloorText("1层");
    AddCond(list, ctCompSet, {"KZ1"});
    EXPECT_FALSE(list.MatchesViewItem(&row)) << "every definition condition must hold the name";
    // Neither 9层 nor KZ9 is in any condition, so this component passes here only because it is not
    // a subtotal row.
    auto column = Component("9层", "KZ9");
    EXPECT_TRUE(list.MatchesViewItem(column.get())) << "anything but a subtotal row passes";
    EXPECT_TRUE(list.MatchesViewItem(nullptr));
}

TEST(FilterCond, CopiesAndNames)
{
    TFilterCondList list;
    AddCond(list, ctCompSet, {"KZ1", "KL1"})->GetEntry(0)->SetTicked(true);
    TFilterCondList copy;
    // The copy starts with a condition of its own, which Assign must replace and not extend.
    AddCond(copy, ctFloor, {"9层"});
    copy.Assign(&list);
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetCond(0)->GetCondType(), ctCompSet);
    TStringList names;
    // GetNames must empty the list it fills, or "old" would appear in the comma text.
    names.Add("old");
    copy.GetCond(0)->GetNames(&names);
    EXPECT_EQ(names.GetCommaText(), "KZ1,KL1");
    EXPECT_TRUE(copy.GetCond(0)->GetEntry(0)->GetTicked());
    // The entries are new objects with the same state, so a later change to one list does not
    // reach the other.
    EXPECT_NE(copy.GetCond(0)->GetEntry(0), list.GetCond(0)->GetEntry(0));
    // Assigning a list to itself must not clear it before it is read.
    copy.Assign(&copy);
    EXPECT_EQ(copy.GetCount(), 1);
}

} // namespace
