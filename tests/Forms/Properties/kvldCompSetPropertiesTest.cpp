// The new-definition frames without the wizard and the quick-add form: the
// input view's rows, the section-shape frame's checks, its column stretch and
// its shape buttons, and the quick-add editor's load and push.
#include "Forms/Properties/kvldCompSetProperties.h"

#include "ScriptedPropDialogs.h"
#include "TemplateScene.h"

#include "BusiModel/ComponentSets/unCaTemplateParamList.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "Forms/Properties/kvldCompSetAddPropEdit.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Forms/Properties/unCaCompSysInputView.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using kvld::test::AddParam;
using kvld::TUndoSuspendScope;

using kvld::test::TTemplateScene;
using unCaCompSysInputView::TCaBasePageViewItem;

// Supplies a definition, its current template, a parameter tree and a view. A test adds parameters
// to the template, builds the tree from it, gives the tree to the view and then binds. Parameters
// added after Build are not in that tree.
struct TInputViewTest : TTemplateScene {
    // Has to come before FTemplate, whose initializer reads the current template from it.
    TCaComponentSet* FSet = AddDefinition("JC1", "土(石)方工程", "挖沟槽土方");
    TCaTemplateComponent& FTemplate = *FSet->GetCurrentTemplate();
    std::unique_ptr<TCaTemplateParamList> FTree = kvld::MakeObject<TCaTemplateParamList>();
    TCaCompSysInputView FView;

    // The rows are dropped while the tree, the template and the view still exist; the members
    // themselves are destroyed only after this body.
    ~TInputViewTest() override { FView.ClearRows(); }
    TCaBasePageViewItem* Row(int Index) { return dynamic_cast<TCaBasePageViewItem*>(FView.GetRowObject(Index)); }
    TCaTemplateComponent* AddSub(TCaTemplateComponent& Owner, std::string_view Name)
    {
        TUndoSuspendScope suspended;
        TCaTemplateComponent* sub = kvld::test::NewTemplate(Name);
        sub->SetOwner(&Owner);
        Owner.AddSubTemplate(sub);
        return sub;
    }
};

TEST_F(TInputViewTest, ChildListsShowTheirNameRowsAtLevelOneAndTheirParametersAtTwo)
{
    // The units become part of the row's code: the parameter is stored as "墙体厚度" but its row reads
    // "墙体厚度(mm)".
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "墙体厚度", "240")->SetUnits("mm");
    AddParam(static_cast<TCaBaseComponent&>(*AddSub(FTemplate, "左")), "长度", "1");
    AddParam(static_cast<TCaBaseComponent&>(*AddSub(FTemplate, "右")), "宽度", "2");
    FTree->Build(&FTemplate);
    FView.SetOwnerObject(FTree.get());
    ASSERT_EQ(FView.DataBind(), 0);
    // A template's name row stands one level above its parameters. The main template gives 0 and
    // 1, and each child list starts at 1 and puts its parameters at 2, in the order the children
    // were added.
    const std::array<std::pair<const char*, int>, 6> expected{
        {{"构件名称", 0}, {"墙体厚度(mm)", 1}, {"构件名称", 1}, {"长度", 2}, {"构件名称", 1}, {"宽度", 2}}};
    ASSERT_EQ(FView.GetRowCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Row(i)->GetCode(), expected[i].first) << i;
        EXPECT_EQ(Row(i)->GetLevel(), expected[i].second) << i;
    }
    // A row reads its value once; later it keeps what it read.
    EXPECT_EQ(Row(1)->GetParamExpr(), "240");
    FTree->FindParam("墙体厚度")->SetParamExpr("370");
    EXPECT_EQ(Row(1)->GetParamExpr(), "240");
    Row(1)->SetParamExpr("490");
    EXPECT_EQ(FTree->FindParam("墙体厚度")->GetParamExpr(), "490") << "written through";
}

