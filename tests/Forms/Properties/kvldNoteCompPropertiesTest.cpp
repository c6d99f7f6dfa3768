// The note parameter frame without widgets: copy and paste of parameters,
// the retaining-board list of a trench by its slope, the groups offered in
// single-component input, and the restore of a cancelled edit.
#include "Forms/Properties/kvldNoteCompProperties.h"

#include "PropEditorScene.h"

#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "Library/Rules/unOption.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TNoteFrameTest : kvld::test::TPropEditorScene {
    TCaNonUndoableScope FEditing;
    kvld::TNoteCompPropertiesFrame FFrame;
    TCaComponent* FNote = nullptr;
    std::vector<std::pair<std::string, Texts>> FSavedOptions;
    std::vector<std::string> FInfos;

    TNoteFrameTest()
    {
        FNote = AddComponent("挖沟槽1", "土方", "挖沟槽土方");
        FNote->SetSpecialCode("挖沟槽土方");
        FFrame.OnInfo = [this](const std::string& Text) { FInfos.push_back(Text); };
    }
    ~TNoteFrameTest() override
    {
        FFrame.ReleaseAll();
        for (const auto& [name, codes] : FSavedOptions) {
            TOption* option = GetGlobalOptionList()->FindOption(name);
            option->Clear();
            for (const std::string& code : codes)
                option->AddItem(code, code);
        }
    }
    // The program's option Name holds Codes for this test.
    void SetOption(const char* Name, const Texts& Codes)
    {
        TOption* option = GetGlobalOptionList()->FindOption(Name);
        if (!option)
            option = GetGlobalOptionList()->AddOption(Name);
        Texts saved;
        for (int i = 0; i < option->Count(); ++i)
            saved.push_back(option->GetItem(i)->GetCode());
        FSavedOptions.emplace_back(Name, saved);
        option->Clear();
        for (const std::string& code : Codes)
            option->AddItem(code, code);
    }
    TCaCompParam* Quantity(std::string_view Code, std::string_view Expr, std::string_view Group = "清单工程量")
    {
        TCaCompParam* param = kvld::test::AddParam(*FNote, Code, Expr, ptText, Group);
        param->SetIsChecked(true);
        return param;
    }
    int RowOf(TCaCompParam* Param) { return FFrame.View().IndexOfRowObject(Param); }
    Texts ListCodes()
    {
        Texts codes;
        TCaCompParamList& list = *FNote->GetParamList();
        for (int i = 0; i < list.Count(); ++i)
            codes.push_back(list.Items(i)->GetCode());
        return codes;
    }
};

TEST_F(TNoteFrameTest, PastingTwoExistingCodesInsertsUniqueCopiesAfterTheCurrentParameter)
{
    TCaCompParam* depth = Quantity("挖土深度", "1.5");
    TCaCompParam* width = Quantity("基槽宽", "0.8");
    Quantity("基槽长", "20");
    ASSERT_TRUE(FFrame.BindComponent(FNote, false, 0, true));
    // Both rows selected and copied, then pasted onto the first.
    FFrame.Provider().SetRowSelected(RowOf(depth), true);
    FFrame.Provider().SetRowSelected(RowOf(width), true);
    FFrame.SetCurrentRow(RowOf(depth));
    ASSERT_TRUE(FFrame.Actions().Copy);
    FFrame.CopyParams();
    EXPECT_TRUE(FInfos.empty());
    FFrame.SetCurrentRow(RowOf(depth));
    const int before = FFrame.CurrentRow();
    ASSERT_TRUE(FFrame.Actions().Paste);

    EXPECT_EQ(FFrame.PasteParams(), 2);

    const Texts codes = ListCodes();
    ASSERT_EQ(codes.size(), 5u);
    EXPECT_EQ(codes[0], "挖土深度");
    EXPECT_NE(codes[1], "挖土深度");
    EXPECT_NE(codes[2], "基槽宽");
    EXPECT_EQ(codes[3], "基槽宽");
    EXPECT_EQ(codes[4], "基槽长");
    TCaCompParamList& list = *FNote->GetParamList();
    EXPECT_EQ(list.Items(1)->GetParamExpr(), "1.5");
    EXPECT_EQ(list.Items(2)->GetParamExpr(), "0.8");
    EXPECT_EQ(list.Items(1)->GetName(), codes[1]);
    EXPECT_EQ(list.Items(1)->GetSource(), sCustom);
    EXPECT_EQ(FFrame.CurrentRow(), before + 2);
    for (int row = 0; row < FFrame.Provider().GetRowCount(); ++row)
        EXPECT_FALSE(FFrame.Provider().GetRowSelected(row)) << row;
}

