// The steel calculation settings page without widgets: the kind filter and
// its restore, the grouped view, the cell rules and pick lists, and every
// value check typed through the provider's before-set event from one case
// table (stored text and message), against the project's unit weights.
#include "Forms/Settings/kvldSteelCalculateSetting.h"

#include "BusiModel/Expression/unCaEditCalExprList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaProjectSettingsMngrs.h"
#include "BusiModel/Project/unCaSteelCalcSettingParamList.h"
#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Forms/Settings/kvldSteelCalcSettingChecks.h"
#include "Forms/Settings/unCaSteelCalcSettingView.h"
#include "Library/DataView/unBaseDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path kSteelData = fs::path(KVLD_RESOURCES) / "系统数据" / "钢筋数据";

struct TRow {
    const char* FCode;
    const char* FType;
    const char* FGroup;
    const char* FValue = "1";
    const char* FDefValue = "1";
    const char* FIsEnable = "T";
};

class SteelCalculateSetting : public ::testing::Test {
protected:
    SteelCalculateSetting() : FOld(kvld::SetNotifier(&FNotifier))
    {
        TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
        FManagers = project.GetProjectSettingsMngrs();
        FManagers->GetSteelProportionList()->LoadFromFile(kSteelData / "钢筋比重.xml");
        FList = FManagers->GetSteelCalcSettingParamList();
        FList->Clear();
        FManagers->ClearChangedKinds();
    }
    ~SteelCalculateSetting() override
    {
        FPage.ClearView();
        kvld::AppContext()->CloseDocument();
        kvld::SetNotifier(FOld);
    }

    TCaSteelCalcSettingParam* Add(const TRow& Row)
    {
        auto setting = kvld::MakeObject<TCaSteelCalcSettingParam>();
        setting->SetCode(Row.FCode);
        setting->SetCalType(Row.FType);
        setting->SetGroup(Row.FGroup);
        setting->SetDefValue(Row.FDefValue);
        setting->SetIsEnable(Row.FIsEnable);
        TCaSteelCalcSettingParam* added = setting.get();
        FList->Add(setting.release());
        added->SetOwner(FList);
        added->SetValue(Row.FValue);
        return added;
    }
    void Bind(const char* Kind = "QZ")
    {
        FPage.BindList("计算设置.xml", FList);
        FPage.SelectKind(Kind);
    }
    std::string Text(int Row, const char* Field)
    {
        std::string text;
        FPage.Provider().GetText(Row, Field, text);
        return text;
    }
    // The grid's rows as "code" texts, group rows marked with "#".
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < FPage.View().GetRowCount(); ++i)
            rows.push_back((FPage.Setting(i) ? "" : "#") + Text(i, "Code"));
        return rows;
    }
    int RowOf(const TCaSteelCalcSettingParam* Setting)
    {
        return FPage.View().IndexOfRowObject(const_cast<TCaSteelCalcSettingParam*>(Setting));
    }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld;
    TCaProjectSettingsMngrs* FManagers = nullptr;
    TCaSteelCalcSettingParamList* FList = nullptr;
    kvld::TSteelCalculateSettingPage FPage;
};

using TNames = std::vector<std::string>;

TEST_F(SteelCalculateSetting, GroupsFollowTheFixedOrderAndKeepTheirCollapsedState)
{
    Add({"b", "QZ", "柱"});
    Add({"a", "QZ", "公共设置项"});
    Add({"other kind", "JLQ", "柱"});
    Add({"c", "QZ", "柱"});
    Add({"hidden", "QZ", "全部"});
    Add({"no group", "QZ", ""});
    Bind();
    // "柱" comes after "公共设置项"; its two settings together in list order.
    EXPECT_EQ(Rows(), (TNames{"#公共设置项", "a", "#柱", "b", "c", "#", "no group"}));
    EXPECT_EQ(Text(0, "Index"), "1");
    EXPECT_EQ(Text(0, "Value"), "");

    FPage.SettingView().FindGroup("柱")->Collapse(false);
    FPage.SelectKind("JLQ");
    EXPECT_EQ(Rows(), (TNames{"#柱"}));
    FPage.SelectKind("QZ");
    EXPECT_EQ(Rows(), (TNames{"#公共设置项", "a", "#柱", "#", "no group"}));
    FPage.SelectKind("XX");
    EXPECT_EQ(Rows(), TNames{});
}

