/*
 * Drives the property editor frame through its data provider and its store hooks, with no grid in
 * between. The fixture tests build components or a definition, bind them to the frame, and then
 * read the rows back by code or push a value through one of three stages: the check before a
 * store, the store itself, or the follow-up after it. The check may refuse or rewrite the text,
 * while the follow-up carries a stored value on to coupled parameters and to the template's steel
 * shape manager. Row numbers hold for the current binding, so the helpers look them up by code
 * each time. Setup values go straight into the model inside undo suspend scopes, past the frame's
 * checks.
 */
#include "Forms/Properties/kvldPropEditor.h"

#include "PropEditorScene.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct PropEditor : kvld::test::TPropEditorScene {
    kvld::TPropEditorFrame FFrame;

    // Makes the frame editable up front, since the tests type into its rows and store through its
    // provider.
    PropEditor() { FFrame.SetReadOnly(false); }

    // The codes as the provider shows them, in row order, so comparing the whole list checks which
    // rows are visible and how they are ordered. The text is a new string on each turn, so a row
    // that delivers nothing gives an empty code and not the one before it.
    Texts Codes()
    {
        Texts codes;
        for (int i = 0; i < FFrame.Provider().GetRowCount(); ++i) {
            std::string text;
            FFrame.Provider().GetText(i, "Code", text);
            codes.push_back(text);
        }
        return codes;
    }
    // Answers the first row that shows Code, or -1 when it is hidden or absent. The rows are read
    // again on each call because a new binding or a changed value can move them; an index should
    // not be kept across a rebind.
    int RowOf(std::string_view Code)
    {
        const Texts codes = Codes();
        const auto at = std::find(codes.begin(), codes.end(), Code);
        return at == codes.end() ? -1 : static_cast<int>(at - codes.begin());
    }
    // The value typed into the row of Code: the text stored, or the refusal.
    struct TStore {
        // 0 lets the value through and -1 refuses it.
        int FHRValue;
        // The text after the check, which can differ from what was typed: "5a" comes back as "5A".
        std::string FValue;
    };
    // Runs just the check that precedes a store, so the model keeps its value whatever the answer
    // is. Tests that need the value written call SetEditText instead.
    TStore Type(std::string_view Code, std::string_view Text)
    {
        const int row = RowOf(Code);
        EXPECT_GE(row, 0) << Code;
        // The check works on this variant in place and reports through result, which starts at the
        // accepting 0.
        kvld::TVariant value{std::string(Text)};
        int result = 0;
        FFrame.BeforeStore(row, "ParamExpr", value, result);
        return {result, value.AsString()};
    }
};

TEST_F(PropEditor, RowsFollowTheDisplayFlagsAndTheSideNotations)
{
    TCaComponent& beam = *AddComponent("KL1", "梁", "框架梁");
    Param(beam, "截面形式", "矩形");
    Param(beam, "标高", "层顶标高");
    // Added in the same way as 标高 and yet absent from the expected rows: the flags alone do not
    // decide what is listed.
    Param(beam, "线宽", "300");
    TCaCompParam* hidden = Param(beam, "备注", "");
    // Priority "2" takes this parameter out of the expected rows.
    hidden->SetPRI("2");
    // With 0 on the left and 1500 on the right the notation is one-sided, so 单边标注位置 is listed and
    // 非单边标注含支座 is not.
    Steel(beam, "左标注", "0");
    Steel(beam, "右标注", "1500");
    Steel(beam, "单边标注位置", "支座中心线");
    Steel(beam, "非单边标注含支座", "是");
    FFrame.BindComponent(&beam);
    EXPECT_EQ(Codes(), (Texts{"截面形式", "标高", "左标注", "右标注", "单边标注位置"}));

    // Neither side at 0: the other of the two rows.
    {
        // The scope ends with this block, before the frame builds its rows again.
        kvld::TUndoSuspendScope suspended;
        beam.GetParameterizeShape();
        dynamic_cast<TCaListParameterizeShape*>(beam.GetParameterizeShape())
            ->GetSteelParamList()
            ->SetParamExprByCode("左标注", "1200");
    }
    // The left side went into the steel list directly, past the frame, so the rows have to be
    // built anew. With 1200 and 1500 neither side is 0 and the last row changes over.
    FFrame.Rebind();
    EXPECT_EQ(Codes(), (Texts{"截面形式", "标高", "左标注", "右标注", "非单边标注含支座"}));

    // Nothing bound: no rows, and nothing can be typed.
    FFrame.Clear();
    EXPECT_EQ(FFrame.Provider().GetRowCount(), 0);
}

