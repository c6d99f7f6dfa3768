// The library's property dialog without widgets: the checks of OK in their
// order, what Setup shows and OK writes, and the batch mode that only collects.
#include "Forms/Properties/kvldSysPropertyDlg.h"

#include "PropEditorScene.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Params/unCaDigitizerParam.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;
using TDlg = kvld::TSysPropertyDlg;

// The member order matters: the scope opens first, and the slab exists before its thickness
// parameter is added.
struct TSysPropertyDlgTest : kvld::test::TPropEditorScene {
    TCaNonUndoableScope FEditing;
    TDlg FDialog;
    TCaComponent* FSlab = AddComponent("B1", "板", "现浇板");
    // The code is a lower-case letter so that "H" can test how the lookup treats letter case.
    TCaCompParam* FThick = Param(*FSlab, "h", "120");

    // A parameter that knows the slab's list as its owner but is not in it. The dialog can look
    // for taken names there, while the caller keeps the parameter itself.
    std::unique_ptr<TCaCompParam> NewParam()
    {
        auto param = kvld::MakeObject<TCaCompParam>();
        param->SetOwner(FSlab->GetParamList());
        return param;
    }
};

TEST_F(TSysPropertyDlgTest, OkRefusesBadNamesInTheOrderOfItsChecks)
{
    // The order shows where two faults meet: a blank name with an empty group is refused for the
    // name, so the group is looked at later. "H" clashes with "h", so taken names are found
    // without regard to letter case.
    struct {
        int Mode;
        const char* Name;
        const char* Group;
        const char* Message;
    } const cases[] = {{0, "a.b", "描述", "属性名不符合规范，请重输！"},
                       {0, "a[1]", "描述", "属性名不符合规范，请重输！"},
                       {0, " ", "", "属性名不能为空！"},
                       {0, "L", "", "分组信息不能为空，请选择分组！"},
                       {0, "H", "描述", "属性名已存在，请重输！"},
                       // Only the letter case changed: the lookup finds the parameter itself.
                       {1, "H", "描述", "属性名已存在，请重输！"},
                       {1, "h", "描述", nullptr},
                       {0, "L", "描述", nullptr}};
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        auto fresh = NewParam();
        // Mode 1 edits the thickness itself; mode 0 works on a fresh parameter, so one case cannot
        // affect the next.
        TCaCompParam& param = c.Mode == 1 ? *FThick : *fresh;
        FDialog.Setup(param, c.Mode);
        FDialog.Name = c.Name;
        FDialog.Group = c.Group;
        EXPECT_EQ(FDialog.Ok(), c.Message == nullptr) << c.Name;
        EXPECT_EQ(Messages(), c.Message ? Texts{c.Message} : Texts{}) << c.Name;
        // Names that do not conform or are taken are cleared from the box. The blank name and the
        // missing group are left out of this check.
        if (c.Message && std::string(c.Message) != "属性名不能为空！" && std::string(c.Message).find("分组") == std::string::npos) {
            EXPECT_TRUE(FDialog.Name.empty()) << "the name box is emptied for " << c.Name;
        }
    }
}