TEST_F(SteelCalculateSetting, FrameBeamsHideTheSecondaryBeamHoopsButTheirRestoreResetsThem)
{
    TCaSteelCalcSettingParam* extra = Add({"次梁两侧共增加箍筋数量", "KJL", "箍筋/拉筋", "8", "0"});
    TCaSteelCalcSettingParam* hoops = Add({"箍筋弯勾角度", "KJL", "箍筋/拉筋", "90°", "135°"});
    TCaSteelCalcSettingParam* pillar = Add({"柱/墙柱箍筋弯勾角度", "QZ", "公共设置项", "90°", "135°"});
    auto option = kvld::MakeObject<TCaEditCalExprParam>();
    option->SetValue("changed");
    option->SetDefValue("default");
    hoops->GetEditCalExprList()->Add(option.release());
    Bind("KJL");
    EXPECT_EQ(Rows(), (TNames{"#箍筋/拉筋", "箍筋弯勾角度"}));
    FManagers->ClearChangedKinds();

    FNotifier.FAnswer = false;
    EXPECT_FALSE(FPage.RestoreDefaults());
    EXPECT_EQ(extra->GetValue(), "8");
    FNotifier.FAnswer = true;
    EXPECT_TRUE(FPage.RestoreDefaults());
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定恢复当前构件类型的默认值吗？");
    EXPECT_EQ(extra->GetValue(), "0");
    EXPECT_EQ(hoops->GetValue(), "135°");
    EXPECT_EQ(hoops->GetEditCalExprList()->GetItem(0)->GetValue(), "default");
    EXPECT_EQ(pillar->GetValue(), "90°") << "other kinds keep their values";
    EXPECT_TRUE(FManagers->HasChangedKind(2));
}

TEST_F(SteelCalculateSetting, CellRulesPickListsAndColours)
{
    TCaSteelCalcSettingParam* grey = Add({"柱/墙柱箍筋弯勾角度", "QZ", "柱", "135°", "135°", "F"});
    TCaSteelCalcSettingParam* typed = Add({"纵筋搭接范围箍筋间距", "QZ", "柱", "MIN(5*D,100)", "min(5*d,100)"});
    TCaSteelCalcSettingParam* count = Add({"柱/墙柱在基础插筋锚固区内的箍筋数量", "QZ", "柱", "2", "3"});
    TCaSteelCalcSettingParam* plain = Add({"柱/墙柱第一个箍筋距楼板面的距离", "QZ", "柱", "50", "50"});
    Bind();
    using B = kvld::TSettingButton;
    EXPECT_FALSE(FPage.CanEdit(0, "Value")) << "group rows";
    EXPECT_FALSE(FPage.CanEdit(RowOf(grey), "Value"));
    EXPECT_TRUE(FPage.IsDisabled(RowOf(grey)));
    EXPECT_EQ(FPage.ButtonStyle(RowOf(grey), "Value"), B::DropDown);
    EXPECT_TRUE(FPage.IsReadOnly(RowOf(grey), "Value"));
    EXPECT_FALSE(FPage.IsReadOnly(RowOf(typed), "Value")) << "picked or typed";
    EXPECT_FALSE(FPage.IsChanged(RowOf(typed))) << "letter case alone";
    EXPECT_TRUE(FPage.IsChanged(RowOf(count)));
    EXPECT_EQ(FPage.ButtonStyle(RowOf(count), "Value"), B::Ellipsis);
    EXPECT_EQ(FPage.ButtonStyle(RowOf(plain), "Value"), B::None);
    EXPECT_EQ(FPage.ButtonStyle(RowOf(count), "Code"), B::None);
    EXPECT_FALSE(FPage.CanEdit(RowOf(plain), "Code"));

    using P = kvld::TSteelCalculateSettingPage;
    const std::vector<std::string> methods = P::PickList("柱/墙柱箍筋根数计算方式");
    ASSERT_FALSE(methods.empty());
    std::vector<std::string> slabs = methods;
    slabs.emplace_back("向上取整-1");
    EXPECT_EQ(P::PickList("跨中板带受力筋根数计算方式"), slabs);
    EXPECT_EQ(P::PickList("柱/墙柱箍筋弯勾角度"), (std::vector<std::string>{"135°", "90°", "180°"}));
    EXPECT_EQ(P::PickList("柱/墙柱第一个箍筋距楼板面的距离"), std::vector<std::string>{});
    EXPECT_EQ(P::Editor("抗震柱纵筋露出长度").FExprType, "FloorPosition");
    EXPECT_EQ(P::Editor("墙在基础锚固区内左侧水平分布钢筋排数").FEditor, kvld::TSettingEditor::RowCount);
}