TEST_F(PropEditor, SeveralSelectedComponentsShowOnlyCommonRowsAndMergeDifferingValues)
{
    TCaComponent& a = *AddComponent("KZ1", "柱", "砼柱");
    TCaComponent& b = *AddComponent("KZ2", "柱", "砼柱");
    // Both pillars get the same set of codes, so whether a row is common depends on the values
    // given below and not on a missing parameter.
    for (TCaComponent* pillar : {&a, &b}) {
        Param(*pillar, "标高", "0");
        for (const char* code : {"全部纵筋", "角筋", "B边一侧中部筋", "H边一侧中部筋", "上部通长筋", "下部通长筋"})
            Steel(*pillar, code, "");
        Steel(*pillar, "箍筋", "A8@100");
    }
    {
        kvld::TUndoSuspendScope suspended;
        // 标高 is now 100 in one pillar and 0 in the other, which makes it the differing row.
        a.GetParamList()->SetParamExprByCode("标高", "100");
        auto steelOf = [](TCaComponent& C) {
            return dynamic_cast<TCaListParameterizeShape*>(C.GetParameterizeShape())->GetSteelParamList();
        };
        // One pillar states its long bars as a whole, the other by side. The first then hides the
        // side rows and the second hides the whole row, so no long-bar row is common to both.
        steelOf(a)->SetParamExprByCode("全部纵筋", "12C25");
        steelOf(b)->SetParamExprByCode("角筋", "4C25");
        a.SetSelected(true);
        b.SetSelected(true);
    }
    // Takes the components from their selected flags, not from an argument, so the flags must be
    // set before this call.
    FFrame.BindCurrentSelection();
    ASSERT_TRUE(FFrame.IsMultiEdit());
    EXPECT_EQ(FFrame.GetBoundComponent(), &a);
    EXPECT_EQ(Codes(), (Texts{"标高", "箍筋"})) << "whole and per-side long bars exclude each other";

    std::string shown;
    std::string edited;
    // Row 0 is 标高 and row 1 is 箍筋, as the list of codes has just confirmed.
    FFrame.Provider().GetText(0, "ParamExpr", shown);
    FFrame.Provider().GetEditText(0, "ParamExpr", edited);
    EXPECT_EQ(shown, "?");
    EXPECT_EQ(edited, "?");
    FFrame.Provider().GetText(1, "ParamExpr", shown);
    EXPECT_EQ(shown, "A8@100") << "equal values show as they are";

    // "?" stands for the differing values and is never stored.
    EXPECT_EQ(Type("标高", "?").FHRValue, -1);
    // This refusal is silent, in contrast to a typed value that is out of range.
    EXPECT_TRUE(Messages().empty());

    // A value stored into the row reaches every selected component.
    FFrame.Provider().SetEditText(0, "ParamExpr", "300");
    // The pillars held 100 and 0; one store brings both to 300.
    EXPECT_EQ(a.GetParamList()->GetParamExprByCode("标高"), "300");
    EXPECT_EQ(b.GetParamList()->GetParamExprByCode("标高"), "300");
}

