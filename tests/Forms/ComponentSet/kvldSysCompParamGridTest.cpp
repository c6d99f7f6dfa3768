// The parameter grid of the library component dialog without widgets: which
// cells take the editor with and without the library's lock, the "锁住"
// toggle, the "构件名称" checks and the trench's earthwork coupling.
#include "Forms/ComponentSet/kvldSysCompParamGrid.h"

#include "StoreSets.h"

#include "BusiModel/Components/ComponentTestSupport.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Forms/ComponentSet/kvldSysCompProperties.h"
#include "Platform/Core/kvldNotifier.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<std::string>;

struct TSysCompParamGridTest : ::testing::Test {
    TCaNonUndoableScope FEditing;
    kvld::TRecordingNotifier FNotifier;
    kvld::INotifier* FPrevious = kvld::SetNotifier(&FNotifier);
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    TCaSysComponent& FTrench = *kvld::test::AddStoreSet(*FStore, "沟槽", "建筑工程", "土方", "挖土")->GetFirstComponent();
    kvld::TSysCompProperties FDialog;
    kvld::TSysCompParamGrid FCells{FDialog};

    TSysCompParamGridTest()
    {
        kvld::test::AddStoreSet(*FStore, "基坑", "建筑工程", "土方", "挖土");
        FTrench.SetSpecialCode("挖沟槽土方");
        FCells.SetLibrary(FStore.get());
    }
    ~TSysCompParamGridTest() override { kvld::SetNotifier(FPrevious); }
    void Load(bool Locked)
    {
        ASSERT_TRUE(FDialog.LoadComponent(&FTrench, dynamic_cast<const TCaSimpleCompBusiType*>(FStore->GetKindTree()),
                                          Locked));
    }
    // The default rows bring some shape-bound parameters; others are added.
    TCaCompParam* Bound(const char* Code)
    {
        if (TCaCompParam* present = FTrench.GetParamList()->FindParamByCode(Code)) {
            EXPECT_NE(dynamic_cast<TCaDigitizerParam*>(present), nullptr) << Code;
            return present;
        }
        auto* made = kvld::NewObject<TCaDigitizerParam>();
        made->SetCode(Code);
        made->SetName(Code);
        made->SetOwner(FTrench.GetParamList());
        FTrench.GetParamList()->Add(made);
        return made;
    }
};

TEST_F(TSysCompParamGridTest, WhichCellsTakeTheEditorAndTheLockedLibraryRefusesThemAll)
{
    TCaCompParam* depth = kvld::test::AddParam(FTrench, "挖土深度", "1500", ptNumber);
    TCaCompParam* fixed = kvld::test::AddParam(FTrench, "垫层宽度", "100", ptNumber);
    fixed->SetISLock(true);
    TCaCompParam* colour = Bound("图形颜色");
    colour->SetISLock(false);
    TCaCompParam* outline = Bound("截面形状");
    TObject* group = FTrench.GetParamList();
    Load(false);
    const std::vector<std::string> fields{"Code", "ParamResult", "Units", "ISLock", "ParamExpr", "Notes"};
    struct TCase {
        TObject* Row;
        Texts Editable;
    };
    const TCase cases[] = {
        {depth, {"Units", "ParamExpr", "Notes"}},
        {fixed, {}},
        {colour, {"Units", "ParamExpr", "Notes"}},
        {outline, {}},
        {group, {}},
    };
    for (const TCase& test : cases) {
        Texts editable;
        for (const std::string& field : fields)
            if (FCells.CanEditCell(test.Row, field, true))
                editable.push_back(field);
        EXPECT_EQ(editable, test.Editable) << (test.Row == group ? std::string("group") : dynamic_cast<TCaCompParam*>(test.Row)->GetCode());
    }
    EXPECT_TRUE(FCells.CanEditCell(nullptr, "ParamExpr", true)) << "no row: the column's default";

    Load(true);
    for (TObject* row : {static_cast<TObject*>(depth), static_cast<TObject*>(colour)})
        for (const std::string& field : fields)
            EXPECT_FALSE(FCells.CanEditCell(row, field, true)) << field;
    EXPECT_FALSE(FCells.CanEditCell(depth, "AdjTag", true));
}