TEST_F(TNoteFrameTest, CopyRefusesTheNameAndAsksForAParameterWithoutOne)
{
    TCaCompParam* name = Quantity("构件名称", "挖沟槽1", "常用属性");
    Quantity("基槽长", "20");
    ASSERT_TRUE(FFrame.BindComponent(FNote, false, 0, true));
    FFrame.SetCurrentRow(RowOf(name));
    EXPECT_FALSE(FFrame.Actions().Copy);
    FFrame.CopyParams();
    FFrame.SetCurrentRow(0); // the group row
    FFrame.CopyParams();
    EXPECT_EQ(FInfos, (Texts{"构件名称 属性不允许复制！", "请选择要复制的构件参数！"}));
    EXPECT_FALSE(FFrame.Actions().Paste);
}

TEST_F(TNoteFrameTest, ATrenchOffersRetainingBoardsByItsSlope)
{
    SetOption("支设挡土板列表", {"不支设", "单面", "双面", "支设"});
    TCaCompParam* slope = Quantity("是否放坡", "不放坡", "常用属性");
    TCaCompParam* boards = Quantity("支设挡土板", "不支设", "常用属性");
    ASSERT_TRUE(FFrame.BindComponent(FNote, false, 0, true));
    const struct {
        const char* Slope;
        Texts Offered;
    } cases[] = {{"不放坡", {"不支设", "双面"}}, {"放坡", {"不支设", "单面"}}, {"", {"不支设", "单面", "双面"}}};
    for (const auto& c : cases) {
        slope->SetParamExpr(c.Slope);
        Texts items;
        ASSERT_TRUE(FFrame.PickList(RowOf(boards), "ParamExpr", items));
        EXPECT_EQ(items, c.Offered) << c.Slope;
    }
}

TEST_F(TNoteFrameTest, ChoosingOneSidedBoardsSetsTheSlopeKind)
{
    Quantity("放坡方式", "由垫层上表面双面放坡", "常用属性");
    TCaCompParam* boards = Quantity("支设挡土板", "不支设", "常用属性");
    ASSERT_TRUE(FFrame.BindComponent(FNote, false, 0, true));
    boards->SetParamExpr("单面");
    FFrame.AfterStore(RowOf(boards), "ParamExpr", kvld::TVariant(std::string("单面")));
    EXPECT_EQ(FNote->GetParamList()->GetParamExprByCode("放坡方式"), "由垫层下表面单面放坡");
}

TEST_F(TNoteFrameTest, SingleInputModeListsAndOffersOnlyTheQuantityGroups)
{
    TCaCompParam* basic = Quantity("基本", "1", "基本信息");
    TCaCompParam* bill = Quantity("清单量", "2", "清单工程量");
    Quantity("定额量", "3", "定额工程量");
    FFrame.SingleInputMode = true;
    ASSERT_TRUE(FFrame.BindComponent(FNote, false, 0, true));
    EXPECT_LT(RowOf(basic), 0);
    ASSERT_GE(RowOf(bill), 0);
    bool quantityOnly = false;
    FFrame.OnPropertyDialog = [&](TCaCompParam&, int Mode, bool QuantityGroupsOnly) {
        EXPECT_EQ(Mode, 0);
        quantityOnly = QuantityGroupsOnly;
        return false;
    };
    FFrame.SetCurrentRow(RowOf(bill));
    FFrame.NewParam(false);
    EXPECT_TRUE(quantityOnly);
    EXPECT_EQ(ListCodes().size(), 3u); // cancelled: nothing added
}

TEST_F(TNoteFrameTest, RestoreGivesBackTheNameAndParametersOnce)
{
    TCaCompParam* depth = Quantity("挖土深度", "1.5");
    ASSERT_TRUE(FFrame.BindComponent(FNote, true, 0, true));
    FNote->ChangeName("改名");
    depth->SetParamExpr("3");
    FFrame.RestoreComponent();
    EXPECT_EQ(FNote->GetName(), "挖沟槽1");
    EXPECT_EQ(FNote->GetParamList()->GetParamExprByCode("挖土深度"), "1.5");
    EXPECT_FALSE(FFrame.HasMemento());
    FNote->ChangeName("再改");
    FFrame.RestoreComponent();
    EXPECT_EQ(FNote->GetName(), "再改");
}

} // namespace

