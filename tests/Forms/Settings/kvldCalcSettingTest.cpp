// The quantity calculation settings page without widgets: typed values on the
// four grids accepted, rewritten or refused with the page's messages, the next
// wall thickness, the earthwork groups and what a new soil type or
// construction method sets, and the restore of one page.
#include "Forms/Settings/kvldCalcSetting.h"

#include "BusiModel/Params/unCaCalcSettingParam.h"
#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaCalcSettingList.h"
#include "BusiModel/Project/unCaCalcSettingParamList.h"
#include "BusiModel/Project/unCaEarthWorkBaseDataList.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using F = kvld::TCalcSettingFrame;
using K = TSettingsListKind;

// The stored actual thickness, 230, differs from its default, 240, so that restoring the page has
// a visible effect. The pillar spacing row needs the delimiter x because its text contains a
// closing parenthesis followed by a quote, which would end a plain raw string.
constexpr const char* kCalcSettings =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<CalcSettingList><WallList><WallThickList>)"
    R"(<WallThick Defined="240" Actual="230" DefaultDefinedValue="240" DefaultActualValue="240"></WallThick>)"
    R"(</WallThickList><TabWallList>)"
    R"(<TabWall ItemName="是否生成构造柱" ItemValue="否" DefaultValue="否"></TabWall>)"
    R"x(<TabWall ItemName="构造柱间距(M)" ItemValue="4" DefaultValue="4"></TabWall>)x"
    R"(</TabWallList></WallList><BaseParamList>)"
    R"(<BaseParam ParamName="脚手架起算高度" ParamValue="3.6" DefaultValue="3.6" Memo="m"></BaseParam>)"
    R"(<BaseParam ParamName="布过梁条件" ParamValue="300" DefaultValue="300" Memo="mm"></BaseParam>)"
    R"(</BaseParamList></CalcSettingList>)";

// Value and DefValue get the same text, so a freshly loaded parameter stands at its default and a
// restore must bring back exactly this value. The arguments go into the XML unescaped and must not
// contain quotes, ampersands or angle brackets.
std::string Param(const char* Code, const char* Value, const char* Group, const char* Type = "TF",
                  const char* Enabled = "T")
{
    return std::string("<CalSetting Code=\"") + Code + "\" Value=\"" + Value + "\" DefValue=\"" + Value
        + "\" Group=\"" + Group + "\" Type=\"" + Type + "\" IsEnable=\"" + Enabled + "\"></CalSetting>";
}

// The file lists 定额 before 清单, the reverse of the order the page shows, so the test can tell a
// fixed group order from the file's order. The last two rows must stay hidden, one for its group
// and one for its empty type, and 挡板厚度 is disabled.
const std::string kParams = std::string(R"(<?xml version="1.0" encoding="UTF-8"?><CalSettingList>)")
    + Param("土壤类别", "一类土", "公共设置项") + Param("施工方式", "人工挖土", "公共设置项")
    + Param("放坡系数", "0.5", "公共设置项") + Param("放坡起点", "1.2", "公共设置项")
    + Param("工作面宽", "300", "定额") + Param("挡板厚度", "100", "清单", "TF", "F")
    + Param("全部组的设置", "是", "全部") + Param("墙扣柱", "是", "公共设置项", "") + "</CalSettingList>";

// The two soil types differ in each of their values, so a wrong row shows up in the result. The
// parameters take the part after the colon, for example 0.25 from 1:0.25.
constexpr const char* kEarthWork =
    R"(<?xml version="1.0" encoding="UTF-8"?><EarthWorkDataList><SetSlopeList>)"
    R"(<SetSlope ST="一类土" SSSP="1.2" ME="1:0.5" WIH="1:0.33" WOH="1:0.75" GOH="1:0.5"></SetSlope>)"
    R"(<SetSlope ST="三类土" SSSP="1.5" ME="1:0.33" WIH="1:0.25" WOH="1:0.67" GOH="1:0.33"></SetSlope>)"
    R"(</SetSlopeList></EarthWorkDataList>)";

