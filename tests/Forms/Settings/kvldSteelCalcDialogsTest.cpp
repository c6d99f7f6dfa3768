// The three editors of the steel calculation settings without widgets: the
// hoop count dialog's loading and OK check, the conditional-value table's
// checks by column title with OK and Cancel, and the distribution bar table's
// thickness and notation checks, blank rows and Cancel.
#include "Forms/Settings/kvldDistributeSteelConfig.h"
#include "Forms/Settings/kvldEditCalExpr.h"
#include "Forms/Settings/kvldHoopSteelNumConfig.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class SteelCalcDialogs : public ::testing::Test {
protected:
    SteelCalcDialogs() : FOld(kvld::SetNotifier(&FNotifier))
    {
        TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
        project.GetProjectSettingsMngrs()->GetSteelProportionList()->LoadFromFile(
            fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据" / "钢筋比重.xml");
    }
    ~SteelCalcDialogs() override
    {
        kvld::AppContext()->CloseDocument();
        kvld::SetNotifier(FOld);
    }

    std::unique_ptr<TCaSteelCalcSettingParam> Setting(const char* Code,
                                                      std::initializer_list<std::pair<const char*, const char*>> Rows,
                                                      const char* Kind)
    {
        auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
        setting->SetCode(Code);
        for (const auto& [code, value] : Rows) {
            auto row = kvld::MakeObject<TCaEditCalExprParam>();
            row->SetCode(code);
            row->SetValue(value);
            row->SetDefValue(value);
            row->SetCalExprType(Kind);
            setting->GetEditCalExprList()->Add(row.release());
        }
        return setting;
    }
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
};

TEST_F(SteelCalcDialogs, HoopCountsLoadIntoTheirModeAndAreCheckedOnOk)
{
    kvld::THoopSteelNumConfig hoops;
    EXPECT_TRUE(hoops.LoadValue("a8-400", "箍筋根数"));
    EXPECT_FALSE(hoops.FCountMode);
    EXPECT_EQ(hoops.FDistance, "A8@400");
    EXPECT_TRUE(hoops.LoadValue("间距200", "箍筋根数"));
    EXPECT_EQ(hoops.FDistance, "200");
    EXPECT_TRUE(hoops.Accept());
    EXPECT_EQ(hoops.GetResult(), "间距200");
    EXPECT_TRUE(hoops.LoadValue("4a8", "箍筋根数"));
    EXPECT_TRUE(hoops.FCountMode);
    EXPECT_EQ(hoops.FCount, "4A8");
    EXPECT_FALSE(hoops.LoadValue("abc", "箍筋根数")) << "fits no form";
    EXPECT_EQ(hoops.FCount, "4A8") << "left as it was";

    struct TCase {
        bool FCount;
        const char* FText;
        const char* FCaption;
        const char* FResult; // nullptr: refused
    };
    for (const TCase& c : {TCase{false, "50", "箍筋根数", "间距50"}, TCase{false, "5000", "箍筋根数", "间距5000"},
                           TCase{false, "40", "箍筋根数", nullptr}, TCase{false, "5001", "箍筋根数", nullptr},
                           TCase{false, "间距500", "箍筋根数", nullptr}, TCase{false, "a10-500", "箍筋根数", "A10@500"},
                           TCase{true, "0", "箍筋根数", nullptr}, TCase{true, "0", "水平钢筋排数", "0"},
                           TCase{true, "4A11", "箍筋根数", nullptr}, TCase{true, "2a10", "水平钢筋排数", "2A10"}}) {
        kvld::THoopSteelNumConfig dialog;
        dialog.LoadValue("2", c.FCaption);
        dialog.FCountMode = c.FCount;
        (c.FCount ? dialog.FCount : dialog.FDistance) = c.FText;
        EXPECT_EQ(dialog.Accept(), c.FResult != nullptr) << c.FText << " " << c.FCaption;
        if (c.FResult) {
            EXPECT_EQ(dialog.GetResult(), c.FResult);
        }
        EXPECT_EQ(dialog.Hint(), std::string_view(c.FCaption) == "水平钢筋排数" ? kvld::RowCountHint()
                                                                              : kvld::HoopCountHint());
    }
}