TEST_F(PropEditor, TypedValuesAreCheckedBeforeTheyAreStored)
{
    TCaComponent& beam = *AddComponent("KL1", "梁", "框架梁");
    Param(beam, "跨数量", "1");
    Param(beam, "工作面宽", "300");
    Param(beam, "垫层厚度", "100");
    Steel(beam, "左标注", "1500");
    Steel(beam, "右标注", "0");
    FFrame.BindComponent(&beam);

    struct TCase {
        const char* FCode;
        const char* FTyped;
        int FHRValue;
        const char* FStored; // the value's text after the checks
        Texts FMessages;
    };
    // The right side is 0, so typing 0 on the left would make both 0 and is refused, while 100001
    // lies one above the upper bound. "abc" breaks two rules and posts two messages, the one for
    // this parameter before the general one for numbers.
    const TCase cases[] = {
        {"左标注", "0", -1, "0", {"请输入[0,100000]间的数字，且左右标注不能同时为0!"}},
        {"左标注", "100001", -1, "100001", {"请输入[0,100000]间的数字，且左右标注不能同时为0!"}},
        {"左标注", "1800", 0, "1800", {}},
        {"跨数量", "5a", 0, "5A", {}},
        {"跨数量", "0", -1, "0", {"请输入[1,500]的整数，例如 5A，6B!"}},
        {"工作面宽", "abc", -1, "abc", {"请输入[0,3000]之间的实数", "请输入[0,200000]之间的数字!"}},
        // The value check refuses the blank first; the old thickness stays.
        {"垫层厚度", " ", -1, "100", {"请输入[0,200000]之间的实数", "属性值不能为空！"}},
    };
    for (const TCase& c : cases) {
        // The notifier gathers messages, so those of the previous case must go before the lists
        // are compared.
        FNotifier.FMessages.clear();
        const TStore store = Type(c.FCode, c.FTyped);
        EXPECT_EQ(store.FHRValue, c.FHRValue) << c.FCode << " " << c.FTyped;
        // The text is compared for accepted values alone, since a refused one is not stored.
        if (c.FHRValue == 0) {
            EXPECT_EQ(store.FValue, c.FStored) << c.FCode << " " << c.FTyped;
        }
        EXPECT_EQ(Messages(), c.FMessages) << c.FCode << " " << c.FTyped;
    }

    // A refused value leaves the model as it was.
    EXPECT_EQ(FFrame.Provider().SetEditText(RowOf("工作面宽"), "ParamExpr", "abc"), -1);
    // SetEditText passes through the same check and answers the same -1 before anything is
    // written.
    EXPECT_EQ(beam.GetParamList()->GetParamExprByCode("工作面宽"), "300");

    // In a definition whose bars span the slab both sides may be 0.
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetCompSubClass("跨板受力筋");
    // The definition and the component are bound together: the component supplies the row and its
    // values, the definition the sub-class that relaxes the rule.
    FFrame.BindComponentSet(definition.get(), false);
    FFrame.BindComponent(&beam);
    FNotifier.FMessages.clear();
    // The right side is still 0, so this is the very input that was refused above.
    EXPECT_EQ(Type("左标注", "0").FHRValue, 0);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PropEditor, StoredSteelValuesComposeTheLongBarsAndCoupleHoopAndLimbs)
{
    TCaComponent& pillar = *AddComponent("KZ1", "柱", "砼柱");
    Steel(pillar, "截面编辑", "否");
    Steel(pillar, "全部纵筋", "");
    Steel(pillar, "角筋", "4C25");
    Steel(pillar, "B边一侧中部筋", "2C22");
    Steel(pillar, "H边一侧中部筋", "1C20");
    FFrame.BindComponent(&pillar);
    // Turning the section editing on is what merges the side bars, so this store goes through the
    // provider and sets off the follow-up.
    FFrame.Provider().SetEditText(RowOf("截面编辑"), "ParamExpr", "是");
    // The corner bars count once and each side entry twice, because a section has two such sides:
    // 4C25, then 2 x 2C22 = 4C22 and 2 x 1C20 = 2C20.
    EXPECT_EQ(SteelExpr(pillar, "全部纵筋"), "4C25+4C22+2C20");
    // The side entries are emptied after the merge, so the same bars are not stated in two places.
    for (const char* side : {"角筋", "B边一侧中部筋", "H边一侧中部筋"})
        EXPECT_EQ(SteelExpr(pillar, side), "") << side;

    // The steel notation check needs the project's steel table; the coupling
    // is what follows a stored value.
    TCaComponent& beam = *AddComponent("KL1", "梁", "框架梁");
    // The bracket and the limb count start out equal at 2, so each later difference comes from the
    // coupling.
    TCaCompParam* hoop = Steel(beam, "箍筋", "A8@200(2)");
    TCaCompParam* limbs = Steel(beam, "肢数", "2");
    FFrame.BindComponent(&beam);
    // Leaves out the check and repeats the rest of a store: the parameter gets its text first,
    // then the follow-up runs and finds the new value in place.
    const auto store = [this](TCaCompParam* Param, const char* Text) {
        {
            kvld::TUndoSuspendScope suspended;
            Param->SetParamExpr(Text);
        }
        FFrame.AfterParamStored(Param, "ParamExpr", Text);
    };
    // From hoop to limbs: the 4 in the bracket becomes the limb count.
    store(hoop, "A10@100(4)");
    EXPECT_EQ(SteelExpr(beam, "肢数"), "4");
    store(limbs, "2");
    // From limbs to hoop: just the bracket turns to 2, and the A10@100 stored before stays.
    EXPECT_EQ(SteelExpr(beam, "箍筋"), "A10@100(2)");
    // The follow-up also marks the component as changed.
    EXPECT_TRUE(beam.GetIsChanged());
}