TEST_F(TSysPropertyDlgTest, SetupShowsTheParameterAndOkWritesEveryField)
{
    FThick->SetPRI("3");
    FThick->SetSynType(stGlobal);
    // A text that is not among the dialog's own summary items.
    FThick->SetCollectInfo("自有汇总");
    FThick->SetIsTransitValue(true);
    FThick->SetDispExprType(deNotDisp);
    FThick->SetGroup("几何属性");
    FDialog.Setup(*FThick, 1);
    EXPECT_EQ(FDialog.Caption, "编辑属性");
    EXPECT_EQ(FDialog.Name, "h");
    // The stars belong to a new parameter and are hidden when editing.
    EXPECT_FALSE(FDialog.StarsVisible);
    EXPECT_EQ(FDialog.PRI, "3");
    // The choice is held as an index: stGlobal shows as 2, and 1 is written back as stLocal below.
    EXPECT_EQ(FDialog.SynType, 2);
    EXPECT_EQ(FDialog.Group, "几何属性");
    EXPECT_EQ(FDialog.CollectInfoItems.back(), "自有汇总") << "an unknown summary text joins the items";
    EXPECT_EQ(FDialog.CollectInfo, "自有汇总");
    // In the flags 0 stands for yes and 1 for no, so a transit value of true shows as 0 and
    // deNotDisp shows as 1.
    EXPECT_EQ(FDialog.Flags[TDlg::fTransitValue], 0);
    EXPECT_EQ(FDialog.Flags[TDlg::fDispExpr], 1);

    // The fields are now changed away from what Setup loaded, so a field that OK failed to write
    // would keep its old value and be noticed.
    FDialog.Name = " 板厚 ";
    FDialog.TypeName = "数字";
    FDialog.Group = "施工属性";
    FDialog.EditType = "可编辑选项";
    FDialog.Belong = "钢筋";
    FDialog.Units = "mm";
    FDialog.PRI = "2";
    FDialog.SynType = 1;
    // For this flag 1 is written as rcAutomatic.
    FDialog.Flags[TDlg::fReceiveType] = 1;
    FDialog.Flags[TDlg::fDispExpr] = 0;
    FDialog.Flags[TDlg::fDisplay] = TDlg::kNoChoice;
    ASSERT_TRUE(FDialog.Ok());
    EXPECT_EQ(FThick->GetCode(), "板厚") << "stored trimmed";
    EXPECT_EQ(FThick->GetName(), "板厚");
    EXPECT_EQ(FThick->GetChsParamType(), "数字");
    EXPECT_EQ(FThick->GetGroup(), "施工属性");
    EXPECT_EQ(FThick->GetChsParamEditType(), "可编辑选项");
    EXPECT_EQ(FThick->GetChsParamBelong(), "钢筋");
    EXPECT_EQ(FThick->GetUnits(), "mm");
    EXPECT_EQ(FThick->GetPRI(), "2");
    EXPECT_EQ(FThick->GetSynType(), stLocal);
    EXPECT_EQ(FThick->GetParamReceiveType(), rcAutomatic);
    EXPECT_EQ(FThick->GetDispExprType(), deDisp);
    EXPECT_FALSE(FThick->GetIsDisplay()) << "no choice counts as 否";
}

TEST_F(TSysPropertyDlgTest, AShapeBoundParameterKeepsItsNameTypeAndUnit)
{
    TCaCompParamList& list = *FSlab->GetParamList();
    // The call answers an index into the list. The parameter is tied to the shape's "Color", which
    // is why its name, type and unit are fixed.
    TCaCompParam* colour = list.Items(list.AddShapeBoundParam("图形颜色", "图形颜色", "Color", ptNumber, "图形信息",
                                                              false, "0"));
    // Makes sure the list really created the shape-bound kind before the locks are tested.
    ASSERT_NE(dynamic_cast<TCaDigitizerParam*>(colour), nullptr);
    FDialog.Setup(*colour, 1);
    EXPECT_FALSE(FDialog.NameEnabled);
    EXPECT_FALSE(FDialog.TypeEnabled);
    EXPECT_FALSE(FDialog.UnitsEnabled);
    auto fresh = NewParam();
    // The same dialog is set up again for a new parameter: the locks of the colour must not
    // linger.
    FDialog.Setup(*fresh, 0);
    EXPECT_EQ(FDialog.Caption, "新增属性");
    EXPECT_TRUE(FDialog.StarsVisible);
    EXPECT_TRUE(FDialog.NameEnabled);
}

TEST_F(TSysPropertyDlgTest, BatchModeOnlyCollectsAndMayLeaveTheGroupEmpty)
{
    int nameChanges = 0;
    FDialog.BatchMode = true;
    FDialog.OnNameChange = [&] { ++nameChanges; };
    FDialog.Setup(*FThick, 1);
    // Empties the choices, so a field the user has not touched can be told from one that was
    // chosen.
    FDialog.ClearSelections();
    EXPECT_TRUE(FDialog.Group.empty());
    EXPECT_EQ(FDialog.SynType, TDlg::kNoChoice);
    EXPECT_EQ(FDialog.Flags[TDlg::fDisplay], TDlg::kNoChoice);
    FDialog.Name = "新名";
    // The group is still empty here, which outside the batch mode would be refused.
    EXPECT_TRUE(FDialog.Ok());
    EXPECT_EQ(FThick->GetCode(), "h") << "the caller applies the values";
    EXPECT_TRUE(Messages().empty());

    // Deleting needs no field values, so the controls are disabled and no name change is
    // announced.
    FDialog.SetBatchChoice(TDlg::bcDelete);
    EXPECT_FALSE(FDialog.ControlsEnabled);
    EXPECT_EQ(nameChanges, 0);
    // Going back to modify enables the controls and announces the name once, so the caller can
    // load its values.
    FDialog.SetBatchChoice(TDlg::bcModify);
    EXPECT_TRUE(FDialog.ControlsEnabled);
    EXPECT_EQ(nameChanges, 1) << "the caller loads the property of that name";
    FDialog.NameChanged();
    EXPECT_EQ(nameChanges, 2);
}

} // namespace
