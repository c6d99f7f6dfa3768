// The steel setting pages without widgets: typed values run through the
// provider's before-set event on each page's view (accepted, rewritten or
// refused with the page's message), the restores, and the lap page's
// diameter ranges kept contiguous.
#include "Forms/Settings/kvldSteelSettingPages.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Project/unCaBendHookSettingList.h"
#include "BusiModel/Project/unCaConnectSettingList.h"
#include "BusiModel/Project/unCaHoopSettingList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/Settings/unCaSettingsDataViews.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SettingsChangeOwner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using kvld::TMessageKind;

const fs::path kSteelData = fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据";

// One typed value: what the row holds afterwards, and the message (empty: none).
struct TTyped {
    const char* FText;
    const char* FStored;
    const char* FMessage;
};

class SteelPages : public ::testing::Test {
protected:
    SteelPages() : FOld(kvld::SetNotifier(&FNotifier)) {}
    ~SteelPages() override { kvld::SetNotifier(FOld); }

    // Types each case into Field of Row and checks the stored text and message.
    template <class TRead>
    void Type(kvld::TSteelSettingPage& Page, int Row, const char* Field, const std::vector<TTyped>& Cases,
              TRead Read, TMessageKind Kind = TMessageKind::Information)
    {
        for (const TTyped& c : Cases) {
            FNotifier.FMessages.clear();
            Page.Provider().SetEditText(Row, Field, c.FText);
            EXPECT_EQ(Read(), c.FStored) << Field << " " << c.FText;
            const std::string message = FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText;
            EXPECT_EQ(message, c.FMessage) << c.FText;
            if (!FNotifier.FMessages.empty()) {
                EXPECT_EQ(FNotifier.FMessages.back().FKind, Kind) << c.FText;
            }
        }
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    kvld::test::TChangeOwner FOwner;
    kvld::test::TTempFolder FFolder;
};

TEST_F(SteelPages, UnitWeightsByKindCheckedColouredAndRestoredForTheKindOnly)
{
    auto list = kvld::MakeObject<TCaSteelProportionList>();
    list->SetOwner(&FOwner);
    TCaSteelProportion* d6 = list->AddProportion("6", "0.222", "0.222", "普通钢筋");
    list->AddProportion("8", "0.395", "0.395", "普通钢筋");
    TCaSteelProportion* cold = list->AddProportion("5", "0.2", "0.154", "冷轧带肋钢筋");
    kvld::TSteelProportionPage page;
    page.BindList(FFolder.Path() / "钢筋比重.xml", list.get());
    ASSERT_EQ(page.View().GetRowCount(), 2);
    std::string index;
    page.Provider().GetText(1, "Index", index);
    EXPECT_EQ(index, "2");

    Type(page, 0, "Proportion",
         {{"0.617", "0.617", ""},
          {"1.50", "1.5", ""},
          {"0.00001", "1.5", "请输入数字!"},
          {"abc", "1.5", "请输入数字!"},
          {"", "", ""}},
         [&] { return d6->GetProportion(); });
    EXPECT_FALSE(FOwner.FKinds.empty()) << "a typed weight is a change of the steel settings";
    d6->SetProportion("0.3");
    EXPECT_TRUE(page.IsChanged(0));
    EXPECT_FALSE(page.IsChanged(1));

    page.SelectKind(1);
    ASSERT_EQ(page.View().GetRowCount(), 1);
    page.Provider().GetText(0, "Index", index);
    EXPECT_EQ(index, "1") << "numbers restart on each tab";
    page.SelectKind(7); // no such tab
    EXPECT_EQ(page.Kind(), "冷轧带肋钢筋");

    page.SelectKind(0);
    FNotifier.FAnswer = false;
    EXPECT_FALSE(page.RestoreDefaults());
    EXPECT_EQ(d6->GetProportion(), "0.3");
    FNotifier.FAnswer = true;
    EXPECT_TRUE(page.RestoreDefaults());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定恢复当前类型的默认值吗？");
    EXPECT_EQ(d6->GetProportion(), "0.222");
    EXPECT_EQ(cold->GetProportion(), "0.2") << "rows of the other kinds stay changed";
}

TEST_F(SteelPages, BendHooksTakeNumbersAboveZeroAndRestoreOnlyAFileReadWhole)
{
    auto list = kvld::MakeObject<TCaBendHookSettingList>();
    list->SetOwner(&FOwner);
    TCaBendHookSettingParam* hook = list->AddRow("箍筋135°", "5", "10");
    kvld::TBendHookSettingPage page;
    page.BindList(FFolder.Path() / "弯钩设置.xml", list.get());
    std::string code;
    page.Provider().GetText(0, "Code", code);
    EXPECT_EQ(code, "箍筋135°");
    const char* kRefused = "输入非法！请输入大于0的数！";
    Type(page, 0, "Anti", {{"12.50", "12.5", ""}, {"0", "12.5", kRefused}, {"-1", "12.5", kRefused}, {"", "12.5", kRefused}},
         [&] { return hook->GetAnti(); }, TMessageKind::Error);
    EXPECT_FALSE(kvld::TBendHookSettingPage::CanEdit("Code"));

    // A missing or a damaged default file keeps the rows; the change is recorded all the same.
    const fs::path damaged = FFolder.Path() / "弯钩设置.xml";
    std::ofstream(damaged) << "<BendHookSettingList><BendHookSetting Code=\"x\"";
    for (const fs::path& file : {FFolder.Path() / "缺少.xml", damaged}) {
        FOwner.FKinds.clear();
        EXPECT_TRUE(page.RestoreDefaults(file));
        ASSERT_EQ(list->GetCount(), 1) << file;
        EXPECT_EQ(list->GetRow(0)->GetAnti(), "12.5");
        EXPECT_EQ(FOwner.FKinds, std::vector<std::uint8_t>{skBaseCalcSetting});
    }
    EXPECT_TRUE(page.RestoreDefaults(kSteelData / "弯钩设置.xml"));
    ASSERT_GT(list->GetCount(), 1);
    EXPECT_EQ(list->GetRow(0)->GetHookCode(), "箍筋135°");
    EXPECT_EQ(list->GetRow(0)->GetAnti(), "11.9");
    EXPECT_EQ(page.View().GetRowCount(), list->GetCount());
}

TEST_F(SteelPages, HoopLimbsAreCheckedAgainstBothTypesAndRestoredPerType)
{
    auto list = kvld::MakeObject<TCaHoopSettingList>();
    list->SetOwner(&FOwner);
    TCaHoopSettingParam* pillar = list->AddRow("3*3", "Pillar", "3*3");
    list->AddRow("6*6", "Girder", "6*6");
    kvld::THoopSettingPage page;
    page.SetHoopType("Pillar");
    page.BindList(FFolder.Path() / "箍筋设置.xml", list.get());
    ASSERT_EQ(page.View().GetRowCount(), 1);
    const char* kFormat = "肢数组合错误！肢数组合格式为:(0,10]整数*(0,10]整数。";
    Type(page, 0, "Limb",
         {{"4*4", "4*4", ""},
          {"11*2", "4*4", kFormat},
          {"0*2", "4*4", kFormat},
          {"4x4", "4*4", kFormat},
          {"*4", "4*4", kFormat},
          {"4*", "4*4", kFormat},
          {"a*b", "4*4", kFormat},
          {"", "4*4", "肢数组合输入错误！肢数组合格式为:(0,10]整数*(0,10]整数。"}},
         [&] { return pillar->GetLimb(); });
    Type(page, 0, "Limb", {{"6*6", "4*4", "肢数组合重复！"}}, [&] { return pillar->GetLimb(); }, TMessageKind::Error);

    page.SetHoopType("Girder");
    ASSERT_EQ(page.View().GetRowCount(), 1);
    EXPECT_TRUE(page.IsReadOnly(0));
    page.Provider().SetEditText(0, "Limb", "7*7");
    EXPECT_EQ(list->GetRow(1)->GetLimb(), "6*6") << "beam rows take no typing";

    // Adding and deleting on the pillar side; a declined delete still moves up from the last row.
    page.SetHoopType("Pillar");
    EXPECT_EQ(page.AddRow(), 1);
    FNotifier.FAnswer = false;
    EXPECT_EQ(page.DeleteRow(1), 0);
    EXPECT_EQ(list->GetCount(), 3);
    FNotifier.FAnswer = true;
    EXPECT_EQ(page.DeleteRow(1), 0);
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定删除？");
    EXPECT_EQ(list->GetCount(), 2);

    // Restore replaces the rows of the current type only.
    EXPECT_TRUE(page.RestoreDefaults(kSteelData / "箍筋设置.xml"));
    EXPECT_EQ(page.View().GetRowCount(), 8);
    EXPECT_EQ(list->GetRow(0)->GetLimb(), "6*6");
    EXPECT_EQ(list->GetRow(0)->GetHoopType(), "Girder");
    EXPECT_EQ(list->GetRow(1)->GetLimb(), "2*2");
}

class LapPage : public SteelPages {
protected:
    LapPage()
    {
        for (const char* d : {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36"})
            FWeights->AddProportion(d, "1", "1", "普通钢筋");
        for (const char* d : {"5", "6", "7"})
            FWeights->AddProportion(d, "1", "1", "冷轧带肋钢筋");
        FList->SetOwner(&FOwner);
        FLow = AddRow("HRB335,HRBF335", "12~14");
        FHigh = AddRow("HRB335,HRBF335", "16~25");
        AddRow("HPB235,HPB300", "6~10");
        FCold = AddRow("冷轧带肋钢筋", "5~7");
        AddRow("其他钢筋", "6~8");
        FPage.BindList(FFolder.Path() / "搭接设置.xml", FList.get(), FWeights.get());
    }
    TCaConnectSettingParam* AddRow(const char* Group, const char* Range)
    {
        TCaConnectSettingList::TTexts texts;
        texts[static_cast<std::size_t>(TConnectField::Group)] = Group;
        texts[static_cast<std::size_t>(TConnectField::Diameter)] = Range;
        texts[static_cast<std::size_t>(TConnectField::QZCZJDC)] = "9000";
        return FList->AddRow(texts);
    }
    int RowOf(TObject* Row) const { return FPage.View().IndexOfRowObject(Row); }
    std::string Diameter(TCaConnectSettingParam* Row) const { return Row->GetField(TConnectField::Diameter); }

    std::unique_ptr<TCaSteelProportionList> FWeights = kvld::MakeObject<TCaSteelProportionList>();
    std::unique_ptr<TCaConnectSettingList> FList = kvld::MakeObject<TCaConnectSettingList>();
    TCaConnectSettingParam* FLow;
    TCaConnectSettingParam* FHigh;
    TCaConnectSettingParam* FCold;
    kvld::TConnectSettingPage FPage;
};

TEST_F(LapPage, RowsShowUnderTheirGroupsInTheFixedOrder)
{
    std::vector<std::string> shown;
    for (int i = 0; i < FPage.View().GetRowCount(); ++i)
        shown.push_back(FPage.IsGroupRow(i) ? "[" + FPage.GroupText(i) + "]"
                                            : static_cast<TCaConnectSettingParam*>(FPage.RowObject(i))
                                                  ->GetField(TConnectField::Diameter));
    EXPECT_EQ(shown, (std::vector<std::string>{"[HPB235,HPB300]", "6~10", "[HRB335,HRBF335]", "12~14", "16~25",
                                               "[冷轧带肋钢筋]", "5~7"}));
    EXPECT_FALSE(FPage.CanEdit(0));
    EXPECT_TRUE(FPage.CanEdit(1));
}

TEST_F(LapPage, DiameterRangesAndStockLengthsAreChecked)
{
    const char* kFormat = "输入格式有误！";
    const char* kWeights = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表！";
    const struct {
        const char* FGroup;
        const char* FText;
        int FAnswer;
        const char* FResult; // the text stored or the message
    } cases[] = {
        {"HPB235,HPB300", "36", 1, "钢筋直径输入有误，一级钢直径不可超过32！"},
        {"HPB235,HPB300", "10~36", 1, "钢筋直径输入有误，一级钢直径不可超过32！"},
        {"HRB400,HRBF400,RRB400,HRB500,HRBF500", "36", 0, "36~36"},
        {"HRB335,HRBF335", "14~12", 1, "钢筋直径输入有误，起始值超过截止值！"},
        {"冷轧带肋钢筋", "7~5", 1, "直径下限不能大于上限！"},
        {"冷轧带肋钢筋", "6", 0, "6~6"},
        {"冷轧带肋钢筋", "8", 1, kWeights},
        {"HRB335,HRBF335", "13", 1, kWeights},
        {"HRB335,HRBF335", "12~14~16", -1, kFormat},
        {"HRB335,HRBF335", "abc", -1, kFormat},
    };
    for (const auto& c : cases) {
        std::string stored;
        std::string message;
        EXPECT_EQ(FPage.CheckDiameterRange(c.FGroup, c.FText, stored, message), c.FAnswer) << c.FGroup << c.FText;
        if (c.FAnswer >= 0) {
            EXPECT_EQ(c.FAnswer == 0 ? stored : message, c.FResult) << c.FText;
        }
    }
    // Through the provider: the refusals are warnings, lengths go in as integers.
    const int low = RowOf(FLow);
    Type(FPage, low, "Diameter", {{"14~12", "12~14", "钢筋直径输入有误，起始值超过截止值！"}, {" ", "12~14", "不可为空白！"}},
         [&] { return Diameter(FLow); }, TMessageKind::Warning);
    Type(FPage, RowOf(FCold), "Diameter", {{"7~5", "5~7", "直径下限不能大于上限！"}}, [&] { return Diameter(FCold); },
         TMessageKind::Warning);
    const auto stock = [&] { return FLow->GetField(TConnectField::QZCZJDC); };
    Type(FPage, low, "QZCZJDC",
         {{"499", "9000", "请输入[500,200000]间的整数。"}, {"200001", "9000", "请输入[500,200000]间的整数。"},
          {"8000", "8000", ""}, {"9000", "9000", ""}},
         stock);
    EXPECT_EQ(FOwner.FKinds.back(), skConnectSetting);
}

TEST_F(LapPage, AWiderRangeMovesTheNextRowOfTheGroupAndKeysAreFiltered)
{
    FPage.Provider().SetEditText(RowOf(FLow), "Diameter", "12~18");
    EXPECT_EQ(Diameter(FLow), "12~18");
    EXPECT_EQ(Diameter(FHigh), "20~25");
    const struct {
        char32_t FKey;
        bool FLetter;
        bool FKept;
        char32_t FBecomes;
    } keys[] = {{U'-', false, true, U'~'}, {U'8', false, true, U'8'}, {U'.', false, true, U'.'},
                {U'a', true, false, U'a'}, {U'钢', true, false, U'钢'}};
    for (const auto& k : keys) {
        char32_t key = k.FKey;
        EXPECT_EQ(kvld::TConnectSettingPage::FilterKey(key, k.FLetter), k.FKept);
        EXPECT_EQ(key, k.FBecomes);
    }
}

TEST_F(LapPage, ARestoreKeepsTheRowsUnlessTheDefaultFileWasReadWhole)
{
    const fs::path damaged = FFolder.Path() / "搭接设置.xml";
    std::ofstream(damaged) << "<ConnectSettingList><ConnectSetting";
    EXPECT_TRUE(FPage.RestoreDefaults(damaged));
    EXPECT_EQ(FList->GetCount(), 5);
    EXPECT_EQ(FOwner.FKinds.back(), skConnectSetting);
    EXPECT_TRUE(FPage.RestoreDefaults(kSteelData / "搭接设置.xml"));
    ASSERT_GT(FList->GetCount(), 5);
    EXPECT_EQ(Diameter(FList->GetRow(0)), "3~10");
    EXPECT_EQ(FList->GetRow(0)->GetOwner(), FList.get());
}

} // namespace
