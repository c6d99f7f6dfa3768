#include "BusiModel/Expression/unCaEditCalExprList.h"

#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Steel/unCaEditCalExprParam.h"
#include "Platform/Core/kvldErrors.h"

#include <gtest/gtest.h>

namespace {

TCaEditCalExprParam* AddRow(TCaEditCalExprList& List, const char* Code, const char* Value)
{
    auto row = kvld::MakeObject<TCaEditCalExprParam>();
    row->SetCode(Code);
    row->SetValue(Value);
    row->SetOwner(&List);
    List.Add(row.get());
    return row.release();
}

} // namespace

TEST(EditCalExprList, FindsTheFirstMatchingRowFromTheSecondOn)
{
    auto list = kvld::MakeObject<TCaEditCalExprList>();
    EXPECT_EQ(list->FindValueByNumber("5"), "");
    AddRow(*list, "0~1000", "first");
    EXPECT_EQ(list->FindValueByNumber("5"), "");
    AddRow(*list, "100~200", "range");
    AddRow(*list, "250", "exact");
    AddRow(*list, "0~1000", "later");
    struct TCase {
        const char* key;
        const char* value;
    };
    for (const TCase& c : {TCase{"100", "range"}, TCase{"200", "range"}, TCase{"250", "exact"}, TCase{"251", "later"},
                           TCase{"2000", ""}})
        EXPECT_EQ(list->FindValueByNumber(c.key), c.value) << c.key;
    for (const char* key : {"1.5", ""})
        EXPECT_THROW(list->FindValueByNumber(key), kvld::EConvertError) << key;
    EXPECT_EQ(list->GetItem(-1), nullptr);
    EXPECT_EQ(list->GetItem(list->GetCount()), nullptr);
}

TEST(EditCalExprList, AddAndAssignLeaveTheProjectUnmodified)
{
    auto project = kvld::MakeObject<TCaProject>();
    auto* list = static_cast<TCaEditCalExprList*>(project->AdoptList(kvld::NewObject<TCaEditCalExprList>()));
    EXPECT_EQ(list->GetOwner(), project.get());
    AddRow(*list, "1", "a");
    AddRow(*list, "2", "b");
    EXPECT_FALSE(project->Modified());

    auto source = kvld::MakeObject<TCaEditCalExprList>();
    AddRow(*source, "3", "c");
    list->Assign(source.get());
    EXPECT_FALSE(project->Modified());
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetRow(0)->GetValue(), "c");
    EXPECT_EQ(list->GetRow(0)->GetOwner(), nullptr);
    list->Assign(nullptr);
    EXPECT_EQ(list->GetCount(), 1);
}