TEST_F(TInputViewTest, NoSlopeNoSlopeMethodRow)
{
    FTemplate.SetSpecialCode("挖沟槽土方");
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "是否放坡", "不放坡");
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "放坡方式", "由垫层下表面单面放坡");
    FTree->Build(&FTemplate);
    FView.SetOwnerObject(FTree.get());
    FView.DataBind();
    for (int i = 0; i < FView.GetRowCount(); ++i)
        EXPECT_NE(Row(i)->GetCode(), "放坡方式");
    // The template has two parameters and a name row, which would make three rows. Two remain, so
    // "放坡方式" is the only one left out.
    EXPECT_EQ(FView.GetRowCount(), 2);
}

// The kind is passed to the filter as an argument, while the slope is read from the template's
// parameters. "不支设" survives in every case, and a kind without a rule of its own keeps all four
// choices.
TEST_F(TInputViewTest, ShoringChoicesFollowTheSlopeOfTheKind)
{
    TCaCompParam* slope = AddParam(static_cast<TCaBaseComponent&>(FTemplate), "是否放坡", "放坡");
    using Texts = std::vector<std::string>;
    const Texts all{"不支设", "单面", "双面", "支设"};
    struct {
        const char* Special;
        const char* Slope;
        Texts Expected;
    } const cases[] = {
        {"挖沟槽土方", "放坡", {"不支设", "单面"}},
        {"挖沟槽土方", "不放坡", {"不支设", "双面"}},
        {"大开挖土方(长方形台体)", "放坡", {"不支设"}},
        {"大开挖土方(长方形台体)", "不放坡", {"不支设", "支设"}},
        {"挖基础土方", "放坡", all},
    };
    for (const auto& c : cases) {
        slope->SetParamExpr(c.Slope);
        // The new slope text is calculated before the filter runs, so the filter meets a parameter
        // list that matches the case.
        FTemplate.Calculate();
        // The filter removes entries from the vector it is given, so each case starts from a fresh
        // copy of the full list.
        Texts items = all;
        kvld::FilterShoring(items, c.Special, FTemplate.GetParamList());
        EXPECT_EQ(items, c.Expected) << c.Special << " " << c.Slope;
    }
}

// ---- The section-shape frame --------------------------------------------------------

struct TCompSetPropertiesTest : TInputViewTest {
    kvld::TCompSetPropertiesFrame FFrame;

    // Finds a row by its displayed code and returns -1 if there is none. The displayed code
    // includes units, so a parameter with units is not found by its bare name; the parameters
    // added in these tests have none.
    int RowOf(std::string_view Code)
    {
        for (int i = 0; i < FFrame.InputView().GetRowCount(); ++i)
            if (auto* row = dynamic_cast<TCaBasePageViewItem*>(FFrame.InputView().GetRowObject(i)); row && row->GetCode() == Code)
                return i;
        return -1;
    }
};

TEST_F(TCompSetPropertiesTest, AFrame600WideGivesTheLastColumn433)
{
    // The two fixed columns take 142. From 600 that leaves 458, and the expected 433 is 25 less.
    // At 250 the same sum gives 83, which is raised to 120. At 160 it gives -7, so the width
    // passed as the last argument, 283, is returned.
    const std::array<int, 2> widths{30, 112};
    EXPECT_EQ(kvld::TCompSetPropertiesFrame::LastColumnWidth(600, widths, 283), 433);
    EXPECT_EQ(kvld::TCompSetPropertiesFrame::LastColumnWidth(250, widths, 283), 120) << "never under 120";
    EXPECT_EQ(kvld::TCompSetPropertiesFrame::LastColumnWidth(160, widths, 283), 283) << "no room: as it was";
}

