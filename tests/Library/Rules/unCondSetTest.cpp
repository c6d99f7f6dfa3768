/*
 * Checks the ordered set of named conditions that a rule is asked with. The set can be filled by
 * name through AddCond and InsertCond, which refuse a name already present, or with ready objects
 * through Add and Insert, which refuse other types. Positions matter throughout, so most tests
 * compare the whole set as one text after a series of changes.
 */
#include "Library/Rules/unCondSet.h"

#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldErrors.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::test::ErrorText;

// Joins the conditions as "name=value" with semicolons between them, so a single comparison covers
// count, order and values.
std::string Texts(const TCondSet& Set)
{
    std::string out;
    for (int i = 0; i < Set.Count(); ++i)
        out += (i ? ";" : "") + Set.GetCondText(i);
    return out;
}

TEST(CondSet, NamesAreUniqueExactlyAndTextsRunNameAndValueTogether)
{
    TCondSet set("PreCond", "精度条件");
    // The result is the index of the new condition, or -1 for a name already there. The optional
    // third argument is the default, kept apart from the value.
    EXPECT_EQ(set.AddCond("构件大类", "墙", "柱"), 0);
    EXPECT_EQ(set.AddCond("构件大类", "板"), -1);
    EXPECT_EQ(set.AddCond("A", ""), 1);
    EXPECT_EQ(set.AddCond("a", "1"), 2); // another letter case is another name
    EXPECT_EQ(Texts(set), "构件大类=墙;A=;a=1");
    EXPECT_EQ(set.GetCondText(3), "");
    EXPECT_EQ(set.GetCondName(-1), "");
    EXPECT_EQ(set.GetCondValue("构件大类"), "墙");
    EXPECT_EQ(set.GetCondDefValue("构件大类"), "柱");
    EXPECT_EQ(set.GetCondValue("x"), "");
    EXPECT_TRUE(set.SetCondValue("A", "2"));
    EXPECT_FALSE(set.SetCondValue("x", "2"));

    EXPECT_EQ(set.InsertCond(0, "A", "3"), -1);
    EXPECT_EQ(set.InsertCond(1, "B", "b"), 1);
    // Any index outside the list appends. Four conditions stand in the set at this point, so -5
    // lands at 4 and 99 then lands at 5.
    EXPECT_EQ(set.InsertCond(-5, "C", "c"), 4);
    EXPECT_EQ(set.InsertCond(99, "D", "d"), 5);
    EXPECT_EQ(Texts(set), "构件大类=墙;B=b;A=2;a=1;C=c;D=d");
    set.DeleteCond("B");
    set.DeleteCond("absent");

    // Each value goes back to its default. 构件大类 returns to 柱, while A loses its 2 because it was
    // added without a default.
    set.ResetValues();
    EXPECT_EQ(Texts(set), "构件大类=柱;A=;a=;C=;D=");
}

TEST(CondSet, AssignCopiesEveryConditionAndNothingIsShared)
{
    TCondSet source("code", "name");
    source.AddCond("A", "1", "0");
    source.AddCond("B", "2");
    TCondSet copy;
    copy.AddCond("old", "x");
    copy.Assign(&source);
    EXPECT_EQ(copy.GetCode(), "code");
    EXPECT_EQ(copy.GetName(), "name");
    EXPECT_EQ(Texts(copy), "A=1;B=2");
    EXPECT_NE(copy.Items(0), source.Items(0));
    source.SetCondValue("A", "9");
    EXPECT_EQ(copy.GetCondValue("A"), "1");
    EXPECT_EQ(copy.GetCondDefValue("A"), "0");
    // An object of another type is ignored by Assign, so the two copied conditions stay.
    TOption other("x");
    copy.Assign(&other);
    EXPECT_EQ(copy.Count(), 2);
}

TEST(CondSet, ListOperationsOwnConditionsAndRefuseOtherObjects)
{
    TCondSet set;
    EXPECT_EQ(set.Add(nullptr), -1);
    auto* first = new TCond;
    first->SetName("A");
    EXPECT_EQ(set.Add(first), 0);
    // The refused object stays with this unique_ptr, which is why the raw pointer can be offered
    // twice.
    auto notACond = std::make_unique<TOption>("x");
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { set.Add(notACond.get()); }), "子项必须是TCond或它的派生类！");
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { set.Insert(0, notACond.get()); }),
              "子项必须是TCond或它的派生类！");
    set.Insert(0, nullptr);
    auto* second = new TCond;
    second->SetName("B");
    set.Insert(7, second); // out of range appends
    EXPECT_EQ(set.IndexOf(second), 1);
    set.Move(1, 0);
    EXPECT_EQ(set.GetCondName(0), "B");

    // Extract hands the condition back to the caller, so it needs an owner here. A second Extract
    // of the same pointer finds nothing and returns null.
    std::unique_ptr<TObject> extracted(set.Extract(first));
    EXPECT_EQ(extracted.get(), first);
    EXPECT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Extract(first), nullptr);
    EXPECT_EQ(set.Remove(second), 0);
    EXPECT_EQ(set.Count(), 0);
    // Deleting at a bad index throws, while reading at one answers null.
    EXPECT_THROW(set.Delete(0), kvld::EListError);
    EXPECT_EQ(set.Items(0), nullptr);
}

TEST(CondSet, SortByPropsOrdersByTheKeysInTurn)
{
    TCondSet set;
    set.AddCond("b", "1", "y");
    set.AddCond("a", "2", "x");
    set.AddCond("c", "2", "z");
    set.AddCond("d", "1", "x");
    // A key the conditions do not publish leaves the order to the next key.
    set.SortByProps({"NoSuchProp", "Value", "Name"}, {false, true, false});
    // Here true means descending. The values put a and c (2) before b and d (1), and the names
    // then ascend within each pair.
    EXPECT_EQ(Texts(set), "a=2;c=2;b=1;d=1");
    // With no flags given the order ascends. a and d tie on "x" and stay in the order they already
    // had.
    set.SortByProps({"DefValue"}, {});
    EXPECT_EQ(Texts(set), "a=2;d=1;b=1;c=2");
}

} // namespace