// ---- The template variant --------------------------------------------------------------

#include "BusiModel/ComponentSets/ComponentSetsTestSupport.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "Forms/Properties/kvldNoteCompPropShow.h"

namespace {

struct TNoteTemplateTest : kvld::test::TPropEditorScene {
    TCaNonUndoableScope FEditing;
    kvld::TNoteCompPropertiesFrame FFrame{kvld::kNoteTemplateVariant};
    TCaComponentSet* FDefinition = nullptr;
    TCaTemplateComponent* FTemplate = nullptr;
    std::vector<std::string> FInfos;

    TNoteTemplateTest()
    {
        FDefinition = Define("便签构件");
        FTemplate = FDefinition->GetTemplate(0);
        FFrame.OnInfo = [this](const std::string& Text) { FInfos.push_back(Text); };
    }
    ~TNoteTemplateTest() override { FFrame.ReleaseAll(); }
    TCaComponentSet* Define(const char* Name)
    {
        TCaComponentSetList* sets = FProject.GetComponentSetList();
        auto definition = kvld::MakeObject<TCaComponentSet>();
        definition->SetOwner(sets);
        definition->NewID();
        definition->SetName(Name);
        definition->SetCompCategory("便签构件");
        definition->SetCompSubClass("便签构件");
        definition->AddTemplate(kvld::test::NewTemplate(Name));
        sets->Add(definition.get());
        return definition.release();
    }
    // A common parameter, not an input one.
    TCaCompParam* Param(std::string_view Code, std::string_view Expr)
    {
        kvld::TUndoSuspendScope suspended;
        TCaCompParamList* list = FTemplate->GetParamList();
        TCaCompParam* param = list->Items(list->AddParam(Code, Code, etEditBox, pitCommon, ptText, "清单工程量", false, Expr));
        param->SetIsChecked(true);
        return param;
    }
};

TEST_F(TNoteTemplateTest, DeleteIsOpenForALibraryParameterButNotForTheNameAndTheNameHasNoList)
{
    TCaCompParam* library = Param("挖土深度", "1.5");
    library->SetSource(sSystem);
    TCaCompParam* name = Param("构件名称", "便签构件");
    ASSERT_TRUE(FFrame.BindTemplate(FTemplate, false, 1, true));
    FFrame.SetCurrentRow(FFrame.View().IndexOfRowObject(library));
    EXPECT_TRUE(FFrame.Actions().Delete);
    library->SetISLock(true);
    EXPECT_FALSE(FFrame.Actions().Delete);
    FFrame.SetCurrentRow(FFrame.View().IndexOfRowObject(name));
    EXPECT_FALSE(FFrame.Actions().Delete);
    EXPECT_EQ(FFrame.ButtonStyle(FFrame.CurrentRow(), "ParamExpr", tgbsNone), tgbsNone);
}

TEST_F(TNoteTemplateTest, TheNameIsRefusedWhenEmptyOrTakenOnTheFloor)
{
    Define("便签2");
    ASSERT_TRUE(FFrame.BindTemplate(FTemplate, false, 1, true));
    EXPECT_FALSE(FFrame.CheckTemplateName("  "));
    EXPECT_FALSE(FFrame.CheckTemplateName("便签2"));
    EXPECT_TRUE(FFrame.CheckTemplateName("便签3"));
    EXPECT_EQ(FInfos, (Texts{"构件名称不能为空！", "该楼层已存在“便签2”，请重输！"}));
}

TEST_F(TNoteTemplateTest, OkRemovesADefinitionMadeMeanwhileOnlyWithoutInstancesAndCancelRestores)
{
    Param("挖土深度", "1.5");
    kvld::TNoteCompPropShow dialog(FFrame);
    ASSERT_TRUE(dialog.LoadTemplate(FTemplate, &FProject, 1));
    Define("新的");
    FTemplate->ChangeName("改名");
    FTemplate->GetParamList()->SetParamExprByCode("挖土深度", "3");
    dialog.CancelChanges();
    EXPECT_EQ(FTemplate->GetName(), "便签构件");
    EXPECT_EQ(FTemplate->GetParamList()->GetParamExprByCode("挖土深度"), "1.5");
    ASSERT_TRUE(dialog.Apply({}, nullptr));
    EXPECT_EQ(FProject.GetComponentSetList()->FindByNameAndFloorName("新的", ""), nullptr);
    EXPECT_EQ(FProject.GetComponentSetList()->GetCount(), 1);
}

} // namespace
