#include "Forms/Properties/kvldPropEditor.h"

#include "PropEditorScene.h"
#include "ScriptedPropDialogs.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Library/Rules/unOption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct PropEditorCells : kvld::test::TPropEditorScene {
    kvld::TPropEditorFrame FFrame;
    kvld::test::TScriptedPropDialogs FDialogs;

    PropEditorCells()
    {
        FFrame.SetReadOnly(false);
        FFrame.SetDialogs(&FDialogs);
    }
    ~PropEditorCells() override
    {
        // The program's options come back as they were.
        for (const auto& [name, items] : FSavedOptions) {
            TOption* option = GetGlobalOptionList()->FindOption(name);
            option->Clear();
            for (const auto& [code, caption] : items)
                option->AddItem(code, caption);
        }
        if (FUndoRecorded) {
            TCaUndoRedoManager::GetInstance().ClearAll();
            TCaUndoRedoManager::GetInstance().SetSuspended(true);
        }
    }

    // The option Name of the program's list holds the codes for this test.
    void SetOption(const char* Name, const Texts& Codes)
    {
        TOption* option = GetGlobalOptionList()->FindOption(Name);
        if (!option)
            option = GetGlobalOptionList()->AddOption(Name);
        auto& saved = FSavedOptions.emplace_back(Name, std::vector<std::pair<std::string, std::string>>{});
        for (int i = 0; i < option->Count(); ++i)
            saved.second.emplace_back(option->GetItem(i)->GetCode(), option->GetItem(i)->GetCaption());
        option->Clear();
        for (const std::string& code : Codes)
            option->AddItem(code, code);
    }
    int RowOf(std::string_view Code)
    {
        for (int i = 0; i < FFrame.Provider().GetRowCount(); ++i) {
            std::string text;
            FFrame.Provider().GetText(i, "Code", text);
            if (text == Code)
                return i;
        }
        ADD_FAILURE() << "no row " << Code;
        return -1;
    }
    TThunderButtonStyle Style(std::string_view Code)
    {
        TThunderButtonStyle style = tgbsAuto;
        FFrame.thgParamListGetCellButtonStyle(RowOf(Code), "ParamExpr", style);
        return style;
    }
    // The list a drop-down of Code offers; "untouched" when it is left as it came.
    Texts PickList(std::string_view Code)
    {
        Texts list{"untouched"};
        FFrame.thgParamListPickListGetOption(RowOf(Code), "ParamExpr", list);
        return list;
    }
    std::string Click(std::string_view Code, std::string Value = "typed")
    {
        FFrame.thgParamListEditButtonClick(RowOf(Code), "ParamExpr", Value);
        return Value;
    }
    // A definition of the kind with one template holding the given parameters.
    TCaComponentSet& Definition(std::string_view Category, std::string_view SubClass,
                                std::initializer_list<std::pair<const char*, const char*>> Params)
    {
        kvld::TUndoSuspendScope suspended;
        FDefinitions.push_back(kvld::MakeObject<TCaComponentSet>());
        TCaComponentSet& definition = *FDefinitions.back();
        definition.SetCompCategory(Category);
        definition.SetCompSubClass(SubClass);
        definition.SetParameterizeShape(kvld::MakeObject<TCaListParameterizeShape>());
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        definition.AddTemplate(made);
        definition.SetTemplateIndex(0);
        for (const auto& [code, expr] : Params) {
            TCaCompParam* param = kvld::test::AddParam(*made, code, expr);
            param->SetIsChecked(true);
            param->SetIsDisplay(true);
            param->SetPRI("1");
        }
        return definition;
    }
    static TCaCompSteelParam* SteelParam(TCaComponent& Component, const char* Code)
    {
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(Component.GetParameterizeShape());
        return shape->GetSteelParamList()->FindParamByCode(Code);
    }
    // One step undo could take back, so that its emptying shows.
    void RecordUndoableStep()
    {
        TCaUndoRedoManager& undo = TCaUndoRedoManager::GetInstance();
        undo.ClearAll();
        undo.SetSuspended(false);
        FUndoRecorded = true;
        TCaBaseItemList* item = nullptr;
        {
            TCaNonUndoableScope paged;
            item = kvld::NewObject<TCaBaseItemList>();
            item->SetName("A");
        }
        undo.BeginTransaction("改名", 1);
        item->SetName("B");
        undo.CommitTransaction(1);
        ASSERT_TRUE(undo.CanUndo(1));
    }

    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> FSavedOptions;
    bool FUndoRecorded = false;
    std::vector<std::unique_ptr<TCaComponentSet>> FDefinitions;
};