TEST_F(PropEditor, PaintingARectangleDefinitionFillsItsEmptySectionSizeOnce)
{
    kvld::TUndoSuspendScope suspended;
    auto definition = kvld::MakeObject<TCaComponentSet>();
    auto shape = kvld::MakeObject<TCaRectangleParameterizeShape>();
    shape->InitParams();
    // These two values are the source of the size text expected below.
    shape->GetShapeParamList()->SetParamExprByCode("b", "400");
    shape->GetShapeParamList()->SetParamExprByCode("h", "600");
    shape->Calculate();
    // The shape passes to the definition here, so the local pointer is empty from now on.
    definition->SetParameterizeShape(std::move(shape));
    // Two templates with an empty size show that the fill reaches the whole definition and not
    // just the current template.
    for (int i = 0; i < 2; ++i) {
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        definition->AddTemplate(made);
        for (const auto& [code, expr] : {std::pair{"截面形式", "矩形"}, std::pair{"截面尺寸", ""}}) {
            TCaCompParamList* list = made->GetParamList();
            // AddParam answers an index, which Items turns into the parameter.
            TCaCompParam* param = list->Items(list->AddParam(code, code, etEditBox, pitInput, ptText, "", false, expr));
            // Checked, displayed and of priority "1": the flags under which RowOf is expected to
            // find the row.
            param->SetIsChecked(true);
            param->SetIsDisplay(true);
            param->SetPRI("1");
        }
    }
    definition->SetTemplateIndex(0);
    std::vector<std::function<void()>> posted;
    // Keeps the posted step instead of running it, so the state between the paint and the write
    // can be examined.
    FFrame.PostAfterPaint = [&posted](std::function<void()> Step) { posted.push_back(std::move(Step)); };
    FFrame.BindComponentSet(definition.get(), false);
    std::string text;
    // Reading the cell's text is what a paint does; finding the size empty, the frame posts the
    // fill.
    FFrame.Provider().GetText(RowOf("截面尺寸"), "ParamExpr", text);
    ASSERT_EQ(posted.size(), 1u) << "the write waits until the paint is over";
    // The template that is not current is still empty as well: nothing was written during the
    // paint.
    EXPECT_EQ(definition->GetTemplate(1)->GetParamList()->GetParamExprByCode("截面尺寸"), "");
    // Runs the fill. Width 400 and height 600 give "400mm X 600mm" in both templates.
    posted.front()();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(definition->GetTemplate(i)->GetParamList()->GetParamExprByCode("截面尺寸"), "400mm X 600mm") << i;
    posted.clear();
    // The second paint posts nothing, so painting and filling cannot set each other off without
    // end.
    FFrame.Provider().GetText(RowOf("截面尺寸"), "ParamExpr", text);
    EXPECT_TRUE(posted.empty()) << "a filled size is painted as it is";
}