// Three settings lists are loaded from files in a temporary folder and bound to the frame. Tests
// then type through the grid providers as a user would and check the cell texts, the messages and
// the lists behind them.
class CalcSetting : public ::testing::Test {
protected:
    // SetNotifier returns the notifier it replaces; the destructor puts that one back, since the
    // recording notifier dies with the fixture.
    CalcSetting() : FOld(kvld::SetNotifier(&FNotifier))
    {
        // The loading sits in a void lambda because ASSERT macros return on failure, which a
        // constructor does not allow. A failure leaves only this call of the lambda, and the
        // constructor goes on.
        const auto load = [this](K Kind, const char* Name, const std::string& Text) {
            auto* storage = dynamic_cast<kvld::TSettingsStorage*>(FSettings->GetSettingsList(Kind));
            ASSERT_NE(storage, nullptr) << Name;
            storage->LoadSettings(FFolder.Write(Name, Text));
        };
        load(K::CalcSetting, "计算设置.xml", kCalcSettings);
        load(K::CalcSettingParam, "土建计算设置.xml", kParams);
        load(K::EarthWorkBaseData, "土方基础数据.xml", kEarthWork);
        // Changes noted while loading are cleared, so later checks see only what a test changed.
        FSettings->ClearChangedKinds();
        // The bound path is the calculation settings file written above; Save and Reload work on
        // it.
        FFrame.BindSettings(FFolder.Path() / "计算设置.xml", Calc(), Params());
    }
    ~CalcSetting() override { kvld::SetNotifier(FOld); }

    TCaCalcSettingList* Calc() const
    {
        return dynamic_cast<TCaCalcSettingList*>(FSettings->GetSettingsList(K::CalcSetting));
    }
    TCaCalcSettingParamList* Params() const
    {
        return dynamic_cast<TCaCalcSettingParamList*>(FSettings->GetSettingsList(K::CalcSettingParam));
    }
    // The text comes from the provider in its displayed form, with unit and prefix, and so can
    // differ from the value in the list. It stays empty if the provider fills nothing in.
    std::string Text(F::TPage Page, int Row, const char* Field) const
    {
        std::string text;
        FFrame.Provider(Page).GetText(Row, Field, text);
        return text;
    }
    std::vector<std::string> Column(F::TPage Page, const char* Field) const
    {
        std::vector<std::string> texts;
        for (int r = 0; r < FFrame.View(Page).GetRowCount(); ++r)
            texts.push_back(Text(Page, r, Field));
        return texts;
    }
    // Types each text into the cell and answers the messages, one per text
    // ("" for none), with the cell's text afterwards after " -> ".
    std::vector<std::string> Type(F::TPage Page, int Row, const char* Field, std::initializer_list<const char*> Texts)
    {
        std::vector<std::string> outcome;
        for (const char* typed : Texts) {
            // Messages are cleared before each text, so the last one recorded belongs to this
            // text. The cell is not reset: each text meets the value its predecessor left behind.
            FNotifier.FMessages.clear();
            FFrame.Provider(Page).SetEditText(Row, Field, typed);
            const std::string message = FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText;
            outcome.push_back(message + " -> " + Text(Page, Row, Field));
        }
        return outcome;
    }

    // Declared before FOld, because the initializer of FOld already passes on its address and
    // members are built in order of declaration.
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    kvld::test::TTempFolder FFolder;
    // Declared before the frame, so the lists the frame is bound to are destroyed after it.
    std::unique_ptr<TCaProjectSettingsMngrs> FSettings = kvld::MakeObject<TCaProjectSettingsMngrs>();
    F FFrame;
};