TEST_F(PropEditorCells, ButtonsFollowTheCodeTableThenTheEditType)
{
    TCaComponent& beam = *AddComponent("KL1", "梁", "框架梁");
    const auto withEditType = [&beam](const char* Code, TCaParamEditType EditType) {
        Param(beam, Code, "1")->SetParamEditType(EditType);
    };
    withEditType("截面编辑", etEditBox);
    withEditType("是否靠墙", etEditBox);
    withEditType("顶标高", etCanEditItem);
    withEditType("备注", etPopuWindow);
    withEditType("标高", etReadOnlyItem);
    withEditType("跨数量", etEditBox);
    Steel(beam, "截面编辑", "是");
    Steel(beam, "全部纵筋", "12C25");
    FFrame.BindComponent(&beam);

    struct TCase {
        const char* FCode;
        TThunderButtonStyle FStyle;
    };
    const TCase cases[] = {
        {"截面编辑", tgbsDropDown}, // the code table before the edit type
        {"是否靠墙", tgbsDropDown}, {"顶标高", tgbsNone},  {"备注", tgbsEllipsis},
        {"标高", tgbsDropDown},     {"跨数量", tgbsNone},  {"全部纵筋", tgbsEllipsis},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Style(c.FCode), c.FStyle) << c.FCode;
    TThunderButtonStyle style = tgbsAuto;
    FFrame.thgParamListGetCellButtonStyle(RowOf("备注"), "Code", style);
    EXPECT_EQ(style, tgbsAuto) << "the name column keeps the grid's default";

    // The section editor is offered for one component whose long bars are edited as a section only.
    {
        kvld::TUndoSuspendScope suspended;
        dynamic_cast<TCaListParameterizeShape*>(beam.GetParameterizeShape())
            ->GetSteelParamList()
            ->SetParamExprByCode("截面编辑", "否");
    }
    EXPECT_EQ(Style("全部纵筋"), tgbsNone);
    {
        kvld::TUndoSuspendScope suspended;
        dynamic_cast<TCaListParameterizeShape*>(beam.GetParameterizeShape())
            ->GetSteelParamList()
            ->SetParamExprByCode("截面编辑", "是");
    }
    FFrame.BindComponentSet(&Definition("墙", "连梁", {}), false);
    FFrame.BindComponent(&beam);
    EXPECT_EQ(Style("全部纵筋"), tgbsNone) << "a coupling beam";
}