TEST_F(SteelCalcDialogs, ConditionalValuesAreCheckedByTheirColumnAndCancelBringsThemBack)
{
    auto bends = Setting("柱基础插筋弯折长度", {{"0", "15*d"}, {"1", "0.6*lae"}}, "BaseThick");
    auto other = kvld::MakeObject<TCaEditCalExprParam>();
    other->SetCalExprType("Width");
    bends->GetEditCalExprList()->Add(other.release());
    kvld::TEditCalExprPage page;
    kvld::TEditCalExprPage::SelectExprType("unknown");
    kvld::TEditCalExprPage::SelectExprType("BaseThick");
    kvld::TEditCalExprPage::SelectExprType("unknown");
    EXPECT_EQ(kvld::TEditCalExprPage::CurrentKind(), "BaseThick");
    page.Configure("基础厚度", "弯折长度", nullptr, bends->GetEditCalExprList(), "LaE:锚固长度");
    EXPECT_EQ(page.Info(), "提示信息:lae:锚固长度");
    ASSERT_EQ(page.View().GetRowCount(), 2) << "rows of the current kind only";
    EXPECT_FALSE(kvld::TEditCalExprPage::CanEdit("Code"));

    struct TCase {
        const char* FText;
        bool FTaken;
    };
    for (const TCase& c : {TCase{"150", true}, TCase{"0.6*labe", true}, TCase{"MAX(15*d,150)", true},
                           TCase{"6*LaE", false}, TCase{"250*d", false}, TCase{"15*dd", false},
                           TCase{"MAX(15*d,1a)", false}, TCase{"0.6*labe", true}}) {
        FNotifier.FMessages.clear();
        page.Provider().SetEditText(0, "Value", c.FText);
        EXPECT_EQ(FNotifier.FMessages.empty(), c.FTaken) << c.FText;
    }
    TCaEditCalExprParam* first = page.GetRowItem(0);
    EXPECT_EQ(first->GetValue(), "0.6*labe");
    EXPECT_EQ(LastMessage(), "");
    EXPECT_TRUE(first->GetIsModified());
    EXPECT_TRUE(page.AnyModified());
    EXPECT_TRUE(page.IsChanged(0));
    page.Restore();
    EXPECT_EQ(bends->GetEditCalExprList()->GetItem(0)->GetValue(), "15*d");
    EXPECT_FALSE(page.AnyModified());
    EXPECT_EQ(page.View().GetRowCount(), 2);
}

TEST_F(SteelCalcDialogs, ExposureAndTieTablesTakeTheirForms)
{
    struct TCase {
        const char* FTitle;
        const char* FKind;
        const char* FCode;
        const char* FText;
        const char* FStored; // nullptr: refused
    };
    const TCase cases[] = {
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "Hn/6", "Hn/6"},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "HC(D)", "HC(D)"},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "_MAX(Hn/6,HC,500)", "_MAX(Hn/6,HC,500)"},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "35*d", "35*d"},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "Hn/12", nullptr},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "2Hn/6", nullptr},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "300*d", nullptr},
        {"露出长度", "FloorPosition", "抗震柱纵筋露出长度", "35*d)", nullptr},
        {"露出长度", "ConnectStyle", "构造柱纵筋露出长度", "0*d", nullptr},
        {"锚固长度", "SteelLevel", "悬挑跨下部钢筋锚入支座的长度", "15*d", "15*d"},
        {"弯折角度", "高", "吊筋弯折角度", "90", "90"},
        {"弯折角度", "高", "吊筋弯折角度", "0", nullptr},
    };
    for (const TCase& c : cases) {
        std::string text = c.FText;
        std::string message;
        const bool taken = kvld::CheckConditionalValue(c.FTitle, c.FKind, c.FCode, text, message);
        EXPECT_EQ(taken, c.FStored != nullptr) << c.FText;
        if (c.FStored) {
            EXPECT_EQ(text, c.FStored);
        } else {
            EXPECT_FALSE(message.empty()) << c.FText;
        }
    }
}