struct TTyped {
    const char* FCode;
    const char* FText;
    const char* FStored;   // nullptr: refused
    const char* FMessage;  // the box's text; nullptr: no box
    const char* FGroup = "公共设置项";
    const char* FType = "QZ";
};

const char* const kRing = "圈梁";
const char* const kCap = "请输入数值*d、具体数值或自定义表达式，支持输入函数：+，-，*，/运算符；支持代码：d：钢筋直径；h："
                         "承台厚度；bhc：承台保护层!";
const char* const kBend = "请输入[0,5000]之间的数值或输入(0,200]之间的数值*d或输入(0,5]之间的数值*LaE(LabE)！";
const char* const kSeismic = "请输入[0,5000]之间的数值或Hn/(0,10]之间的数值或[0,200]之间的数值*d!";
const char* const kPlainExposure = "请输入[0,5000]之间的数值或输入(0,200]之间的数值*d!";
const char* const kExtraHoops = "请输入[0，30000]之间的整数或数量+级别+直径（肢数），肢数为空默认与箍筋肢数相同!";
const char* const kDiameter = "钢筋直径输入有误，正确的钢筋直径请查看钢筋比重设置表!";

const TTyped kCases[] = {
    // Leading zeros go before any rule; a setting without a rule keeps the text.
    {"柱/墙柱第一个箍筋距楼板面的距离", "0050", "50", nullptr},
    {"没有规则的设置", " 0050 ", "50", nullptr},
    {"柱/墙柱第一个箍筋距楼板面的距离", "", nullptr, "柱/墙柱第一个箍筋距楼板面的距离不能为空！"},
    {"柱/墙柱第一个箍筋距楼板面的距离", "501", nullptr, "请输入[0,500]之间的整数！"},
    // The ring-beam table by group: shortest numbers only where said, "12d" with its "*".
    {"圈梁L型相交斜加筋弯折长度", "5.0", "5", nullptr, kRing, "QTJG"},
    {"圈梁L型相交斜加筋弯折长度", "1.5lae", "1.5*lae", nullptr, kRing, "QTJG"},
    {"圈梁侧面纵筋的锚固长度", "5.0", "5.0", nullptr, kRing, "QTJG"},
    {"圈梁侧面纵筋的锚固长度", "12d", "12*d", nullptr, kRing, "QTJG"},
    {"圈梁侧面纵筋的锚固长度", "按规范计算", nullptr, "请输入[0, 10000]之间的实数或(0, 200]之间的实数*d！", kRing, "QTJG"},
    {"圈梁箍筋距构造柱边缘的距离", "501", nullptr, "请输入[0,500]之间的整数", kRing, "QTJG"},
    {"圈梁箍筋的加密间距", "S/5", "S/5", nullptr, kRing, "QTJG"},
    {"圈梁纵筋默认弯折长度", "4*d", nullptr, "请输入[0, 5000]之间的整数或[5, 200]之间的实数*d！", kRing, "QTJG"},
    {"圈梁箍筋弯勾角度", "anything", "anything", nullptr, kRing, "QTJG"},
    {"圈梁里没有列出的设置", "10", nullptr, "", kRing, "QTJG"},
    // Base-insert bends and exposure lengths.
    {"柱基础插筋弯折长度", "按规范计算", "按规范计算", nullptr},
    {"暗柱/端柱基础插筋弯折长度", "2*lae", "2*lae", nullptr},
    {"暗柱/端柱基础插筋弯折长度", "6*lae", nullptr, kBend},
    {"暗柱/端柱基础插筋弯折长度", "MAX(12*D,300)", "MAX(12*D,300)", nullptr},
    {"暗柱/端柱基础插筋弯折长度", "max(300,12*d)", "max(300,12*d)", nullptr},
    {"抗震柱纵筋露出长度", "HN/6", "HN/6", nullptr},
    {"抗震柱纵筋露出长度", "2HN/6", nullptr, kSeismic},
    {"抗震柱纵筋露出长度", "0.0*D", "0.0*D", nullptr},
    {"构造柱纵筋露出长度", "0.0*D", nullptr, kPlainExposure},
    {"构造柱纵筋露出长度", "", nullptr, kPlainExposure},
    // Densification: integers or the formula check.
    {"箍筋加密长度", "500", "500", nullptr, "箍筋/拉筋", "KJL"},
    {"箍筋加密长度", "500.5", nullptr,
     "支持输入函数为_max、_min及+、-、*、/运算符；支持代码：d：钢筋直径；lab/labe：基本锚固长度；la/lae：锚固长度；\rll/"
     "lle：搭接长度；hc：支座宽；ha：梁宽；h/hb：梁高；Ln：梁净跨长；L：梁跨长；bhc：保护层！",
     "箍筋/拉筋", "KJL"},
    {"纵筋搭接范围箍筋间距", "min(5*d,100)", "min(5*d,100)", nullptr},
    {"纵筋搭接范围箍筋间距", "s", "s", nullptr},
    {"纵筋搭接范围箍筋间距", "", nullptr, "请输入(0,10]之间的数值*d或s/(0,10]之间的数值或(0,200]之间的数值。"},
    // Bar groups against the unit weights (10 is ordinary, 11 is not).
    {"次梁两侧共增加箍筋数量", "8", "8", nullptr, "柱", "QZ"},
    {"次梁两侧共增加箍筋数量", "4a10(2)", "4A10(2)", nullptr, "柱", "QZ"},
    {"次梁两侧共增加箍筋数量", "4A10(11)", nullptr, kExtraHoops, "柱", "QZ"},
    {"次梁两侧共增加箍筋数量", "4A11", nullptr, kDiameter, "柱", "QZ"},
    {"U形构造封边筋", "A10-200", "A10@200", nullptr},
    {"U形构造封边筋", "A11@200", nullptr, kDiameter},
    {"U形构造封边筋", "A10", nullptr, "输入格式：\"级别+直径@间距\"或\"根数+级别+直径\"!"},
    // Cap bends: bracket normalisation and the zero divisor.
    {"承台上部钢筋弯折长度", "2(h-bhc)", "2(h-bhc)", nullptr, "桩承台", "JC"},
    {"承台上部钢筋弯折长度", "max(15*d,h-2*bhc)", "max(15*d,h-2*bhc)", nullptr, "桩承台", "JC"},
    {"承台上部钢筋弯折长度", "h/0", nullptr, kCap, "桩承台", "JC"},
    {"承台上部钢筋弯折长度", "(h-bhc", nullptr, kCap, "桩承台", "JC"},
    // Hoop and row counts.
    {"柱/墙柱在基础插筋锚固区内的箍筋数量", "0", nullptr, nullptr},
    {"柱/墙柱在基础插筋锚固区内的箍筋数量", "间距100", "间距100", nullptr},
    {"柱/墙柱在基础插筋锚固区内的箍筋数量", "a8-400", "A8@400", nullptr},
    {"墙在基础锚固区内左侧水平分布钢筋排数", "0", "0", nullptr, "剪力墙", "JLQ"},
    {"剪力墙底部加强部位", "2", "2", nullptr, "剪力墙", "JLQ"},
    {"剪力墙底部加强部位", "0", nullptr, "请输入按规范计算或[1,200]之间的整数(底部加强部位的楼层数)！", "剪力墙", "JLQ"},
    {"剪力墙底部加强部位", "", nullptr, "剪力墙底部加强部位不能为空！", "剪力墙", "JLQ"},
    // The other families, once each.
    {"悬挑跨上部第二排钢筋伸入跨内的长度", "0.5*l", "0.5*L", nullptr},
    {"分布钢筋与负筋(跨板受力筋)的搭接长度", "10*D", "10*d", nullptr},
    {"温度筋与负筋(跨板受力筋)的搭接长度", "max(1.2*lae,300)", "max(1.2*lae,300)", nullptr},
    {"吊筋锚固长度", "", nullptr, "吊筋锚固长度不能为空！"},
    {"起始箍筋距支座边的距离", "0", nullptr, "请输入(0,500]之间的整数！"},
    {"上部第一排非通长筋伸入跨内的长度", "ln/6", nullptr, "输入有误，请输入Ln/3或Ln/4或Ln/5！"},
    {"连梁侧面纵筋距连梁纵筋的距离", "2*s", "2*s", nullptr},
    {"悬挑跨下部钢筋锚入支座的长度", "5*d", nullptr, "请输入(0,2000]之间的数值或[6,200]之间的数值*d！"},
    {"吊筋弯折角度", "91", nullptr, "请输入(0,90]之间的数值!"},
    {"连梁交叉斜筋、集中对角斜筋、对角暗撑纵筋锚固长度", "max(lae,600)", "max(lae,600)", nullptr},
    {"独立基础上部钢筋弯折长度", "201*d", nullptr, "请输入(0，200]之间的整数*d或[0,10000]之间的整数!"},
    {"非贯通条基分布筋伸入贯通条基内的长度", "ha/2.5", "ha/2.5", nullptr},
    {"基础主梁非外伸端下部非通长筋伸入跨内的长度", "ln/3", "ln/3", nullptr},
    {"基础主梁非外伸端下部非通长筋伸入跨内的长度", "max(ln/3,100)", nullptr, "支持直接输入实数;支持代码：Ln:梁净跨长;！"},
    {"外伸端下部非通长筋伸入跨内的长度", "max(ln/3,ln')", "max(ln/3,ln')", nullptr},
    {"外伸端下部非通长筋伸入跨内的长度", "ln/0", nullptr,
     "支持直接输入实数、输入函数为max、min;支持代码：Ln:梁净跨长；Ln':外延端净跨长！"},
    {"条形基础边缘第一根钢筋距基础边的距离", "min(75,s/2)", "min(75,s/2)", nullptr},
    {"条形基础边缘第一根钢筋距基础边的距离", "s/0", nullptr, "请输入[0，500]之间的实数或s/(0,10]之间的实数或bhc!"},
    {"柱墩圆形箍筋的搭接长度", "max(lae,300)", "max(lae,300)", nullptr},
    {"柱墩圆形箍筋的搭接长度", "250*d", nullptr, "请输入(0，200]之间的数值*d或(0,10000]之间的数值或lae(labe)!"},
    {"植筋锚固深度", "10d", "10d", nullptr, "构造柱", "QTJG"},
    {"桩顶嵌入承台梁内的长度", "1001", nullptr, "请输入[0, 1000]之间的整数!"},
    {"筏板边部集水坑底筋在边缘弯折长度", "LLE", "LLE", nullptr},
};