TEST_F(TSysCompParamGridTest, TheLockToggleChangesPlainAndOpenShapeParametersOnlyWhileUnlocked)
{
    TCaCompParam* depth = kvld::test::AddParam(FTrench, "挖土深度", "1500", ptNumber);
    TCaCompParam* colour = Bound("图形颜色");
    TCaCompParam* outline = Bound("截面形状");
    Load(false);
    EXPECT_TRUE(FCells.LockClicked(depth));
    EXPECT_TRUE(depth->GetISLock());
    EXPECT_TRUE(FCells.LockClicked(depth));
    EXPECT_FALSE(depth->GetISLock());
    const bool colourLocked = colour->GetISLock();
    EXPECT_TRUE(FCells.LockClicked(colour));
    EXPECT_NE(colour->GetISLock(), colourLocked);
    EXPECT_FALSE(FCells.LockClicked(outline));
    EXPECT_FALSE(outline->GetISLock());
    Load(true);
    EXPECT_FALSE(FCells.LockClicked(depth)) << "a locked library keeps its parameters as they are";
    EXPECT_FALSE(depth->GetISLock());
}

TEST_F(TSysCompParamGridTest, TheNameIsTrimmedAndRefusedEmptyOrTakenByAnotherSet)
{
    TCaCompParam* name = FTrench.GetParamList()->FindParamByCode("构件名称");
    ASSERT_NE(name, nullptr);
    TCaCompParam* depth = kvld::test::AddParam(FTrench, "挖土深度", "1500", ptNumber);
    Load(false);
    struct TCase {
        const char* Typed;
        bool Stored;
        const char* Value;
    };
    for (const TCase& test : {TCase{"  ", false, ""}, TCase{"基坑", false, "基坑"}, TCase{" 沟槽 ", true, "沟槽"},
                              TCase{"新沟槽", true, "新沟槽"}}) {
        std::string value = test.Typed;
        EXPECT_EQ(FCells.BeforeStore(name, "ParamExpr", value), test.Stored) << test.Typed;
        EXPECT_EQ(value, test.Value);
    }
    std::string typed = " 2000 ";
    EXPECT_TRUE(FCells.BeforeStore(depth, "ParamExpr", typed));
    EXPECT_EQ(typed, "2000");
    Texts messages;
    for (const auto& entry : FNotifier.FMessages)
        messages.push_back(entry.FText);
    EXPECT_EQ(messages, (Texts{"构件名称不能为空！", "构件类别名称已经存在！"}));
}

TEST_F(TSysCompParamGridTest, TheTrenchsSlopeAndShoringFollowEachOther)
{
    TCaCompParam* method = kvld::test::AddParam(FTrench, "放坡方式", "由垫层上表面双面放坡");
    TCaCompParam* shoring = kvld::test::AddParam(FTrench, "支设挡土板", "不支设");
    TCaCompParam* scaffold = kvld::test::AddParam(FTrench, "计算脚手架", "否");
    Load(false);
    method->SetParamExpr("由垫层下表面单面放坡");
    FCells.AfterStore(method, "ParamExpr");
    EXPECT_EQ(shoring->GetParamExpr(), "单面");
    shoring->SetParamExpr("不支设");
    FCells.AfterStore(shoring, "ParamExpr");
    EXPECT_EQ(method->GetParamExpr(), "由垫层上表面双面放坡");
    // Its values come from lists only, and "计算脚手架" offers 是 and 否.
    EXPECT_TRUE(FCells.IsCellReadOnly(method, "ParamExpr"));
    EXPECT_TRUE(FCells.IsCellReadOnly(scaffold, "ParamExpr"));
    std::vector<std::string> items;
    ASSERT_TRUE(FCells.PickList(scaffold, "ParamExpr", items));
    EXPECT_EQ(items, (Texts{"是", "否"}));
}

} // namespace
