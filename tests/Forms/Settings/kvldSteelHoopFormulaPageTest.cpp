// The hoop formulas page without widgets: the rows of the chosen limb
// combination, the cells that open, the blue of changed formulas, the check of
// the adjustment lengths and the restore of the table.
#include "Forms/Settings/kvldSteelHoopFormulaPage.h"

#include "BusiModel/Foundation/unCaBaseCalcSettingItem.h"
#include "BusiModel/Steel/unCaSteelHoopFormulaList.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SettingsChangeOwner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using F = THoopFormulaField;
using Page = kvld::TSteelHoopFormulaPage;

constexpr const char* kFormatMessage =
    "输入格式有误！正确格式：\r1、数字*[gd]，数字范围为[0,8]的实数。\r2、数字，数字范围为[0,500]的实数";

class HoopFormulaPage : public ::testing::Test {
protected:
    HoopFormulaPage() : FOld(kvld::SetNotifier(&FNotifier))
    {
        TOptionList& options = *GetGlobalOptionList();
        FAddedOption = options.FindOption("箍筋肢数列表") == nullptr;
        if (FAddedOption) {
            TOption* limbs = options.AddOption("箍筋肢数列表");
            for (const char* count : {"2", "3", "4", "5", "6"})
                limbs->AddItem(count, count);
        }
        FList->SetOwner(&FOwner);
        Add("1#", "5", "0", "B-2*bhc");
        Add("2#", "5", "3", "B-2*bhc");
        Add("1#", "2", "2", "B-2*bhc");
        FPage.BindList(FList.get());
        FOwner.FKinds.clear();
    }
    ~HoopFormulaPage() override
    {
        if (FAddedOption)
            GetGlobalOptionList()->DeleteOption("箍筋肢数列表");
        kvld::SetNotifier(FOld);
    }
    TCaSteelHoopFormula& Add(const char* Code, const char* Group, const char* LineSteelNum, const char* BSide)
    {
        auto row = kvld::MakeObject<TCaSteelHoopFormula>();
        row->SetCode(Code);
        row->Set<F::FormulaGroup>(Group);
        row->Set<F::LineSteelNum>(LineSteelNum);
        row->Set<F::DefLineSteelNum>(LineSteelNum);
        row->Set<F::BSideFormula>(BSide);
        row->Set<F::DefBSideFormula>(BSide);
        row->SetOwner(FList.get());
        FList->Add(row.get());
        return *row.release();
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    bool FAddedOption = false;
    kvld::test::TChangeOwner FOwner;
    kvld::test::TTempFolder FFolder;
    std::unique_ptr<TCaSteelHoopFormulaList> FList = kvld::MakeObject<TCaSteelHoopFormulaList>();
    Page FPage;
};

} // namespace

TEST_F(HoopFormulaPage, OnlyTheChosenLimbCombinationsRowsShow)
{
    EXPECT_EQ(FPage.Limbs(), "5") << "the fourth combination of the option is chosen on binding";
    EXPECT_EQ(FPage.View().GetRowCount(), 2);
    FPage.SetLimbs("2");
    ASSERT_EQ(FPage.View().GetRowCount(), 1);
    EXPECT_EQ(dynamic_cast<TCaSteelHoopFormula*>(FPage.RowObject(0))->Get<F::LineSteelNum>(), "2");
}

TEST_F(HoopFormulaPage, TheLineSteelCountOpensOnlyInRowTwoAndZeroBSidesStayShut)
{
    TCaSteelHoopFormula& zero = Add("3#", "5", "4", "0");
    FPage.RefreshGrid();
    ASSERT_EQ(FPage.View().GetRowCount(), 3);
    EXPECT_FALSE(FPage.CanEdit(0, "LineSteelNum"));
    EXPECT_TRUE(FPage.CanEdit(1, "LineSteelNum"));
    EXPECT_FALSE(FPage.CanEdit(1, "Code"));
    EXPECT_TRUE(FPage.CanEdit(1, "BSideFormula"));
    EXPECT_FALSE(Page::CanEdit(&zero, "BSideFormula"));
    EXPECT_TRUE(FPage.CanEdit(2, "CircumferenceFormula"));
}

TEST_F(HoopFormulaPage, AFormulaThatDiffersFromItsDefaultIsMarkedInItsOwnRowOnly)
{
    dynamic_cast<TCaSteelHoopFormula*>(FPage.RowObject(1))->Set<F::BSideFormula>("B-2*bhc-d");
    EXPECT_TRUE(FPage.IsChanged(1, "BSideFormula"));
    EXPECT_FALSE(FPage.IsChanged(0, "BSideFormula"));
    EXPECT_FALSE(FPage.IsChanged(1, "LineSteelNum"));
    EXPECT_FALSE(FPage.IsChanged(1, "Code"));
}

TEST_F(HoopFormulaPage, AdjustmentLengthsAreCheckedWhenLeft)
{
    struct TCase {
        const char* FText;
        const char* FShown;
        bool FValid;
        const char* FMessage;
    };
    for (const TCase& c : {TCase{"0500", "500", true, ""}, TCase{"0", "0", true, ""},
                           TCase{"501", "501", false, "请输入[0,500]之间的实数！"},
                           TCase{"3*[gd]", "3*[gd]", true, ""},
                           TCase{"9*[gd]", "9*[gd]", false, "请输入0*[gd]-8*[gd]之间的值！"},
                           TCase{"3*gd", "3*gd", false, kFormatMessage}}) {
        FNotifier.FMessages.clear();
        std::string text = c.FText;
        EXPECT_EQ(Page::LeaveLengthField(text, "50", "50"), c.FValid) << c.FText;
        EXPECT_EQ(text, c.FShown);
        EXPECT_EQ(LastMessage(), c.FMessage) << c.FText;
    }
    FNotifier.FMessages.clear();
    std::string text = "50";
    EXPECT_FALSE(Page::LeaveLengthField(text, "50", ""));
    EXPECT_EQ(LastMessage(), "单肢箍调整长度L不能为空！");
}

TEST_F(HoopFormulaPage, TheColumnsHintAtTheirVariables)
{
    EXPECT_EQ(Page::ColumnHint(0), std::string());
    EXPECT_EQ(Page::ColumnHint(1), std::string("表示当前所选箍筋肢数下单排纵筋的总数"));
    EXPECT_FALSE(Page::ColumnHint(5).has_value());
}

TEST_F(HoopFormulaPage, ARestoreReloadsTheTableAndRecordsTheChange)
{
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FPage.RestoreDefaults(FFolder.Path() / "箍筋公式.xml"));
    EXPECT_TRUE(FOwner.FKinds.empty());
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FPage.RestoreDefaults(FFolder.Path() / "箍筋公式.xml"));
    EXPECT_EQ(FList->GetCount(), 3) << "a missing default file changes nothing";
    const fs::path file = FFolder.Write("箍筋公式.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SHFList SSL=\"10\" DSL=\"20\">"
        "<SteelHoopFormula FG=\"5\" CD=\"1#\" LS=\"5\" TN=\"1\" LSN=\"2\" BF=\"B\" HF=\"H\" CF=\"2*(b+h)\"/>"
        "</SHFList>");
    ASSERT_TRUE(FPage.RestoreDefaults(file));
    EXPECT_EQ(LastMessage(), "确定恢复默认吗？");
    EXPECT_EQ(FList->GetCount(), 1);
    EXPECT_EQ(FPage.View().GetRowCount(), 1);
    ASSERT_FALSE(FOwner.FKinds.empty());
    EXPECT_EQ(FOwner.FKinds.back(), skSteelProportion);
}