TEST_F(TCompSetPropertiesTest, WallThicknessMustBeANumberAboveZeroAndGradesGetNoRow)
{
    // Only the wall thickness gets a number. The other four share the value "x", so whether one of
    // them gets a row depends on its code and not on its value.
    for (const char* code : {"墙体厚度", "砼强度等级", "砖强度等级", "砂浆强度等级", "土壤类别"})
        AddParam(static_cast<TCaBaseComponent&>(FTemplate), code, code == std::string("墙体厚度") ? "240" : "x");
    FFrame.SetReadOnly(false);
    ASSERT_TRUE(FFrame.SetComponentSet(FSet));
    FFrame.RebuildView();
    EXPECT_EQ(FFrame.GetTemplateName(), "JC1");
    for (const char* code : {"砼强度等级", "砖强度等级", "砂浆强度等级"})
        EXPECT_EQ(RowOf(code), -1) << code;
    // This row shows that the view was built and drops only the three grades, not every parameter
    // with text in it.
    EXPECT_GE(RowOf("土壤类别"), 0);
    const int row = RowOf("墙体厚度");
    ASSERT_GE(row, 0);
    // The order matters: the first three inputs are expected to leave 240 in place, so the
    // accepted 370 must come last. A blank input differs from a bad number in that it returns
    // success, yet it shows a message and stores nothing.
    struct {
        const char* Typed;
        int Result;
        std::vector<std::string> Messages;
        const char* Stored;
    } const cases[] = {
        {"0", -1, {"属性值需为大于0的数字!"}, "240"},
        {"abc", -1, {"属性值需为大于0的数字!"}, "240"},
        {" ", 0, {"属性值不能为空！"}, "240"},
        {"370", 0, {}, "370"},
    };
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        // Any result other than 0 is folded to -1, so the case tells success from refusal and does
        // not fix the exact code.
        EXPECT_EQ(FFrame.ExprProvider().SetEditText(row, "ParamExpr", c.Typed) == 0 ? 0 : -1, c.Result) << c.Typed;
        EXPECT_EQ(Messages(), c.Messages) << c.Typed;
        EXPECT_EQ(FFrame.TemplateParamList()->FindParam("墙体厚度")->GetParamExpr(), c.Stored) << c.Typed;
    }
    EXPECT_EQ(FTemplate.GetParamList()->FindParamByCode("墙体厚度")->GetParamExpr(), "240") << "only the tree changes";
}

TEST_F(TCompSetPropertiesTest, TheEllipsisDialogsStartOnTheParameterAndACancelChangesNothing)
{
    for (const char* code : {"肢数", "其它箍筋", "墙体厚度"})
        AddParam(static_cast<TCaBaseComponent&>(FTemplate), code, code == std::string("肢数") ? "2*2" : "");
    // The category is set because the hoop type dialog receives it: "土方" appears in the recorded
    // call together with the subclass.
    FTemplate.SetCompCategory("土方");
    kvld::test::TScriptedPropDialogs dialogs;
    FFrame.SetDialogs(&dialogs);
    FFrame.SetReadOnly(false);
    FFrame.SetComponentSet(FSet);
    FFrame.RebuildView();
    // Joins three things in one string: whether a choice was made, the editor's text afterwards
    // and the expression in the template. A cancel on "肢数" thus reads "none typed 2*2".
    const auto click = [&](const char* Code, const char* FieldName) {
        std::string value = "typed";
        const bool chosen = FFrame.ExprEllipsis(RowOf(Code), FieldName, value);
        return std::string(chosen ? "chosen " : "none ") + value + " " +
               FTemplate.GetParamList()->FindParamByCode(Code)->GetParamExpr();
    };
    // Cancelled: the parameter and the editor's text stay.
    EXPECT_EQ(click("肢数", "ParamExpr"), "none typed 2*2");
    EXPECT_EQ(click("其它箍筋", "ParamExpr"), "none typed ");
    EXPECT_EQ(dialogs.FCalls, (std::vector<std::string>{"选择箍筋 2*2 1 1",
                                                        "其他箍筋类型设置 土方 " + FTemplate.GetCompSubClass()}));
    // The two calls made so far are removed, so the empty list below speaks only for the next two
    // clicks.
    dialogs.FCalls.clear();
    EXPECT_EQ(click("墙体厚度", "ParamExpr"), "none typed ");
    EXPECT_EQ(click("肢数", "Code"), "none typed 2*2");
    EXPECT_TRUE(dialogs.FCalls.empty()) << "no dialog behind other cells";
    // From here the scripted dialogs return a choice instead of a cancel. The chosen text then
    // reaches both the editor's value and the template's own parameter.
    dialogs.FHoopLimbs = kvld::THoopLimbsChoice{"4*2", "", 1, 1};
    dialogs.FHoopType = kvld::THoopTypeChoice{"8002,8003"};
    EXPECT_EQ(click("肢数", "ParamExpr"), "chosen 4*2 4*2");
    EXPECT_EQ(click("其它箍筋", "ParamExpr"), "chosen 8002,8003 8002,8003");
    // The frame belongs to the fixture and outlives the local dialogs object, so it must not keep
    // the pointer past this test.
    FFrame.SetDialogs(nullptr);
}

