// "批量设置" without widgets: one parameter added to, refilled in and removed
// from every component of a small store; modify and delete that find nothing
// warn; the name prefills the dialog while "批量修改" is chosen.
#include "Forms/ComponentSet/kvldStoreBatchParams.h"

#include "StoreSets.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "Forms/Properties/kvldSysPropertyDlg.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using kvld::TSysPropertyDlg;
using kvld::test::AddStoreSet;

namespace {

struct TStoreBatchParamsTest : ::testing::Test {
    TStoreBatchParamsTest()
    {
        // The recorder is a member of the fixture, so the previous notifier is kept here and put
        // back in the destructor; otherwise the global pointer would outlive the object it points
        // to.
        FOld = kvld::SetNotifier(&FNotifier);
        FWall = AddStoreSet(*FStore, "墙", "建筑工程", "墙", "砖墙");
        FSlab = AddStoreSet(*FStore, "板", "建筑工程", "板", "现浇板");
        // Batch mode is switched on before Setup, and the first test expects the batch caption
        // without any further call.
        FDialog.BatchMode = true;
        FDialog.Setup(*FScratch, 0);
    }
    ~TStoreBatchParamsTest() override { kvld::SetNotifier(FOld); }

    TCaCompParam* Find(TCaSysComponentSet* Set, const char* Code) const
    {
        // Looks only at the set's first component and gives null when the code is absent, which
        // the tests use to prove a deletion.
        return Set->GetFirstComponent()->GetParamList()->FindParamByCode(Code);
    }
    // Gives an empty text when nothing has been reported, so a missing message fails the
    // comparison instead of reading back() of an empty list.
    std::string LastMessage() const { return FNotifier.FMessages.empty() ? "" : FNotifier.FMessages.back().FText; }

    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FOld = nullptr;
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    // Declared before the dialog that is set up with it, so it is destroyed after the dialog.
    std::unique_ptr<TCaCompParam> FScratch = kvld::MakeObject<TCaCompParam>();
    TSysPropertyDlg FDialog;
    TCaSysComponentSet* FWall = nullptr;
    TCaSysComponentSet* FSlab = nullptr;
};

} // namespace

TEST_F(TStoreBatchParamsTest, AddModifyAndDeleteReachEveryComponent)
{
    EXPECT_EQ(FDialog.Caption, "批量设置属性");
    // The blanks are dropped on adding: the parameter is found below under "防火等级", with no blank
    // on either side.
    FDialog.Name = " 防火等级 ";
    FDialog.Group = "施工属性";
    FDialog.Units = "级";
    FDialog.BatchChoice = TSysPropertyDlg::bcAdd;
    // The result counts the components changed: two sets with one component each give 2.
    EXPECT_EQ(kvld::ApplyBatchParams(*FStore, FDialog), 2);
    for (TCaSysComponentSet* set : {FWall, FSlab}) {
        TCaCompParam* param = Find(set, "防火等级");
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->GetGroup(), "施工属性");
        EXPECT_EQ(param->GetUnits(), "级");
    }
    // A component that has the code already is left as it is.
    EXPECT_EQ(kvld::ApplyBatchParams(*FStore, FDialog), 0);

    FDialog.BatchChoice = TSysPropertyDlg::bcModify;
    // Only the units differ from the first pass, so "等" in the slab shows that modify overwrites a
    // parameter that add would leave alone.
    FDialog.Units = "等";
    EXPECT_EQ(kvld::ApplyBatchParams(*FStore, FDialog), 2);
    EXPECT_EQ(Find(FSlab, "防火等级")->GetUnits(), "等");

    FDialog.BatchChoice = TSysPropertyDlg::bcDelete;
    // Deleting asks first. The answer no gives 0 and keeps the parameter; the same call with yes
    // removes it from both components.
    FNotifier.FAnswer = false;
    EXPECT_EQ(kvld::ApplyBatchParams(*FStore, FDialog), 0);
    EXPECT_EQ(LastMessage(), "确定要批量删除属性：防火等级?");
    EXPECT_NE(Find(FWall, "防火等级"), nullptr);
    FNotifier.FAnswer = true;
    EXPECT_EQ(kvld::ApplyBatchParams(*FStore, FDialog), 2);
    EXPECT_EQ(Find(FWall, "防火等级"), nullptr);
    EXPECT_EQ(Find(FSlab, "防火等级"), nullptr);
}

TEST_F(TStoreBatchParamsTest, ModifyAndDeleteOfAMissingNameWarn)
{
    FDialog.Name = "不存在";
    for (TSysPropertyDlg::TBatchChoice choice : {TSysPropertyDlg::bcModify, TSysPropertyDlg::bcDelete}) {
        // Without this the warning of the modify round could satisfy the check of the delete
        // round.
        FNotifier.FMessages.clear();
        FDialog.BatchChoice = choice;
        EXPECT_EQ(kvld::ApplyBatchParams(*FStore, FDialog), 0);
        EXPECT_EQ(LastMessage(), "属性不存在,请检查输入是否有误!");
        EXPECT_EQ(FNotifier.FMessages.back().FKind, kvld::TMessageKind::Warning);
    }
}

TEST_F(TStoreBatchParamsTest, TheNamePrefillsTheDialogWhileModifyIsChosen)
{
    FDialog.Name = "防火等级";
    FDialog.Group = "施工属性";
    FDialog.Units = "级";
    FDialog.BatchChoice = TSysPropertyDlg::bcAdd;
    // Puts the parameter into the store, so that there are values to prefill from.
    kvld::ApplyBatchParams(*FStore, FDialog);
    // Empties the group and units but keeps the name: the prefill below still finds "防火等级" without
    // it being typed again.
    FDialog.ClearSelections();

    // Not while adding.
    kvld::PrefillBatchParam(*FStore, FDialog);
    EXPECT_EQ(FDialog.Units, "");
    FDialog.BatchChoice = TSysPropertyDlg::bcModify;
    kvld::PrefillBatchParam(*FStore, FDialog);
    EXPECT_EQ(FDialog.Units, "级");
    EXPECT_EQ(FDialog.Group, "施工属性");
    // An unknown name clears the boxes; the values "级" and "施工属性" of the earlier name must not
    // stay behind.
    FDialog.Name = "没有";
    kvld::PrefillBatchParam(*FStore, FDialog);
    EXPECT_EQ(FDialog.Units, "");
    EXPECT_EQ(FDialog.Group, "");
}
