/*
 * Checks the rows that the parameter tree shows for a component. The tests put parameters into
 * groups, bind the view with DataBind and compare the flat row list, in which group rows and
 * parameter rows alternate. A change to the owner object, to the view's flags or to the parameters
 * counts only from the next DataBind. Binding can also write to the model, as the slope test
 * shows.
 */
#include "BusiModel/Project/unCaCompParamTreeView.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"

#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A component whose kind the test sets.
class TTestComponent : public TCaComponent {
    KVLD_CLASS(TTestComponent, TCaComponent)

public:
    std::string SubClass, Category;
    // The two getters and the two functions taking an object give the same answer, and the
    // argument is ignored, so a test sets the kind in one place.
    std::string GetCompSubClass() override { return SubClass; }
    std::string GetCompCategory() const override { return Category; }
    std::string CompSubClassOf(TObject*) override { return SubClass; }
    std::string CompCategoryOf(TObject*) const override { return Category; }
};

TCaCompParam* Param(TCaBaseComponent& Component, const char* Code, const char* Group, const char* Expr = "1")
{
    // Holds undo recording off while the parameter is created. AddParam returns an index, which
    // Items turns into the parameter.
    kvld::TUndoSuspendScope suspended;
    TCaCompParamList* params = Component.GetParamList();
    return params->Items(params->AddParam(Code, Code, etEditBox, pitCommon, ptText, Group, false, Expr));
}

// The rows: a group row as "[name]", a parameter as its code.
std::vector<std::string> Rows(TCaCompParamTreeView& View)
{
    std::vector<std::string> rows;
    for (int i = 0; i < View.GetRowCount(); ++i) {
        // Group rows and parameters share one row list, so the dynamic type decides how a row is
        // printed.
        TObject* row = View.GetRowObject(i);
        if (auto* param = dynamic_cast<TCaCompParam*>(row))
            rows.push_back(param->GetCode());
        else
            rows.push_back("[" + kvld::BaseItemOf(row)->GetName() + "]");
    }
    return rows;
}

struct CompParamTreeView : ::testing::Test {
    CompParamTreeView()
    {
        wall = owners.AddNew<TTestComponent>();
        wall->SubClass = "砖墙";
        Param(*wall, "厚度", "几何属性");
        Param(*wall, "材质", "描述");
        Param(*wall, "砖基础宽度", "砖基础信息");
        // Its group is never shown by itself; PRI 1 is what brings this parameter into the common
        // group, while 备注 without it disappears.
        Param(*wall, "名称", "其他")->SetPRI("1");
        Param(*wall, "备注", "其他");
        Param(*wall, "体积", "清单工程量");
        view.SetOwnerObject(wall);
    }

    kvld::test::TPlainList owners;
    TTestComponent* wall;
    // Declared last and so destroyed first, before the list that holds the component it shows.
    TCaCompParamTreeView view;
};

TEST_F(CompParamTreeView, GroupsInTheProgramsOrderAndNothingOfAnUnknownGroup)
{
    ASSERT_EQ(view.DataBind(), 0);
    // Stored groups and shown groups differ in name: 几何属性 appears as 几何信息 and 描述 as 基本信息. The
    // order is that of the view, not the order of adding.
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"[常用属性]", "名称", "[砖基础信息]", "砖基础宽度", "[基本信息]", "材质",
                                                    "[几何信息]", "厚度", "[清单工程量]", "体积"}))
        << "PRI 1 goes to the common group; \"其他\" is never listed";
    view.HideGroupRows = true;
    view.DataBind();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"名称", "砖基础宽度", "材质", "厚度", "体积"}));
    EXPECT_EQ(view.DataBind(), 0) << "binding again files every parameter once";
    EXPECT_EQ(view.GetRowCount(), 5);

    // A plain list is neither a component nor a parameter collection, so binding reports -1.
    view.SetOwnerObject(&owners);
    EXPECT_EQ(view.DataBind(), -1);
}

TEST_F(CompParamTreeView, ASubWallHidesWhatItsKindDoesNotUse)
{
    auto* sub = kvld::NewObject<TTestComponent>();
    sub->SetOwner(wall);
    // The sub-component has wall as its owner, but this pointer is what deletes it.
    std::unique_ptr<TTestComponent> held(sub);
    sub->SubClass = "砖墙";
    Param(*sub, "材质", "其他")->SetPRI("1");
    Param(*sub, "砖基础宽度", "砖基础信息");
    Param(*sub, "厚度", "几何属性");
    Param(*sub, "体积", "清单工程量");
    view.SetOwnerObject(sub);
    view.DataBind();
    // Inside a brick wall a brick sub-wall keeps only its quantities; material, footing width and
    // thickness are all hidden.
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"[清单工程量]", "体积"}));

    sub->SubClass = "框架梁";
    sub->Category = "梁";
    // After the change to a beam, material and footing width return, but thickness and this
    // parameter stay hidden.
    Param(*sub, "起点为顶层暗梁", "常用属性");
    view.DataBind();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"[常用属性]", "材质", "[砖基础信息]", "砖基础宽度", "[清单工程量]", "体积"}));
}

TEST_F(CompParamTreeView, NoSlopeSetsASingleSidedBoardToNone)
{
    TCaCompParam* board = Param(*wall, "支设挡土板", "施工属性", "单面");
    TCaCompParam* slope = Param(*wall, "是否放坡", "施工属性", "放坡");
    Param(*wall, "放坡方式", "施工属性");
    view.DataBind();
    EXPECT_EQ(board->GetParamExpr(), "单面");
    {
        kvld::TUndoSuspendScope suspended;
        slope->SetParamExpr("不放坡");
        // The new expression is calculated before the next bind. The first bind, with 放坡, left 单面
        // alone; this one rewrites it to 不支设.
        slope->Calculate();
    }
    view.DataBind();
    EXPECT_EQ(board->GetParamExpr(), "不支设");
}

TEST_F(CompParamTreeView, CollapsingOnTheNextBindKeepsTheCommonGroupOpenOnce)
{
    // Works for one bind only and resets itself. All groups but the common one close, which leaves
    // five group rows and 名称.
    view.CollapseOnNextBind = true;
    view.DataBind();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"[常用属性]", "名称", "[砖基础信息]", "[基本信息]", "[几何信息]", "[清单工程量]"}));
    EXPECT_FALSE(view.CollapseOnNextBind);
    // Opening this group adds the row 厚度, so six rows become seven and the next bind must keep
    // them.
    view.FindGroup("几何信息")->Expand(false);
    view.DataBind();
    EXPECT_EQ(view.GetRowCount(), 7) << "what the user opened stays open";
}

TEST_F(CompParamTreeView, ACombinedGroupListsOnlyItsCombinedParameters)
{
    TCaCombinParamCollectItem item;
    TCaCompParam* combined = Param(*wall, "截面", "几何属性");
    combined->SetIsCombinParam(true);
    item.Add(combined);
    // An ordinary parameter placed in the collection as well, to show that only the combined one
    // is listed.
    item.Add(wall->GetParamList()->FindParamByCode("厚度"));
    view.SetOwnerObject(&item);
    ASSERT_EQ(view.DataBind(), 0);
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"[几何信息]", "截面"}));
    // Also takes the view off the local collection, which is destroyed before the fixture's view.
    view.SetOwnerObject(wall);
    view.DataBind();
    EXPECT_EQ(view.FindGroup("几何信息")->GetCount(), 1) << "a component lists no combined parameter";
}

} // namespace

KVLD_DEFINE_CLASS_INLINE(TTestComponent, TCaComponent, nullptr, {})