// A parameter of the user's own is added to the bound definition's section;
// without a definition the user is told there is no section to add it to.
TEST_F(PropEditor, AnAddedSectionParameterIsTheDefinitionsOwnNumber)
{
    // Nothing is bound yet, so the request ends in a message.
    FFrame.AddShapeParam();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"没有参数图，不能添加！"}));

    kvld::TUndoSuspendScope suspended;
    auto definition = kvld::MakeObject<TCaComponentSet>();
    auto shape = kvld::MakeObject<TCaRectangleParameterizeShape>();
    shape->InitParams();
    // Taken before the shape is handed over. Moving the pointer does not move the shape itself, so
    // the reference stays good while the definition holds it.
    TCaParameterizeShapeParamList& list = *shape->GetShapeParamList();
    definition->SetParameterizeShape(std::move(shape));
    auto* made = kvld::NewObject<TCaTemplateComponent>();
    definition->AddTemplate(made);
    definition->SetTemplateIndex(0);
    FFrame.BindComponentSet(definition.get(), false);
    // The old count is also the index of the new parameter, which is appended at the end.
    const int before = list.GetCount();
    FFrame.AddShapeParam();
    ASSERT_EQ(list.GetCount(), before + 1);
    const TCaParameterizeShapeParam& added = *list.Items(before);
    EXPECT_TRUE(added.GetIsCustom());
    EXPECT_EQ(added.GetParamType(), ptNumber);
    EXPECT_EQ(added.GetParamEditType(), etCanEditItem);
}

TEST(PropEditorText, BracketsOfAHoop)
{
    struct TCase {
        const char* FHoop;
        const char* FInner;
        const char* FReplaced;
    };
    // The first bracket pair counts: of two hoops joined by a plus, the second keeps its own
    // bracket. A text without a bracket reads as empty and is not changed. An unclosed bracket
    // reads as empty too, but replacing completes it, so "A10@100(4" becomes "A10@100(2)".
    const TCase cases[] = {
        {"A10@100(4)", "4", "A10@100(2)"},
        {"A10@100(4)+B12@200(2)", "4", "A10@100(2)+B12@200(2)"},
        {"A10@100", "", "A10@100"},
        {"A10@100(4", "", "A10@100(2)"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(kvld::TPropEditorFrame::GetParenText(c.FHoop), c.FInner) << c.FHoop;
        EXPECT_EQ(kvld::TPropEditorFrame::ReplaceParenText(c.FHoop, "2"), c.FReplaced) << c.FHoop;
    }
}

// A value stored for a definition tells its template's steel shape manager
// what to build again: the hoop notation, the hoops of the parameters, and for
// pillars the long bars from the notation.
TEST_F(PropEditor, StoredSectionAndSteelValuesSetTheTemplatesSteelManager)
{
    // The manager's six switches as one value. The order of the fields matters, because the cases
    // and the values read back are both filled in by position.
    struct TFlags {
        bool FParamHoops;
        bool FLayoutHoops;
        bool FHoopsChanged;
        bool FCrossBars;
        bool FGenerated;
        bool FLayoutChanged; // every shape computed again
        bool operator==(const TFlags&) const = default;
    };
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        const char* FCode; // empty: a section value
        TFlags FAfter;
    };
    // The state before each store, and also the expected state where a store must not touch the
    // manager. Each switch starts opposite to what a rebuild of the long bars sets, so a switch
    // that was missed shows up.
    constexpr TFlags kBefore{false, true, false, true, false, false};
    // The whole long bars turn all six switches for the pillar and for 暗柱 under 墙, and none for
    // the beam. 截面编辑 turns on the parameter hoops alone. A section value acts on 砼柱 but leaves 框架柱
    // as it was, although both belong to 柱.
    const TCase cases[] = {
        {"柱", "框架柱", "全部纵筋", {true, false, true, false, true, true}},
        {"墙", "暗柱", "全部纵筋", {true, false, true, false, true, true}},
        {"梁", "框架梁", "全部纵筋", kBefore},
        {"梁", "框架梁", "截面编辑", {true, true, false, true, false, false}},
        {"柱", "砼柱", "", {false, false, true, true, true, true}},
        {"柱", "框架柱", "", kBefore},
    };
    auto shape = kvld::MakeObject<TCaRectangleParameterizeShape>();
    shape->InitParams();
    TCaParameterizeShapeParam* width = shape->GetShapeParamList()->FindParamByCode("b");
    ASSERT_NE(width, nullptr);
    // The steel parameters belong to this one pillar in every case, while the category varies with
    // the template. The outcome therefore depends on the bound definition and not on the owner of
    // the stored parameter.
    TCaComponent& pillar = *AddComponent("KZ1", "柱", "框架柱");
    TCaCompSteelParam* longBars = Steel(pillar, "全部纵筋", "4C20");
    TCaCompSteelParam* sectionEdit = Steel(pillar, "截面编辑", "否");
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.FSubClass) + " " + c.FCode);
        auto definition = kvld::MakeObject<TCaComponentSet>();
        auto* made = kvld::NewObject<TCaTemplateComponent>();
        definition->AddTemplate(made);
        definition->SetTemplateIndex(0);
        made->SetCompCategory(c.FCategory);
        made->SetCompSubClass(c.FSubClass);
        TCaSteelShapeManager& manager = made->GetSteelShapeManager();
        // Sets the starting state outright, so the cases do not rest on the manager's defaults.
        manager.SetParamHoopsEnabled(kBefore.FParamHoops);
        manager.SetLayoutHoopsEnabled(kBefore.FLayoutHoops);
        manager.SetHoopsChanged(kBefore.FHoopsChanged);
        manager.SetCrossBarsFromNotation(kBefore.FCrossBars);
        manager.SetAutoGenerated(kBefore.FGenerated);
        manager.SetRecalcAll(kBefore.FLayoutChanged);
        FFrame.BindComponentSet(definition.get(), false);
        // A case with a code stores a steel parameter; the empty code stores the section width,
        // which is a parameter of the shape.
        if (*c.FCode)
            FFrame.AfterParamStored(std::string_view(c.FCode) == "全部纵筋" ? longBars : sectionEdit, "ParamExpr",
                                    std::string_view(c.FCode) == "全部纵筋" ? "4C20" : "否");
        else
            FFrame.AfterParamStored(width, "ParamExpr", "500");
        EXPECT_EQ((TFlags{manager.GetParamHoopsEnabled(), manager.GetLayoutHoopsEnabled(), manager.GetHoopsChanged(),
                          manager.GetCrossBarsFromNotation(), manager.GetAutoGenerated(), manager.GetRecalcAll()}),
                  c.FAfter);
        // The definition is destroyed at the end of this turn, so the frame has to let go of it
        // first.
        FFrame.Clear();
    }

    // The hoops take a stored hoop notation.
    auto definition = kvld::MakeObject<TCaComponentSet>();
    auto* made = kvld::NewObject<TCaTemplateComponent>();
    definition->AddTemplate(made);
    definition->SetTemplateIndex(0);
    FFrame.BindComponentSet(definition.get(), false);
    FFrame.AfterParamStored(Steel(pillar, "箍筋", "A8@150"), "ParamExpr", "A8@150");
    EXPECT_EQ(made->GetSteelShapeManager().GetHoopNotation(), "A8@150");
    FFrame.Clear();
}

