// The user component frame's commands on a template's parameter list: a
// renamed code is renamed in the other expressions, "插入" follows the group
// of the current row, fixed and locked rows allow less, a move never crosses
// a group row, and "删除" asks first.
#include "Forms/Properties/kvldUserCompProperties.h"

#include "TemplateScene.h"

#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"

#include <gtest/gtest.h>

namespace {

using kvld::TUserCompActions;

struct TUserCompPropertiesTest : kvld::test::TTemplateScene {
    TCaComponentSet* FSet = AddDefinition("Q1", "墙", "砖墙");
    TCaTemplateComponent& FTemplate = *FSet->GetCurrentTemplate();
    TCaCompParamList& FList = *FTemplate.GetParamList();
    kvld::TUserCompProperties FFrame;
    // What the scripted property dialog does with the parameter.
    std::function<bool(TCaCompParam&, int)> FDialog;
    int FRefreshes = 0;

    TUserCompPropertiesTest()
    {
        FFrame.OnPropertyDialog = [this](TCaCompParam& Param, int Mode) { return FDialog(Param, Mode); };
        FFrame.OnConfirm = [this](const std::string& Text) { return FNotifier.ShowMessage({}, Text, "确认"); };
        FFrame.OnRefresh = [this] { ++FRefreshes; };
        FFrame.LoadComponent(&FTemplate);
    }
    TCaCompParam* Grouped(std::string_view Code, std::string_view Group, std::string_view Expr = "1")
    {
        return kvld::test::AddParam(static_cast<TCaBaseComponent&>(FTemplate), Code, Expr, ptText, Group);
    }
    static std::function<bool(TCaCompParam&, int)> Name(std::string Code, std::string Group)
    {
        return [Code, Group](TCaCompParam& Param, int) {
            Param.SetCode(Code);
            Param.SetName(Code);
            Param.SetGroup(Group);
            return true;
        };
    }
};

TEST_F(TUserCompPropertiesTest, RenamingACodeRewritesItsReferencesIgnoringCase)
{
    TCaCompParam* width = Grouped("宽度", "几何属性", "300");
    TCaCompParam* twice = Grouped("双宽", "几何属性", "[宽度]*2");
    TCaCompParam* code = Grouped("W", "几何属性", "5");
    TCaCompParam* upper = Grouped("W2", "几何属性", "[w]+1");
    FFrame.SetCurrentRow(width);
    FDialog = Name("宽", "几何属性");
    FFrame.EditParam();
    EXPECT_EQ(twice->GetParamExpr(), "[宽]*2");
    FFrame.SetCurrentRow(code);
    FDialog = Name("B", "几何属性");
    FFrame.EditParam();
    EXPECT_EQ(upper->GetParamExpr(), "[B]+1") << "[w] names W";
    EXPECT_EQ(FRefreshes, 2);
}

TEST_F(TUserCompPropertiesTest, InsertFollowsTheGroupOfTheCurrentRow)
{
    TCaCompParam* a = Grouped("A", "几何属性");
    TCaCompParam* b = Grouped("B", "几何属性");
    Grouped("C", "施工属性");
    const int count = FList.Count();

    FFrame.SetCurrentRow(b);
    FDialog = Name("A2", "几何属性");
    FFrame.NewParam(true);
    EXPECT_EQ(FList.IndexOfCode("A2"), FList.IndexOf(b) - 1) << "same group: before the current one";
    FFrame.SetCurrentRow(a);
    FDialog = Name("C2", "施工属性");
    FFrame.NewParam(true);
    EXPECT_EQ(FList.IndexOfCode("C2"), FList.IndexOfCode("C") + 1) << "another group: after its last one";
    FDialog = Name("Z", "描述");
    FFrame.NewParam(false);
    EXPECT_EQ(FList.IndexOfCode("Z"), FList.Count() - 1) << "新增 appends";
    EXPECT_EQ(FList.Count(), count + 3);

    // A group row current: the dialog opens, nothing is listed.
    auto owned = kvld::MakeObject<TCaBaseItemList>();
    TCaBaseItemList& group = *owned;
    FFrame.SetCurrentRow(&group);
    FDialog = Name("G", "描述");
    FFrame.NewParam(true);
    FDialog = [](TCaCompParam&, int) { return false; };
    FFrame.NewParam(false);
    EXPECT_EQ(FList.Count(), count + 3);
    EXPECT_EQ(FList.IndexOfCode("G"), -1);
}

TEST_F(TUserCompPropertiesTest, RowsAllowTheirCommands)
{
    TCaCompParam* plain = Grouped("A", "几何属性");
    TCaCompParam* locked = Grouped("L", "几何属性");
    locked->SetISLock(true);
    TCaCompParam* shape =
        FList.Items(FList.AddShapeBoundParam("线宽", "线宽", "LineWidth", ptNumber, "图形信息", false, "1"));
    TCaCompParam* colour = FList.FindParamByCodeExact("图形颜色");
    auto owned = kvld::MakeObject<TCaBaseItemList>();
    TCaBaseItemList& group = *owned;
    EXPECT_FALSE(FFrame.IsFixedRow(plain));
    EXPECT_TRUE(FFrame.IsFixedRow(shape));
    if (colour) {
        EXPECT_FALSE(FFrame.IsFixedRow(colour)) << "the colour stays editable";
    }

    const TUserCompActions all{true, true, true, true, true, true, true};
    TUserCompActions frozen = all;
    frozen.Delete = frozen.Expr = false;
    TUserCompActions none{};
    none.New = true;
    struct {
        TObject* Row;
        TUserCompActions Expected;
    } const cases[] = {{plain, all}, {locked, frozen}, {shape, frozen}, {&group, none}};
    for (const auto& c : cases) {
        FFrame.SetCurrentRow(c.Row);
        EXPECT_EQ(FFrame.Actions(), c.Expected);
    }
}

TEST_F(TUserCompPropertiesTest, MovesStayAmongParametersAndDeleteAsksFirst)
{
    TCaCompParam* a = Grouped("A", "几何属性");
    TCaCompParam* b = Grouped("B", "几何属性");
    auto owned = kvld::MakeObject<TCaBaseItemList>();
    TCaBaseItemList& group = *owned;
    FFrame.SetCurrentRow(a);
    EXPECT_FALSE(FFrame.MoveParam(&group)) << "the row above is a group row";
    EXPECT_FALSE(FFrame.MoveParam(nullptr));
    EXPECT_TRUE(FFrame.MoveParam(b));
    EXPECT_EQ(FList.IndexOf(a), FList.IndexOf(b) + 1);

    FNotifier.FAnswer = false;
    FFrame.DeleteParam();
    EXPECT_EQ(FList.IndexOfCode("A") >= 0, true) << "answered no";
    FNotifier.FAnswer = true;
    FFrame.DeleteParam();
    EXPECT_EQ(FList.IndexOfCode("A"), -1);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"确定要删除该参数？", "确定要删除该参数？"}));
    EXPECT_EQ(FFrame.CurrentParam(), nullptr);
}

} // namespace

