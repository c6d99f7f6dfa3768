#include "BusiModel/Expression/unCaEditCalExprList.h"

#include "Platform/Core/kvldErrors.h"
#include "support/ErrorText.h"
#include "support/TestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TCaEditCalExprParam* AddRow(TCaEditCalExprList& List, std::string_view Code, std::string_view Value)
{
    auto* row = kvld::NewObject<TCaEditCalExprParam>();
    row->SetOwner(&List);
    row->SetCode(Code);
    row->SetValue(Value);
    List.Add(row);
    return row;
}

std::unique_ptr<TCaEditCalExprList> ListOf(const std::vector<std::pair<const char*, const char*>>& Rows)
{
    auto list = kvld::MakeObject<TCaEditCalExprList>();
    for (const auto& [code, value] : Rows)
        AddRow(*list, code, value);
    return list;
}

} // namespace

TEST(EditCalExprList, FindsTheFirstMatchingRowAfterTheFirst)
{
    const auto list = ListOf({{"100~400", "首行"}, {"200~300", "区间"}, {"150", "单值"}, {"250", "后一行"}});
    struct Case {
        const char* FKey;
        const char* FValue;
    };
    for (const Case& c : {Case{"200", "区间"}, Case{"300", "区间"}, Case{"250", "区间"}, Case{"150", "单值"},
                          Case{"199", ""}, Case{"301", ""}, Case{"100", ""}, Case{" 300", "区间"}})
        EXPECT_EQ(list->FindValueByNumber(c.FKey), c.FValue) << c.FKey;

    EXPECT_EQ(ListOf({})->FindValueByNumber("1"), "");
    EXPECT_EQ(ListOf({{"1", "only"}})->FindValueByNumber("1"), "");
}

TEST(EditCalExprList, CodesAndKeysMustBeWholeNumbers)
{
    EXPECT_TRUE(TCaEditCalExprList::CodeMatchesNumber("-5", "-10~-5"));
    EXPECT_FALSE(TCaEditCalExprList::CodeMatchesNumber("7", "8"));
    for (const auto& [key, code] : std::vector<std::pair<const char*, const char*>>{
             {"2.5", "2"}, {"", "2"}, {"2", ""}, {"2", "1~"}, {"2", "~3"}, {"2", "1~3~5"}, {"5", "9~x"}})
        EXPECT_THROW(TCaEditCalExprList::CodeMatchesNumber(key, code), kvld::EConvertError) << key << " " << code;
    // The error reaches the caller of the look-up.
    EXPECT_THROW(ListOf({{"x", ""}, {"厚", ""}})->FindValueByNumber("1"), kvld::EConvertError);
}

TEST(EditCalExprList, GetItemAnswersRowsWithinRangeOnly)
{
    const auto list = ListOf({{"1", "a"}, {"2", "b"}});
    EXPECT_EQ(list->GetItem(1)->GetValue(), "b");
    EXPECT_EQ(list->GetItem(2), nullptr);
    EXPECT_EQ(list->GetItem(-1), nullptr);
}

TEST(EditCalExprList, AssignReplacesTheRowsWithOwnerlessCopies)
{
    auto source = ListOf({{"1", "a"}, {"2~3", "b"}, {"4", "c"}});
    source->GetItem(1)->SetDefValue("d");
    source->GetItem(1)->SetCalExprType("t");
    source->GetItem(1)->SetIsModified(true);
    source->SetName("源");

    auto target = ListOf({{"9", "old"}});
    target->SetName("目标");
    target->Assign(source.get());
    ASSERT_EQ(target->GetCount(), 3);
    EXPECT_EQ(target->GetName(), "目标");
    for (int i = 0; i < 3; ++i) {
        TCaEditCalExprParam* copy = target->GetItem(i);
        EXPECT_NE(copy, source->GetItem(i));
        EXPECT_EQ(copy->GetOwner(), nullptr);
        EXPECT_EQ(copy->GetCode(), source->GetItem(i)->GetCode());
        EXPECT_EQ(copy->GetValue(), source->GetItem(i)->GetValue());
    }
    EXPECT_EQ(target->GetItem(1)->GetDefValue(), "d");
    EXPECT_EQ(target->GetItem(1)->GetCalExprType(), "t");
    EXPECT_TRUE(target->GetItem(1)->GetIsModified());

    // Assigning to itself keeps the rows; another class changes nothing.
    target->Assign(target.get());
    EXPECT_EQ(target->GetCount(), 3);
    auto other = kvld::MakeObject<TCaPersistentBaseItem>();
    target->Assign(other.get());
    target->Assign(nullptr);
    EXPECT_EQ(target->GetCount(), 3);
}

TEST(EditCalExprList, OwnerIsOnlyRecordedAndEditsLeaveTheProjectUnmodified)
{
    kvld::test::TRecordingProject project;
    auto list = kvld::MakeObject<TCaEditCalExprList>();
    list->SetOwner(&project);
    EXPECT_EQ(list->GetOwner(), &project);
    EXPECT_EQ(list->GetIDValue(), 0u);
    EXPECT_TRUE(project.FRegistry.empty());

    AddRow(*list, "1", "a");
    EXPECT_EQ(list->Add(kvld::NewObject<TCaEditCalExprParam>()), 1);
    list->Assign(ListOf({{"5", "e"}}).get());
    EXPECT_FALSE(project.Modified());
    list->Delete(0); // the base list's edits count as before
    EXPECT_TRUE(project.Modified());
}

TEST(EditCalExprList, ARowIsHeldOnce)
{
    auto list = ListOf({{"1", "a"}});
    EXPECT_EQ(kvld::test::ErrorText<kvld::EListError>([&] { list->Add(list->GetItem(0)); }),
              "该子项已在列表中,不能重复加入!");
    list->Assign(ListOf({{"5", "e"}}).get());
    EXPECT_THROW(list->Add(list->GetItem(0)), kvld::EListError);
    EXPECT_EQ(list->GetCount(), 1);
}