TEST_F(SteelCalcDialogs, DistributionThicknessesAndNotations)
{
    auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
    setting->SetCode("分布钢筋配置");
    kvld::TDistributeSteelConfig dialog;
    dialog.Configure(setting.get(), "同一板厚的分布筋相同");
    TCaEditCalExprList& list = *setting->GetEditCalExprList();
    ASSERT_EQ(list.GetCount(), 1) << "the common row is added";
    EXPECT_EQ(list.GetItem(0)->GetValue(), "A6@250");
    EXPECT_EQ(list.GetItem(0)->GetCalExprType(), "All");
    EXPECT_EQ(dialog.FNotation, "A6@250");
    EXPECT_TRUE(dialog.FSameByThickness);
    kvld::TDisSteelConfFrame& frame = dialog.Frame();
    EXPECT_EQ(frame.View().GetRowCount(), 0) << "the common row is hidden";

    frame.EnsureRow(0);
    ASSERT_EQ(frame.View().GetRowCount(), 1);
    frame.Provider().SetEditText(0, "Code", "150-200");
    EXPECT_EQ(frame.GetRowItem(0)->GetCode(), "150~200");
    EXPECT_TRUE(frame.IsModified());
    frame.Provider().SetEditText(0, "Code", "160~210") ;
    EXPECT_EQ(frame.GetRowItem(0)->GetCode(), "160~210") << "a row is not compared with itself";
    frame.Provider().SetEditText(0, "Code", "150~200");
    frame.AddRow();
    frame.AddRow();
    frame.Provider().SetEditText(2, "Code", "250");
    for (const char* text : {"0", "5001", "12.5"}) {
        FNotifier.FMessages.clear();
        frame.Provider().SetEditText(1, "Code", text);
        EXPECT_EQ(LastMessage(), "请输入(0,5000]之间的整数!") << text;
    }
    // Row 1 stays blank: the ranges below it are still compared.
    for (const char* text : {"180", "120~160", "240~260"}) {
        FNotifier.FMessages.clear();
        frame.AddRow();
        const int last = frame.View().GetRowCount() - 1;
        frame.Provider().SetEditText(last, "Code", text);
        EXPECT_EQ(LastMessage(), "输入的板厚不合理，有重复的板厚!") << text;
    }
    for (const char* text : {"120", "210~240", "300"}) {
        FNotifier.FMessages.clear();
        frame.AddRow();
        const int last = frame.View().GetRowCount() - 1;
        frame.Provider().SetEditText(last, "Code", text);
        EXPECT_EQ(LastMessage(), "") << text;
    }
    frame.Provider().SetEditText(0, "Value", "A10-200");
    EXPECT_EQ(frame.GetRowItem(0)->GetValue(), "A10@200");
    FNotifier.FMessages.clear();
    frame.Provider().SetEditText(0, "Value", "A10@200/250");
    EXPECT_EQ(LastMessage(), "信息格式输入有误，正确格式如A10@200");
    EXPECT_EQ(frame.GetRowItem(0)->GetValue(), "A10@200");

    FNotifier.FMessages.clear();
    EXPECT_FALSE(dialog.Accept("A8@200/300"));
    EXPECT_EQ(LastMessage(), "信息格式输入有误，正确格式如A10@200");
    const int before = list.GetCount();
    EXPECT_TRUE(dialog.Accept("a8-200"));
    EXPECT_EQ(list.GetItem(0)->GetValue(), "A8@200");
    EXPECT_EQ(dialog.FNotation, "A8@200");
    EXPECT_LT(list.GetCount(), before) << "rows without thickness and notation are dropped";
    for (int i = 1; i < list.GetCount(); ++i)
        EXPECT_FALSE(list.GetItem(i)->GetCode().empty());
}

TEST_F(SteelCalcDialogs, DistributionCancelBringsTheTableBackAndDeleteAsks)
{
    auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
    auto common = kvld::MakeObject<TCaEditCalExprParam>();
    common->SetValue("A8@250");
    common->SetCalExprType("All");
    setting->GetEditCalExprList()->Add(common.release());
    auto row = kvld::MakeObject<TCaEditCalExprParam>();
    row->SetCode("1~100");
    row->SetValue("A6@250");
    setting->GetEditCalExprList()->Add(row.release());
    kvld::TDistributeSteelConfig dialog;
    dialog.Configure(setting.get(), "A10@200");
    EXPECT_EQ(dialog.FNotation, "A10@200") << "a value of its own is shown";
    EXPECT_FALSE(dialog.FSameByThickness);
    kvld::TDisSteelConfFrame& frame = dialog.Frame();
    frame.AddRow();
    frame.Provider().SetEditText(0, "Value", "A8@200");
    FNotifier.FAnswer = false;
    EXPECT_FALSE(frame.DeleteRow(0));
    FNotifier.FAnswer = true;
    EXPECT_TRUE(frame.DeleteRow(1));
    EXPECT_EQ(LastMessage(), "是否刪除该配置信息?");
    dialog.Cancel();
    const TCaEditCalExprList& list = *setting->GetEditCalExprList();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItem(1)->GetValue(), "A6@250");
    EXPECT_EQ(frame.View().GetRowCount(), 1);
}

} // namespace