TEST_F(TUserCompPropertiesTest, TheNameIsRefusedEmptyOrBorneByAnotherDefinitionOfTheFloor)
{
    AddDefinition("L1", "梁", "框架梁");
    FFrame.LoadComponent(&FTemplate);
    std::vector<std::string> infos;
    FFrame.OnInfo = [&infos](const std::string& Text) { infos.push_back(Text); };
    TCaCompParam* name = Grouped("构件名称", "基本属性", "Q1");
    struct TCase {
        const char* Typed;
        bool Stored;
        const char* Kept;
    };
    for (const TCase& test : {TCase{"  ", false, ""}, TCase{"l1", false, "l1"}, TCase{" Q1 ", true, "Q1"},
                              TCase{"Q9", true, "Q9"}}) {
        std::string value = test.Typed;
        infos.clear();
        EXPECT_EQ(FFrame.BeforeStore(name, "ParamExpr", value), test.Stored) << test.Typed;
        EXPECT_EQ(value, test.Kept) << "trimmed";
        EXPECT_EQ(infos.size(), test.Stored ? 0u : 1u) << test.Typed;
    }
    std::string empty;
    FFrame.BeforeStore(name, "ParamExpr", empty);
    EXPECT_EQ(infos.back(), "构件名称不能为空！");
    std::string taken = "L1";
    FFrame.BeforeStore(name, "ParamExpr", taken);
    EXPECT_EQ(infos.back(), "构件名称不合法！");
}
