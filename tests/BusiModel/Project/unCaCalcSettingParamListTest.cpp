/*
 * Checks a list of coded calculation settings: its file form, copying, and lookup by code. Rows
 * are given the list as owner and then added, which is when the list takes them over. Loading
 * replaces the rows, and a lookup takes the first row with exactly the given code.
 */
#include "BusiModel/Project/unCaCalcSettingParamList.h"

#include "BusiModel/Params/unCaCalcSettingParam.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

TEST(CalcSettingParamList, FileRoundTripThroughTheStorageOperatorAndLoadClearsFirst)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaCalcSettingParamList>();
    EXPECT_EQ(list->GetFileName(), "土建计算设置.xml");
    for (const char* code : {"A", "B"}) {
        auto row = kvld::MakeObject<TCaCalcSettingParam>();
        row->SetCode(code);
        row->SetOwner(list.get());
        list->Add(row.release());
    }
    ASSERT_EQ(list->SaveToFolder(folder.Path()), 0);
    const auto file = folder.Path() / "土建计算设置.xml";
    // Rows with nothing but a code are written with all their attributes. Group comes out as 全部
    // although it was not set here, while the others are empty.
    EXPECT_EQ(kvld::test::FileText(file),
              "<CalSettingList><CalSetting Code=\"A\" Value=\"\" DefValue=\"\" Group=\"全部\" Type=\"\" IsEnable=\"\">"
              "</CalSetting><CalSetting Code=\"B\" Value=\"\" DefValue=\"\" Group=\"全部\" Type=\"\" IsEnable=\"\">"
              "</CalSetting></CalSettingList>");

    auto read = kvld::MakeObject<TCaCalcSettingParamList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    // The second load of the same file is deliberate: without clearing first, the list would hold
    // 4 rows instead of 2.
    ASSERT_EQ(read->LoadFromFile(file), 0);
    ASSERT_EQ(read->GetCount(), 2);
    EXPECT_EQ(read->GetRow(1)->GetCode(), "B");
    // Rows that are read belong to the list that read them, as rows added by hand do.
    EXPECT_EQ(read->GetRow(1)->GetOwner(), read.get());

    // A missing file gives -1 and leaves the list empty, not with its former rows.
    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(read->GetCount(), 0);
}

TEST(CalcSettingParamList, AssignCopiesTheRows)
{
    auto list = kvld::MakeObject<TCaCalcSettingParamList>();
    auto row = kvld::MakeObject<TCaCalcSettingParam>();
    row->SetCode("A");
    row->SetOwner(list.get());
    list->Add(row.release());
    auto copy = kvld::MakeObject<TCaCalcSettingParamList>();
    copy->Assign(list.get());
    // Assigning a list to itself must keep its row; clearing the target before copying would lose
    // it.
    copy->Assign(copy.get());
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_EQ(copy->GetRow(0)->GetCode(), "A");
    // The code is equal but the pointer is not: the copy has a row of its own and does not share
    // the source's.
    EXPECT_NE(copy->GetRow(0), list->GetRow(0));
}

TEST(CalcSettingParamList, LookupsByCodeMatchExactlyAndTakeTheFirstRow)
{
    auto list = kvld::MakeObject<TCaCalcSettingParamList>();
    // Two rows share a code, and the list accepts both. The lookups answer the earlier one, so the
    // value is "1" and not "2".
    for (auto [code, value] : {std::pair{"墙Abc", "1"}, std::pair{"墙Abc", "2"}, std::pair{"x", ""}}) {
        auto row = kvld::MakeObject<TCaCalcSettingParam>();
        row->SetCode(code);
        row->SetValue(value);
        row->SetOwner(list.get());
        list->Add(row.release());
    }
    EXPECT_EQ(list->FindByCode("墙Abc"), list->GetRow(0));
    EXPECT_EQ(list->GetValueByCode("墙Abc"), "1");
    EXPECT_EQ(list->FindByCode("x"), list->GetRow(2));
    // Differences in case, a trailing blank and an empty code all fail to match. The value is then
    // an empty text, which does not tell an unknown code from a row without a value; FindByCode
    // does, through null.
    for (const char* other : {"墙abc", "墙ABC", "墙Abc ", ""}) {
        EXPECT_EQ(list->FindByCode(other), nullptr) << other;
        EXPECT_EQ(list->GetValueByCode(other), "") << other;
    }
}