TEST_F(TCompSetPropertiesTest, ALibraryShapeParameterIsNotDeletedACustomOneIs)
{
    {
        TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaListParameterizeShape>());
    }
    // The definition already has a shape, but the frame knows it only after SetComponentSet.
    TCaListParameterizeShape* shape = FFrame.GetShape();
    EXPECT_EQ(shape, nullptr) << "not bound yet";
    FFrame.SetReadOnly(false);
    FFrame.SetComponentSet(FSet);
    shape = FFrame.GetShape();
    ASSERT_NE(shape, nullptr);
    {
        TUndoSuspendScope suspended;
        auto library = kvld::MakeObject<TCaParameterizeShapeParam>();
        // The parameter gets its owner before it is added, and release() then passes the raw
        // pointer to the list. It goes in without the frame's AddParam, and that is the kind
        // DeleteParam refuses to remove.
        library->SetOwner(shape->GetShapeParamList());
        shape->GetShapeParamList()->Add(library.release());
    }
    // The definition is set again because the list has grown behind the frame's back, and row 0 is
    // selected next.
    FFrame.SetComponentSet(FSet);
    FFrame.SelectParamRow(0);
    FFrame.DeleteParam(false);
    EXPECT_EQ(Messages(), std::vector<std::string>{"不能删除系统级参数"});
    EXPECT_EQ(shape->GetShapeParamList()->GetCount(), 1);
    // The flag chooses the list: false for the shape's parameters, true for its results. The new
    // parameter is appended, which is why row 1 is selected before the delete.
    FFrame.AddParam(false);
    ASSERT_EQ(shape->GetShapeParamList()->GetCount(), 2);
    FFrame.SelectParamRow(1);
    FFrame.DeleteParam(false);
    EXPECT_EQ(shape->GetShapeParamList()->GetCount(), 1) << "the custom one after Yes";
    EXPECT_EQ(FNotifier.FMessages.back().FText, "确定要删除该参数？");
    // A result started on the empty result grid is the user's own: it goes again.
    TCaParameterizeShapeParamList& results = *shape->GetShapeResultList();
    // The count is also the index of the empty row after the last result. Asking to edit that row
    // appends a result; asking again finds a row there and adds none, so the count rises by one
    // only.
    const int before = results.GetCount();
    EXPECT_TRUE(FFrame.ResultCanEdit(before, "Code"));
    ASSERT_EQ(results.GetCount(), before + 1);
    FFrame.ResultCanEdit(before, "Code");
    EXPECT_EQ(results.GetCount(), before + 1) << "appended once";
    FFrame.SelectResultRow(before);
    FFrame.DeleteParam(true);
    EXPECT_EQ(results.GetCount(), before);
}

TEST_F(TCompSetPropertiesTest, TheSectionSizeAskedForWhilePaintingIsWrittenAfterThePaint)
{
    TUndoSuspendScope suspended;
    kvld::test::TShapeClassScope shapes;
    FSet->SetParameterizeShape(kvld::MakeObject<TTestRectShape>());
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "截面形式", "矩形");
    AddParam(static_cast<TCaBaseComponent&>(FTemplate), "截面尺寸", "");
    FFrame.SetComponentSet(FSet);
    FFrame.RebuildView();
    std::vector<std::function<void()>> queued;
    // The hook keeps the write instead of running it, so the test can look at the parameter
    // between the paint and the write.
    FFrame.OnQueueWrite = [&](std::function<void()> Write) { queued.push_back(std::move(Write)); };
    std::string text;
    ASSERT_TRUE(FFrame.ExprText(RowOf("截面尺寸"), "ParamExpr", text));
    EXPECT_EQ(FTemplate.GetParamList()->FindParamByCode("截面尺寸")->GetParamExpr(), "") << "nothing while painting";
    ASSERT_EQ(queued.size(), 1u);
    // Running the queued write by hand stands for the moment after the paint. It fills the
    // template's parameter and the one in the frame's tree, so the two do not drift apart.
    queued.front()();
    EXPECT_EQ(FTemplate.GetParamList()->FindParamByCode("截面尺寸")->GetParamExpr(), "500*600");
    EXPECT_EQ(FFrame.TemplateParamList()->FindParam("截面尺寸")->GetParamExpr(), "500*600");
}