TEST_F(CalcSetting, BaseParametersShowTheirUnitAndTakeNumbersUpToTenThousand)
{
    EXPECT_EQ(Column(F::BaseParam, "BaseParamValue"), (std::vector<std::string>{"3.6 m", "> 300 mm"}));
    EXPECT_EQ(Column(F::BaseParam, "Index"), (std::vector<std::string>{"1", "2"}));
    const std::string refused = "布过梁条件 输入有误，请输入(0,10000]的数字!";
    // The refused texts leave 300 in place, zero included, while 10000 itself is allowed. An
    // accepted number loses trailing zeros, so 250.50 is shown as 250.5 between the prefix and the
    // unit.
    EXPECT_EQ(Type(F::BaseParam, 1, "BaseParamValue", {"0", "-1", "10001", "abc", "250.50", "10000"}),
              (std::vector<std::string>{refused + " -> > 300 mm", refused + " -> > 300 mm",
                                        refused + " -> > 300 mm", refused + " -> > 300 mm", " -> > 250.5 mm",
                                        " -> > 10000 mm"}));
    EXPECT_TRUE(FFrame.BaseParamChanged());
    EXPECT_FALSE(FFrame.WallThickChanged());
    // The change mark belongs to a single cell: editing row 1 leaves row 0 unmarked even though
    // the page as a whole counts as changed.
    EXPECT_TRUE(FFrame.IsChanged(F::BaseParam, 1, "BaseParamValue"));
    EXPECT_FALSE(FFrame.IsChanged(F::BaseParam, 0, "BaseParamValue"));
}

TEST_F(CalcSetting, WallThicknessesAreUniqueNumbersAndTheNextFollowsTheLast)
{
    const std::string duplicate = "墙定义值重复，请重新输入！";
    const std::string range = "墙厚值输入有误，请输入(0,10000]的数字!";
    // The row's own value typed again, 240, is answered as a duplicate, whereas 240.0 is accepted
    // and stored as 240. The actual thickness has the same range but is checked for range only in
    // these cases.
    EXPECT_EQ(Type(F::WallThick, 0, "Defined", {"240", "0", "10001", "x", "240.0"}),
              (std::vector<std::string>{duplicate + " -> 240", range + " -> 240", range + " -> 240",
                                        range + " -> 240", " -> 240"}));
    EXPECT_EQ(Type(F::WallThick, 0, "Actual", {"0", "235.50"}),
              (std::vector<std::string>{range + " -> 230", " -> 235.5"}));
    EXPECT_TRUE(FFrame.WallThickChanged());
    FFrame.Provider(F::WallThick).SetEditText(0, "Actual", "230");

    struct TCase {
        std::vector<std::pair<const char*, const char*>> Rows;
        const char* Defined;
        const char* Actual;
    };
    // An empty list starts at 200 and 190; otherwise both numbers grow by 10, so 240/230 gives
    // 250/240. In the last case 250 is already taken, and the new row is 260/255, ten above the
    // pair 250/245 and not above the last row.
    const TCase cases[] = {
        {{}, "200", "190"},
        {{{"240", "230"}}, "250", "240"},
        {{{"250", "245"}, {"240", "230"}}, "260", "255"},
    };
    for (const TCase& c : cases) {
        TCaWallThickSettingList& walls = *FFrame.WallThicks();
        // The grid rows go before the items, so that no row is left for an item that is gone.
        FFrame.View(F::WallThick).ClearRows();
        walls.Clear();
        for (const auto& [defined, actual] : c.Rows)
            walls.AddItem(defined, actual);
        const int row = FFrame.AddWallThick();
        // The new row is appended, so its index equals the number of rows before it. The ASSERT
        // protects the two reads below from a wrong row.
        ASSERT_EQ(row, static_cast<int>(c.Rows.size())) << c.Defined;
        EXPECT_EQ(Text(F::WallThick, row, "Defined"), c.Defined);
        EXPECT_EQ(Text(F::WallThick, row, "Actual"), c.Actual);
    }

    // The last case left the rows 250, 240 and 260. Answering no keeps them all; answering yes
    // removes row 0, which leaves 240 and 260.
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FFrame.DeleteWallThick(0));
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定删除？");
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FFrame.DeleteWallThick(0));
    EXPECT_EQ(Column(F::WallThick, "Defined"), (std::vector<std::string>{"240", "260"}));
    // The answer is still yes here, so the false can only come from the row number.
    EXPECT_FALSE(FFrame.DeleteWallThick(5)) << "no row there";
}