TEST_F(SteelCalculateSetting, EveryRuleNormalisesOrRefusesWithItsMessage)
{
    for (const TTyped& c : kCases) {
        FList->Clear();
        TCaSteelCalcSettingParam* setting = Add({c.FCode, c.FType, c.FGroup, "old", "old"});
        Bind(c.FType);
        const int row = RowOf(setting);
        ASSERT_GE(row, 0) << c.FCode;
        FNotifier.FMessages.clear();
        FPage.Provider().SetEditText(row, "Value", c.FText);
        EXPECT_EQ(setting->GetValue(), c.FStored ? c.FStored : "old") << c.FCode << " " << c.FText;
        if (c.FMessage) {
            ASSERT_EQ(FNotifier.FMessages.size(), 1u) << c.FCode << " " << c.FText;
            EXPECT_EQ(FNotifier.FMessages.back().FText, c.FMessage) << c.FCode << " " << c.FText;
            EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Information);
        } else if (c.FStored) {
            EXPECT_TRUE(FNotifier.FMessages.empty()) << c.FCode << " " << c.FText;
        }
    }
}

TEST_F(SteelCalculateSetting, HoopCountsRefuseWithTheHintOfTheirKind)
{
    TCaSteelCalcSettingParam* hoops = Add({"柱/墙柱在基础插筋锚固区内的箍筋数量", "QZ", "柱", "2", "2"});
    Bind();
    FPage.Provider().SetEditText(RowOf(hoops), "Value", "0");
    ASSERT_EQ(FNotifier.FMessages.size(), 1u);
    EXPECT_EQ(FNotifier.FMessages.back().FText, kvld::HoopCountHint());
    EXPECT_EQ(hoops->GetValue(), "2");
    FList->Clear();
    TCaSteelCalcSettingParam* rows = Add({"墙在基础锚固区内右侧水平分布钢筋排数", "JLQ", "剪力墙", "2", "2"});
    Bind("JLQ");
    FPage.Provider().SetEditText(RowOf(rows), "Value", "51");
    EXPECT_EQ(FNotifier.FMessages.back().FText, kvld::RowCountHint());
}