TEST_F(PropEditor, TrenchDefinitionsCoupleSlopeAndShoring)
{
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetSpecialCode("挖沟槽土方");
    TCaComponent& trench = *AddComponent("GC1", "土方工程", "挖沟槽土方");
    TCaCompParam* slope = Param(trench, "放坡方式", "由垫层下表面双面放坡");
    TCaCompParam* shoring = Param(trench, "支设挡土板", "双面");
    FFrame.BindComponentSet(definition.get(), false);
    struct TCase {
        // The cases hold pointers to the parameters, so one table covers both directions of the
        // coupling.
        TCaCompParam* FStored;
        const char* FValue;
        TCaCompParam* FCoupled;
        const char* FCoupledValue;
    };
    // The cases run one after another on the same two parameters. The mapping is no mirror image:
    // 不支设 leads to a slope from the upper surface, while a two-sided slope from the lower surface
    // leads back to 不支设.
    const TCase cases[] = {
        {shoring, "单面", slope, "由垫层下表面单面放坡"},
        {shoring, "不支设", slope, "由垫层上表面双面放坡"},
        {slope, "由垫层下表面双面放坡", shoring, "不支设"},
        {slope, "由垫层下表面单面放坡", shoring, "单面"},
    };
    for (const TCase& c : cases) {
        // The scope lasts to the end of the turn, so the follow-up's write to the coupled
        // parameter falls inside it too.
        kvld::TUndoSuspendScope suspended;
        c.FStored->SetParamExpr(c.FValue);
        FFrame.AfterParamStored(c.FStored, "ParamExpr", c.FValue);
        EXPECT_EQ(c.FCoupled->GetParamExpr(), c.FCoupledValue) << c.FValue;
    }
}

} // namespace