TEST_F(CalcSetting, ThePillarSpacingTakesNumbersAboveThreeUpToAHundred)
{
    EXPECT_TRUE(FFrame.TabWallIsCheckBox(0));
    EXPECT_FALSE(FFrame.TabWallIsCheckBox(1));
    const std::string refused = "构造柱间距输入有误，请输入(3,100]的数字!";
    // The lower limit is exclusive and the upper one inclusive: 3 is refused and 3.01 taken, 100
    // is taken and 100.01 refused.
    EXPECT_EQ(Type(F::TabWall, 1, "ItemValue", {"3", "100.01", "abc", "3.01", "100"}),
              (std::vector<std::string>{refused + " -> 4", refused + " -> 4", refused + " -> 4", " -> 3.01",
                                        " -> 100"}));
    EXPECT_EQ(Type(F::TabWall, 0, "ItemValue", {"是"}), (std::vector<std::string>{" -> 是"}));
    EXPECT_TRUE(FFrame.TabWallChanged());
}

TEST_F(CalcSetting, EarthworkParametersShowUnderTheirGroupsInTheFixedOrder)
{
    // The group captions take rows of their own: 0, 5 and 7. The parameters are therefore at rows
    // 1 to 4, 6 and 8, and the row numbers in the earthwork tests rest on this layout.
    EXPECT_EQ(Column(F::EarthWork, "Code"),
              (std::vector<std::string>{"公共设置项", "土壤类别", "施工方式", "放坡系数", "放坡起点", "清单",
                                        "挡板厚度", "定额", "工作面宽"}))
        << "the group 全部 and other types never show";
    // A caption row has no parameter behind it, so callers must expect nullptr, and its value
    // cannot be edited.
    EXPECT_EQ(FFrame.EarthWorkParam(0), nullptr);
    EXPECT_FALSE(FFrame.EarthWorkCanEdit(0, "Value"));
    EXPECT_TRUE(FFrame.EarthWorkCanEdit(1, "Value"));
    EXPECT_FALSE(FFrame.EarthWorkCanEdit(1, "Code"));
    EXPECT_FALSE(FFrame.EarthWorkCanEdit(6, "Value")) << "a fixed value";
    EXPECT_EQ(FFrame.EarthWorkButtonStyle(1, tgbsNone), tgbsDropDown);
    EXPECT_TRUE(FFrame.EarthWorkReadOnly(1, tgbsDropDown)) << "picked only";
    EXPECT_FALSE(FFrame.EarthWorkReadOnly(3, tgbsDropDown)) << "the slope ratio is also typed";
    EXPECT_EQ(FFrame.EarthWorkPickList(3), F::SlopeRatioList());
    EXPECT_EQ(FFrame.EarthWorkPickList(8), F::WorkFaceWidthList());

    const auto* group = dynamic_cast<IBaseItem*>(FFrame.RowObject(F::EarthWork, 0));
    ASSERT_NE(group, nullptr);
    const_cast<IBaseItem*>(group)->Collapse(false);
    FFrame.RefreshGrids();
    // Collapsing the first group hides its four parameters, so 9 rows become 5. RefreshGrids must
    // not open the group again when it rebuilds the rows.
    EXPECT_EQ(Column(F::EarthWork, "Code").size(), 5u) << "a collapsed group stays collapsed";
}