TEST_F(SteelCalculateSetting, EditorResultsMarkTheChange)
{
    TCaSteelCalcSettingParam* setting = Add({"吊筋弯折角度", "KJL", "侧面钢筋/吊筋", "按设定计算", "按规范计算"});
    FManagers->ClearChangedKinds();
    using P = kvld::TSteelCalculateSettingPage;
    EXPECT_EQ(P::ExpressionResult(*setting, false), "按规范计算");
    EXPECT_FALSE(FManagers->HasChangedKind(2));
    EXPECT_EQ(P::ExpressionResult(*setting, true), "按设定计算");
    EXPECT_TRUE(FManagers->HasChangedKind(2));
    FManagers->ClearChangedKinds();
    EXPECT_EQ(P::DistributeResult(*setting, true, "A8@200", false), "A8@200");
    EXPECT_FALSE(FManagers->HasChangedKind(2));
    EXPECT_EQ(P::DistributeResult(*setting, false, "A8@200", true), "同一板厚的分布筋相同");
    EXPECT_TRUE(FManagers->HasChangedKind(2));
}

TEST(ShippedSteelCalcSettings, EveryKindShowsItsSettingsUnderGroupsOfTheFixedOrder)
{
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_EQ(list->LoadFromFile(kSteelData / "计算设置.xml"), 0);
    const std::vector<std::string>& order = TCaSteelCalcSettingView::GroupOrder();
    for (int i = 0; i < list->GetCount(); ++i) {
        const TCaSteelCalcSettingParam* setting = list->GetRow(i);
        const auto& kinds = kvld::SteelCalcKinds();
        EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](const auto& K) { return setting->GetCalType() == K.FCode; }))
            << setting->GetCode();
        EXPECT_NE(std::find(order.begin(), order.end() - 1, setting->GetGroup()), order.end() - 1) << setting->GetCode();
    }
    kvld::TSteelCalculateSettingPage page;
    page.BindList("计算设置.xml", list.get());
    for (const kvld::TSteelCalcKind& kind : kvld::SteelCalcKinds()) {
        page.SelectKind(kind.FCode);
        EXPECT_GT(page.View().GetRowCount(), 1) << kind.FCode;
    }
    page.ClearView();
}

