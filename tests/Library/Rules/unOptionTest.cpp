/*
 * Checks options, which are named lists of code and caption pairs, the sorted list that holds
 * them, and conditions that take their candidate values from an option. A condition finds its
 * option by its own name in the global option list. That list outlives a single test, so whatever
 * a test adds there it has to remove again.
 */
#include "Library/Rules/unOption.h"

#include "Library/Rules/unCond.h"
#include "Platform/Core/kvldErrors.h"

#include "support/ErrorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::ErrorText;

TEST(Option, ItemsKeepTheirOrderAndCodesCompareExactly)
{
    TOption doors("门名称列表");
    // Success gives the index of the new item. An empty code gives -2 and a code already present
    // gives -1, even when the caption differs.
    EXPECT_EQ(doors.AddItem("M1", "木门"), 0);
    EXPECT_EQ(doors.AddItem("FM", "防火门"), 1);
    EXPECT_EQ(doors.AddItem("", "无编码"), -2);
    EXPECT_EQ(doors.AddItem("M1", "又一个"), -1);
    EXPECT_EQ(doors.Count(), 2);
    EXPECT_EQ(doors.IndexOfCode("m1"), -1); // letter case counts
    EXPECT_EQ(doors.IndexOfCode(""), -1);
    EXPECT_EQ(doors.GetCaption("FM"), "防火门");
    EXPECT_EQ(doors.GetCaption("X"), "");
    EXPECT_EQ(doors.GetCode("木门"), "M1");
    EXPECT_EQ(doors.GetCode("铁门"), "");

    std::vector<std::string> strings{"已有"};
    // Captions are appended and the result is the new size of the vector, not the number added: 1
    // + 2 = 3. The codes then go into the same vector, giving 3 + 2 = 5.
    EXPECT_EQ(doors.GetCaptions(strings), 3);
    EXPECT_EQ(strings, (std::vector<std::string>{"已有", "木门", "防火门"}));
    EXPECT_EQ(doors.GetCodes(strings), 5);

    doors.DeleteItem("M1");
    doors.DeleteItem("absent");
    EXPECT_EQ(doors.GetItem(0)->GetCode(), "FM");
    // An option throws for a bad item index, whereas TOptionList::GetOption returns null for one.
    EXPECT_THROW(doors.GetItem(1), kvld::EListError);
}

TEST(Option, EmptyCodesAndNamesFailTheirAssertions)
{
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([] { TOptionItem item("", "x"); }), "选项子项的编码不能为空");
    TOptionItem item("A", "x");
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([&] { item.SetCode(""); }), "选项子项的编码不能为空");
    // The assertion comes before the change, so a refused code leaves the old one in place.
    EXPECT_EQ(item.GetCode(), "A");
    EXPECT_EQ(ErrorText<kvld::EAssertionFailed>([] { TOption option(""); }), "选项名称不能为空");
}

TEST(OptionList, OptionsStaySortedByUpperCaseNameAndNamesAreUnique)
{
    TOptionList list;
    for (const char* name : {"窗名称列表", "beta", "Alpha", "门名称列表", "gamma"})
        ASSERT_NE(list.AddOption(name), nullptr) << name;
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i)
        names.push_back(list.GetOption(i)->GetName());
    // Ordinal order of the upper-cased names; the Chinese names sort by their bytes.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta", "gamma", "窗名称列表", "门名称列表"}));

    // Lookup folds case the same way as the sort order does, so "BETA" and "beta" are one name,
    // both for finding and for refusing duplicates.
    EXPECT_EQ(list.IndexOfName("BETA"), 1);
    EXPECT_EQ(list.FindOption("ALPHA")->GetName(), "Alpha");
    EXPECT_EQ(list.AddOption("GAMMA"), nullptr);
    EXPECT_EQ(list.AddOption(""), nullptr);
    EXPECT_EQ(list.Count(), 5);
    // InsertSorted takes the pointer by reference and empties it only on success. After a refusal
    // the caller still owns the option.
    auto duplicate = std::make_unique<TOption>("Beta");
    EXPECT_EQ(list.InsertSorted(duplicate), -1);
    EXPECT_NE(duplicate, nullptr); // not taken
    auto middle = std::make_unique<TOption>("Delta");
    // DELTA falls between BETA at 1 and GAMMA, hence 2.
    EXPECT_EQ(list.InsertSorted(middle), 2);

    list.DeleteOption("alpha");
    list.DeleteOption("absent");
    list.DeleteOptionAt(99);
    // Five options plus Delta less Alpha; the absent name and the index 99 change nothing.
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(list.GetOption(0)->GetName(), "beta");
    EXPECT_EQ(list.GetOption(-1), nullptr);
}

TEST(Cond, CandidateValuesComeFromTheGlobalOptionOfItsName)
{
    TOptionList* global = GetGlobalOptionList();
    ASSERT_NE(global, nullptr);
    TOption* categories = global->AddOption("建筑类别");
    ASSERT_NE(categories, nullptr);
    categories->AddItem("1", "住宅");
    categories->AddItem("2", "厂房");

    TCond cond;
    cond.SetName("建筑类别");
    std::vector<std::string> values{"x"};
    // As with GetCaptions, the result counts what the vector held before. When no option has the
    // condition's name the result is 0 and the vector is left alone, even though it is not empty.
    EXPECT_EQ(cond.GetOptions(values), 3);
    EXPECT_EQ(values, (std::vector<std::string>{"x", "住宅", "厂房"}));

    cond.SetName("无此选项");
    values = {"x"};
    EXPECT_EQ(cond.GetOptions(values), 0);
    EXPECT_EQ(values, (std::vector<std::string>{"x"}));
    // Keeps the shared global list as it was for tests that run later.
    global->DeleteOption("建筑类别");
}

TEST(Cond, PublishedPropertiesAreReadAndWrittenByName)
{
    TCond cond;
    EXPECT_EQ(cond.SetProp("Name", kvld::TVariant("构件大类")), 0);
    EXPECT_EQ(cond.SetProp("Value", kvld::TVariant("墙")), 0);
    // A number is accepted and stored as its text.
    EXPECT_EQ(cond.SetProp("DefValue", kvld::TVariant(12)), 0);
    EXPECT_EQ(cond.SetProp("Other", kvld::TVariant("x")), 1);
    EXPECT_EQ(cond.GetName(), "构件大类");
    EXPECT_EQ(cond.GetValue(), "墙");
    EXPECT_EQ(cond.GetDefValue(), "12");

    kvld::TVariant value(5);
    EXPECT_EQ(cond.GetProp("Value", value), 0);
    EXPECT_EQ(value.AsString(), "墙");
    EXPECT_EQ(cond.ReadProp("Other", value), 1);
    EXPECT_TRUE(cond.HasProp("DefValue"));
    EXPECT_FALSE(cond.HasProp(""));
    EXPECT_FALSE(cond.HasProp("Other"));

    TFieldInfo info;
    cond.GetPropInfo("Name", info);
    EXPECT_EQ(info.Name, "Name");
    EXPECT_FALSE(info.ReadOnly);
    // The info object is reused on purpose: an unknown property must clear the name left by the
    // call before.
    cond.GetPropInfo("Other", info);
    EXPECT_EQ(info.Name, "");

    TCond copy;
    copy.Assign(&cond);
    EXPECT_EQ(copy.GetName() + copy.GetValue() + copy.GetDefValue(), "构件大类墙12");
    TOption notACond("x");
    copy.Assign(&notACond);
    EXPECT_EQ(copy.GetName(), "构件大类");
}

} // namespace