TEST_F(PropEditorCells, DropDownsOfferTheirCodesOptions)
{
    SetOption("砖等级列表", {"MU10", "MU7.5"});
    SetOption("支设挡土板列表", {"不支设", "单面", "双面", "支设"});
    SetOption("放坡方式列表", {"不放坡", "由垫层下表面放坡", "由垫层上表面放坡", "由垫层下表面双面放坡"});
    TCaComponent& trench = *AddComponent("GC1", "土方工程", "挖沟槽土方");
    for (const char* code : {"砖强度等级", "支设挡土板", "放坡方式", "柱类型", "放坡系数", "备注", "类别"})
        Param(trench, code, "");
    TCaComponentSet& definition = Definition("土方工程", "挖沟槽土方", {{"是否放坡", "不放坡"}});
    definition.SetSpecialCode("挖沟槽土方");

    // Without a definition the kind list is left as it is.
    FFrame.BindComponent(&trench);
    EXPECT_EQ(PickList("类别"), Texts{"untouched"});
    EXPECT_EQ(PickList("支设挡土板"), (Texts{"不支设", "单面", "双面", "支设"}));

    FFrame.BindComponentSet(&definition, false);
    FFrame.BindComponent(&trench);
    struct TCase {
        const char* FCode;
        Texts FList;
    };
    const TCase cases[] = {
        {"砖强度等级", {"工程默认", "MU10", "MU7.5"}},
        {"支设挡土板", {"不支设", "双面"}}, // in the order of the option
        {"放坡方式", {"不放坡", "由垫层下表面双面放坡"}},
        {"柱类型", {"中柱", "边柱-B", "边柱-H", "角柱"}}, // from the shipped steel tables
        {"放坡系数", {"0.10", "0.25", "0.33", "0.50", "0.67", "0.75"}},
        {"类别", {}},
        {"备注", {"untouched"}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(PickList(c.FCode), c.FList) << c.FCode;

    // A pit whose template slopes keeps the first "不支设" only.
    TCaComponentSet& pit = Definition("土方工程", "大开挖土方", {{"是否放坡", "放坡"}});
    pit.SetSpecialCode("大开挖土方(长方形台体)");
    FFrame.BindComponentSet(&pit, false);
    FFrame.BindComponent(&trench);
    EXPECT_EQ(PickList("支设挡土板"), Texts{"不支设"});

    // The kinds of a hidden pillar.
    TCaComponent& hidden = *AddComponent("AZ1", "墙", "暗柱");
    Param(hidden, "类别", "暗柱");
    FFrame.BindComponentSet(&Definition("墙", "暗柱", {}), false);
    FFrame.BindComponent(&hidden);
    EXPECT_EQ(PickList("类别"), (Texts{"端柱", "暗柱"}));
}

TEST_F(PropEditorCells, ThePillarHoopChooserWritesTheLimbsAndAddsTheSides)
{
    TCaComponent& pillar = *AddComponent("KZ1", "柱", "砼柱");
    Steel(pillar, "箍筋", "A8@100");
    Steel(pillar, "肢数", "4*4");
    FFrame.BindComponent(&pillar);

    // Cancelled: nothing changes.
    EXPECT_EQ(Click("肢数"), "typed");
    EXPECT_EQ(FDialogs.FCalls, Texts{"选择箍筋 4*4 1 1"}) << "missing sides count as 1";
    EXPECT_EQ(SteelParam(pillar, "B"), nullptr);

    RecordUndoableStep();
    FDialogs.FHoopLimbs = kvld::THoopLimbsChoice{"5*4", "504", 3, 2};
    EXPECT_EQ(Click("肢数"), "5*4");
    EXPECT_EQ(FFrame.GetLastSteelLimbs(), "504");
    for (const auto& [side, value] : {std::pair{"B", "3"}, std::pair{"H", "2"}}) {
        TCaCompSteelParam* param = SteelParam(pillar, side);
        ASSERT_NE(param, nullptr) << side;
        EXPECT_EQ(param->GetParamExpr(), value) << side;
        EXPECT_FALSE(param->GetIsChecked()) << side;
        EXPECT_EQ(param->GetParamEditType(), etReadOnlyItem) << side;
    }
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1)) << "a dialog's change empties the history";
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().NonUndoable());

    // The sides now present are the chooser's starting figures.
    FDialogs.FCalls.clear();
    FDialogs.FHoopLimbs.reset();
    Click("肢数");
    EXPECT_EQ(FDialogs.FCalls, Texts{"选择箍筋 4*4 3 2"});
}