TEST_F(CalcSetting, TheSoilTypeSetsSlopeAndStartTheMethodOnlyTheSlope)
{
    const std::vector<std::string> slopes = Type(F::EarthWork, 3, "Value", {"1.5", "0.250"});
    // The ending " -> 0.5" is 7 characters long, so a longer text proves that a message stood
    // before it, without repeating its wording.
    EXPECT_TRUE(slopes[0].ends_with(" -> 0.5") && slopes[0].size() > 7) << "refused with the range message";
    EXPECT_EQ(slopes[1], " -> 0.25");
    // With manual digging, 三类土 yields the slope 0.33 and the start 1.5 from its table row. The
    // edit goes through the provider, since that is the path that updates the dependent
    // parameters.
    FFrame.Provider(F::EarthWork).SetEditText(1, "Value", "三类土");
    EXPECT_EQ(Params()->GetValueByCode("放坡系数"), "0.33");
    EXPECT_EQ(Params()->GetValueByCode("放坡起点"), "1.5");
    // Set directly in the list and with trailing zeros, so the text would show it if the method
    // change rewrote this value.
    Params()->FindByCode("放坡起点")->SetValue("2.00");
    // The same soil row now supplies 0.25, taken from its WIH value 1:0.25. The method selects the
    // column and the soil type the row.
    FFrame.Provider(F::EarthWork).SetEditText(2, "Value", "机械坑内挖土");
    EXPECT_EQ(Params()->GetValueByCode("放坡系数"), "0.25");
    EXPECT_EQ(Params()->GetValueByCode("放坡起点"), "2.00") << "the method leaves the start alone";
    FFrame.Provider(F::EarthWork).SetEditText(1, "Value", "九类土");
    EXPECT_EQ(Params()->GetValueByCode("放坡系数"), "") << "a soil type the table lacks";
}

TEST_F(CalcSetting, ARestoreTakesTheCurrentPagesDefaultsAndIsRecorded)
{
    FFrame.Provider(F::EarthWork).SetEditText(1, "Value", "三类土");
    // This parameter has an empty type and so is not on the earthwork page; the change goes
    // straight into the list and must survive the restore.
    Params()->FindByCode("墙扣柱")->SetValue("否");
    FFrame.Provider(F::BaseParam).SetEditText(0, "BaseParamValue", "5");
    // Cleared after the edits, so that the kind found at the end was recorded by the restore and
    // not by the typing above.
    FSettings->ClearChangedKinds();
    FNotifier.FAnswer = false;
    EXPECT_FALSE(FFrame.RestoreDefaults());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定恢复当前类型的默认值吗？");
    FNotifier.FAnswer = true;
    // RestoreDefaults works on the current page, so the page is chosen before the call.
    FFrame.ShowEarthWork();
    EXPECT_TRUE(FFrame.RestoreDefaults());
    EXPECT_EQ(Params()->GetValueByCode("土壤类别"), "一类土");
    EXPECT_EQ(Params()->GetValueByCode("放坡系数"), "0.5");
    EXPECT_EQ(Params()->GetValueByCode("墙扣柱"), "否") << "another type is left alone";
    EXPECT_EQ(Calc()->GetBaseParamSettingList()->GetRow(0)->GetBaseParamValue(), "5") << "another page too";
    EXPECT_TRUE(FSettings->HasChangedKind(11));

    FFrame.SetPageIndex(F::WallThick);
    EXPECT_TRUE(FFrame.RestoreDefaults());
    // The file's actual value, 230, gives way to its DefaultActualValue, 240. The restore counts
    // as a change of the page.
    EXPECT_EQ(Column(F::WallThick, "Actual"), (std::vector<std::string>{"240"}));
    EXPECT_TRUE(FFrame.WallThickChanged());
}

TEST_F(CalcSetting, SavingWritesTheBoundFileAndReloadReadsItBack)
{
    FFrame.Provider(F::BaseParam).SetEditText(0, "BaseParamValue", "4.5");
    ASSERT_TRUE(FFrame.Save());
    // The 6 is never saved, so Reload must discard it and bring back the 4.5 in the file.
    FFrame.Provider(F::BaseParam).SetEditText(0, "BaseParamValue", "6");
    ASSERT_TRUE(FFrame.Reload());
    EXPECT_EQ(Text(F::BaseParam, 0, "BaseParamValue"), "4.5 m");
    // Without a binding the grid has no rows and Settings() is nullptr, so callers have to check
    // for it.
    FFrame.ClearBinding();
    EXPECT_EQ(FFrame.View(F::EarthWork).GetRowCount(), 0);
    EXPECT_EQ(FFrame.Settings(), nullptr);
}

} // namespace