// What ships for foundations is what a user could have typed: every value
// of kind "JC" passes the check its settings page makes of a typed one.
TEST(ShippedSteelCalcSettings, EveryFoundationValueIsOneTheSettingsPageAccepts)
{
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_EQ(list->LoadFromFile(kSteelData / "计算设置.xml"), 0);
    for (int i = 0; i < list->GetCount(); ++i) {
        const TCaSteelCalcSettingParam& setting = *list->GetRow(i);
        if (setting.GetCalType() != "JC")
            continue;
        std::string text = setting.GetValue();
        std::string message;
        EXPECT_TRUE(kvld::CheckSteelCalcSettingValue(setting, text, message))
            << setting.GetCode() << " " << setting.GetValue() << " " << message;
    }
}

// What ships for every kind is what a user could have chosen: a value picked from a fixed drop-down is one
// of its options, and any other value passes the check the page makes of a
// typed one. Before, the lap methods of walls and edge pillars shipped as
// "1.2*lae", which is no option and which the calculation reads as no method
// (every wall lap 300); the beam setting "不伸入支座的下部钢筋距支座边的距离" as
// "0.1*ln", which the page refused; the counting methods' drop-downs offered
// "按规范计算" and "按设定计算" (the shipped "计算方式列表"), none of them a
// counting method; two wall settings held texts their drop-downs lack; and
// two strip-footing settings too: "只布置在交接面外", which the crossing rule
// read as every joint through, and "0.9*b", whose "b" the width formula
// does not translate into the strip's width (a wide strip's main bars 0 mm).
TEST(ShippedSteelCalcSettings, EveryValueIsOneTheSettingsPageOffersOrAccepts)
{
    // A notation's diameter is checked against the open project's unit weights
    // (the U-shaped edge bars' C12@200).
    struct TProjectScope {
        TProjectScope()
        {
            kvld::AppContext()->NewDocument().GetProject()->GetProjectSettingsMngrs()->GetSteelProportionList()->LoadFromFile(
                kSteelData / "钢筋比重.xml");
        }
        ~TProjectScope() { kvld::AppContext()->CloseDocument(); }
    } project;
    auto list = kvld::MakeObject<TCaSteelCalcSettingParamList>();
    ASSERT_EQ(list->LoadFromFile(kSteelData / "计算设置.xml"), 0);
    kvld::TSteelCalculateSettingPage page;
    page.BindList("计算设置.xml", list.get());
    for (const kvld::TSteelCalcKind& kind : kvld::SteelCalcKinds()) {
        page.SelectKind(kind.FCode);
        for (int row = 0; row < page.View().GetRowCount(); ++row) {
            const TCaSteelCalcSettingParam* setting = page.Setting(row);
            if (!setting)
                continue;
            // The counting methods' options come from the program's option list ("计算方式列表").
            const std::vector<std::string> options = kvld::TSteelCalculateSettingPage::PickList(setting->GetCode());
            const bool offered = std::find(options.begin(), options.end(), setting->GetValue()) != options.end();
            if (page.IsReadOnly(row, "Value")) {
                EXPECT_TRUE(offered) << kind.FCode << " " << setting->GetCode() << " " << setting->GetValue();
                continue;
            }
            if (offered)
                continue;
            std::string text = setting->GetValue();
            std::string message;
            EXPECT_TRUE(kvld::CheckSteelCalcSettingValue(*setting, text, message))
                << kind.FCode << " " << setting->GetCode() << " " << setting->GetValue() << " " << message;
        }
    }
    page.ClearView();
}

} // namespace