TEST_F(PropEditorCells, TheBeamLimbLayoutWritesTheBSideOnly)
{
    TCaComponent& beam = *AddComponent("KL1", "梁", "框架梁");
    Steel(beam, "肢数", "4");
    Steel(beam, "B", "2");
    FFrame.BindComponent(&beam);
    FDialogs.FLimbLayout = 7;
    EXPECT_EQ(Click("肢数", "4"), "4") << "the cell keeps its text";
    EXPECT_EQ(FDialogs.FCalls, Texts{"肢数布置 4 2"});
    EXPECT_EQ(SteelExpr(beam, "B"), "7");
    EXPECT_EQ(SteelParam(beam, "H"), nullptr);
}

TEST_F(PropEditorCells, ThePictureSetNumberNeedsAnAtlasName)
{
    TCaComponentSet& definition =
        Definition("基础工程", "独立基础", {{"图集名称", ""}, {"图集编号", ""}, {"砼强度等级", "C30"}});
    FFrame.BindComponentSet(&definition, false);
    RecordUndoableStep();

    EXPECT_EQ(Click("图集编号", ""), "");
    EXPECT_EQ(Messages(), Texts{"请先选择图集名称！"});
    EXPECT_TRUE(FDialogs.FCalls.empty());
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1)) << "also when nothing was chosen";

    // With a name the chooser's set gives the number and its concrete grade.
    {
        kvld::TUndoSuspendScope suspended;
        definition.GetTemplate(0)->GetParamList()->SetParamExprByCode("图集名称", "11G101");
    }
    auto set = kvld::MakeObject<TCaPictureSet>();
    set->SetPictureSetNo("DJ01");
    set->SetLevel("C35");
    FDialogs.FPictureSet = set.get();
    EXPECT_EQ(Click("图集编号", ""), "DJ01");
    EXPECT_EQ(FDialogs.FCalls, Texts{"选择图集编号 基础工程 独立基础 11G101 " + definition.GetParameterizeShape()->GetName()});
    EXPECT_EQ(definition.GetTemplate(0)->GetParamList()->GetParamExprByCode("砼强度等级"), "C35");

    // OK without a chosen set empties the number.
    FDialogs.FPictureSet = static_cast<TCaPictureSet*>(nullptr);
    EXPECT_EQ(Click("图集编号", "DJ01"), "");
}

TEST_F(PropEditorCells, ANewDefinitionTakesTheFirstAtlasStoredForItsKind)
{
    TCaComponentSet& first = Definition("基础工程", "独立基础", {{"图集名称", ""}});
    FFrame.BindComponentSet(&first, false);
    TCaCompParam* atlas = first.GetTemplate(0)->GetParamList()->FindParamByCode("图集名称");
    for (const char* name : {"11G101-3", "16G101-3"}) {
        {
            kvld::TUndoSuspendScope suspended;
            atlas->SetParamExpr(name);
        }
        FFrame.AfterParamStored(atlas, "ParamExpr", name);
    }
    EXPECT_EQ(FFrame.GetAtlasName(), "16G101-3");
    const std::string shape = first.GetParameterizeShape()->GetName();
    EXPECT_EQ(FFrame.GetAtlasHistory(),
              (Texts{"基础工程-独立基础-" + shape + "-11G101-3", "基础工程-独立基础-" + shape + "-16G101-3"}));

    const auto restored = [this](const char* Category, const char* SubClass) {
        TCaComponentSet& added = Definition(Category, SubClass, {{"图集名称", ""}});
        kvld::TUndoSuspendScope suspended;
        FFrame.RestoreAtlasName(&added, Category, SubClass, "");
        return added.GetTemplate(0)->GetParamList()->GetParamExprByCode("图集名称");
    };
    EXPECT_EQ(restored("基础工程", "独立基础"), "11G101-3") << "the whole text after the third \"-\"";
    EXPECT_EQ(restored("柱", "砼柱"), "");
}

} // namespace