// ---- The quick-add editor -------------------------------------------------------------

struct TObserverCount : TObject, ICaProjectObserver {
    int FUpdates = 0;
    void ProjectChanged(TCaProject*) override { ++FUpdates; }
};

TEST_F(TInputViewTest, QuickAddTakesTheProjectsGradeForUntouchedGradesAndRecalculatesTwice)
{
    SetPillarGrades("C40", "M7.5");
    FSet->SetCompCategory("柱");
    FSet->SetCompSubClass("砖柱");
    TCaCompParam* untouched = AddParam(static_cast<TCaBaseComponent&>(FTemplate), "砼强度等级", "C99");
    TCaCompParam* changed = AddParam(static_cast<TCaBaseComponent&>(FTemplate), "砂浆强度等级", "M99");
    // This mark alone separates the two grades. The unmarked C99 is replaced by the project's C40,
    // while the marked M99 stays although the project has M7.5.
    changed->SetIsCompParamChanged(true);
    ASSERT_NE(FTemplate.GetFloor(), nullptr);
    kvld::TCompSetAddPropEdit editor;
    // A null definition is refused with false, and the same editor can still load a real one
    // afterwards.
    EXPECT_FALSE(editor.LoadSet(nullptr));
    ASSERT_TRUE(editor.LoadSet(FSet));
    EXPECT_EQ(untouched->GetParamExpr(), "C40");
    EXPECT_EQ(changed->GetParamExpr(), "M99");
    int recalculated = 0;
    editor.Recalculate = [&](TCaProject& Project) {
        EXPECT_EQ(&Project, &FProject);
        ++recalculated;
    };
    // The observer is added after loading, so its count covers ApplyChanges alone. It lives on the
    // stack and must be removed before it goes out of scope.
    TObserverCount observer;
    FProject.AddObserver(&observer);
    editor.ApplyChanges(false, {});
    FProject.RemoveObserver(&observer);
    // Two recalculations still end in a single notice to the project's observers.
    EXPECT_EQ(recalculated, 2) << "no placed components, still twice";
    EXPECT_EQ(observer.FUpdates, 1);
}

// The tick of "强制覆盖修改" at the last store stays with the definition for
// the next section shape; the grid's last limbs text reaches every template.
TEST_F(TInputViewTest, QuickAddKeepsTheOverwriteTickAndGivesTheLastLimbsToEveryTemplate)
{
    TUndoSuspendScope suspended;
    TCaTemplateComponent* sub = AddSub(FTemplate, "左");
    FTemplate.SetSteelLimbs("0201");
    sub->SetSteelLimbs("0201");
    kvld::TCompSetAddPropEdit editor;
    ASSERT_TRUE(editor.LoadSet(FSet));
    // An empty function takes the place of the recalculation, which plays no part in what is
    // checked here.
    editor.Recalculate = [](TCaProject&) {};
    editor.ApplyChanges(true, "");
    EXPECT_TRUE(FSet->GetResetInstancesOnShapeChange());
    EXPECT_EQ(FTemplate.GetSteelLimbs(), "0201") << "an empty text changes no template";
    EXPECT_EQ(sub->GetSteelLimbs(), "0201");
    // The second store shows that the tick follows the last call and is not kept once set. The
    // text "0402" reaches the main template and the child alike.
    editor.ApplyChanges(false, "0402");
    EXPECT_FALSE(FSet->GetResetInstancesOnShapeChange());
    EXPECT_EQ(FTemplate.GetSteelLimbs(), "0402");
    EXPECT_EQ(sub->GetSteelLimbs(), "0402");
}

} // namespace
