// The component property frame without widgets: which rows a copy lists,
// which commands a row allows, the checks of typed values, the couplings of a
// trench's slope and shoring, and a cancel that always gives change notices back.
#include "Forms/Properties/kvldCompProperties.h"

#include "PropEditorScene.h"
#include "BusiModel/SectionShapes/SectionShapeTestSupport.h"
#include "ScriptedPropDialogs.h"

#include "BusiModel/Components/unCaParamChangedList.h"
#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/Params/unCaDigitizerParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldVariant.h"
#include "Forms/Properties/kvldPropEditorLists.h"

#include "BusiModel/ComponentSets/unCaComponentImage.h"
#include "BusiModel/Components/unCaComponentCopy.h"
#include "BusiModel/Components/unCaComponentSetAccessIntf.h"
#include "BusiModel/Foundation/unCaBaseItemFactory.h"
#include "Forms/ShapeEditor/kvldComponentPicture.h"
#include "Platform/Core/kvldNumText.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaProjectObserverIntf.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/FurtherShapes/unCaHelixStairwayParameterizeShape.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Fixture for the tests below; gtest builds a fresh one for each of them. FEditing is declared
// before FFrame, so it is constructed first and destroyed last, and all of the frame's life, its
// destructor included, runs inside that scope. Keep the two in this order.
struct TCompPropertiesFrameTest : kvld::test::TPropEditorScene {
    TCaNonUndoableScope FEditing;
    kvld::TCompPropertiesFrame FFrame;

    // Set the component up completely before calling this, because Assign takes it as it stands
    // now. The test of the remembered page needs true as the last argument of LoadItem and
    // therefore does these steps itself.
    TCaComponentCopy& Load(TCaComponent& Component)
    {
        // WorkingCopy() is null after CancelChanges, so this dereference rules out a second Load
        // on a frame that was cancelled.
        TCaComponentCopy& copy = *FFrame.WorkingCopy();
        copy.Assign(&Component);
        FFrame.LoadItem(&copy, true, false);
        return copy;
    }
    // Looks the parameter up anew on each call and gives null for a code the copy's list lacks.
    // The store helper further down relies on that null to try the section's steel list instead.
    TCaCompParam* CopyParam(std::string_view Code) const
    {
        return FFrame.CurrentCopy()->GetParamList()->FindParamByCode(Code);
    }
    // The lookup's result goes on unchecked, so pass only codes the test has added to the
    // component.
    bool Shown(std::string_view Code) { return FFrame.FilterParam(CopyParam(Code)); }
    // "KZ1", a concrete pillar with a rectangular section and the parameters
    // given (code, expression), loaded.
    void LoadRectanglePillar(std::initializer_list<std::pair<const char*, const char*>> Params)
    {
        TCaComponent* pillar = AddComponent("KZ1", "柱", "砼柱");
        pillar->SetParameterizeShape(kvld::test::NewShape("TCaRectangleParameterizeShape"));
        for (const auto& param : Params)
            Param(*pillar, param.first, param.second);
        // The load comes last, so that the copy receives the section and all parameters given
        // above.
        Load(*pillar);
    }
    // The grid row of the copy's parameter Code (past the last row without it).
    int RowOf(std::string_view Code)
    {
        int row = 0;
        // Compares object identity, not codes. For a code the copy lacks, CopyParam gives null, no
        // existing row equals it, and the count runs on to the first row without an object.
        while (FFrame.RowObject(row) && FFrame.RowObject(row) != CopyParam(Code))
            ++row;
        return row;
    }
};

TEST_F(TCompPropertiesFrameTest, ABrickWallSegmentListsNeitherItsNameNorItsWallOnlyRows)
{
    TCaComponent* wall = AddComponent("Q1", "墙", "砖墙");
    // The child carries the wall's own name "Q1". It is a segment because it hangs under another
    // component, not because it is named differently.
    TCaComponent* segment = kvld::test::AddChildComponent(*wall, "Q1");
    segment->SetCompCategory("墙");
    segment->SetCompSubClass("砖墙");
    for (const char* code : {"构件名称", "计算脚手架", "类别", "是否生成构造柱", "墙体厚度"})
        Param(*segment, code, "1");
    Load(*segment);
    // The hidden rows depend on the copy still counting as a child. If Assign lost that, the
    // checks below would be judging a whole wall, so the test stops here.
    ASSERT_FALSE(FFrame.CurrentCopy()->IsTopComponent());
    for (const char* code : {"构件名称", "计算脚手架", "类别", "是否生成构造柱"})
        EXPECT_FALSE(Shown(code)) << code;
    // The counter-check: a row that is not special to whole walls stays listed, so a filter that
    // hides everything would fail.
    EXPECT_TRUE(Shown("墙体厚度"));
}

TEST_F(TCompPropertiesFrameTest, APileCapWithBeamBarsListsItsHoopEvenWhenNotMarkedForDisplay)
{
    TCaComponent* cap = AddComponent("CT1", "基础工程", "桩承台");
    // A shape class the working copy can make again.
    cap->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
    // This steel value decides the case. With beam-type bars the hoop belongs to the cap and the
    // "纵向受力筋" row does not.
    Steel(*cap, "配筋形式", "梁式配筋");
    TCaCompParam* hoop = Param(*cap, "箍筋", "A8@200");
    // Takes away the ordinary reason for listing the hoop, so that only the beam-type bars can
    // bring the row back. The bar added next is not marked hidden and still has to disappear.
    hoop->SetIsDisplay(false);
    Param(*cap, "纵向受力筋", "C12@150");
    Load(*cap);
    EXPECT_TRUE(Shown("箍筋"));
    EXPECT_FALSE(Shown("纵向受力筋"));
}

TEST_F(TCompPropertiesFrameTest, DeleteStaysOffOnASystemParameterAndOnTheName)
{
    TCaComponent* slab = AddComponent("B1", "板", "现浇板");
    Param(*slab, "构件名称", "B1")->SetSource(sCustom);
    Param(*slab, "板厚", "120");
    Param(*slab, "自定义", "1")->SetSource(sCustom);
    Load(*slab);
    // The rows separate two conditions. "板厚" is refused because its source was not set to sCustom,
    // "构件名称" is refused although it is custom, and only "自定义" is custom and not the name.
    struct {
        const char* Code;
        bool Delete;
    } const cases[] = {{"构件名称", false}, {"板厚", false}, {"自定义", true}};
    for (const auto& c : cases) {
        // Going back to no row at the start of each round shows that commands allowed by the
        // previous row do not linger: Actions() must equal a default-made value again.
        FFrame.SetCurrentRow(-1);
        EXPECT_EQ(FFrame.Actions(), kvld::TCompPropertiesActions{}) << "no row, no command";
        // The row of the parameter.
        int row = 0;
        while (FFrame.RowObject(row) && FFrame.RowObject(row) != CopyParam(c.Code))
            ++row;
        FFrame.SetCurrentRow(row);
        // Guards the search above. Had it run past the last row, the commands would be checked for
        // no parameter at all.
        ASSERT_EQ(FFrame.CurrentParam(), CopyParam(c.Code)) << c.Code;
        EXPECT_EQ(FFrame.Actions().Delete, c.Delete) << c.Code;
        EXPECT_TRUE(FFrame.Actions().New) << c.Code;
    }
}

TEST_F(TCompPropertiesFrameTest, TypedValuesAreCheckedWithTheirMessages)
{
    TCaComponent* beam = AddComponent("KL1", "梁", "框架梁");
    for (const char* code : {"跨数量", "马凳筋排数", "墙体厚度", "阶数"})
        Param(*beam, code, "");
    Load(*beam);
    const std::string rows =
        "请输入左标注排数/右标注排数，如1/1，输入一个数字时，表示左右相同，数字范围[0,1000]!";
    const std::string spans = "请输入[1,500]的整数，例如 5A，6B!";
    // Cases sit just outside the limits: 501 against [1,500], 1001 against [0,1000], 21 against
    // [0,20], and 0 against (0,10000], which excludes zero. "x/y" gives its message twice because
    // each side of the slash is checked by itself, while "1/x" gives it once.
    struct {
        const char* Code;
        const char* Typed;
        bool Accepted;
        const char* Stored;
        Texts Messages;
    } const cases[] = {
        {"跨数量", "5a", true, "5A", {}},
        {"跨数量", "", true, "", {}},
        {"跨数量", "A5", false, "", {spans}},
        {"跨数量", "0", false, "", {spans}},
        {"跨数量", "501", false, "", {spans}},
        {"马凳筋排数", "2/3", true, "2/3", {}},
        {"马凳筋排数", "1/x", false, "", {rows}},
        {"马凳筋排数", "x/y", false, "", {rows, rows}},
        {"马凳筋排数", "1001", false, "", {rows}},
        {"墙体厚度", "240", true, "240", {}},
        {"墙体厚度", "0", false, "", {"墙体厚度输入有误，请输入(0,10000]的数字!"}},
        {"阶数", "21", false, "", {"阶数输入有误，请输入[0,20]间的整数!"}},
    };
    for (const auto& c : cases) {
        // CheckValue may rewrite the text in place, as "5a" becomes "5A", so each case works on
        // its own string.
        std::string value = c.Typed;
        Texts messages;
        EXPECT_EQ(FFrame.CheckValue(*CopyParam(c.Code), value, messages), c.Accepted) << c.Code << " " << c.Typed;
        EXPECT_EQ(messages, c.Messages) << c.Code << " " << c.Typed;
        // The text left after a refusal is not compared, so the empty Stored entries of refused
        // cases carry no expectation.
        if (c.Accepted) {
            EXPECT_EQ(value, c.Stored) << c.Code << " " << c.Typed;
        }
    }
}

TEST_F(TCompPropertiesFrameTest, DefaultInTheConcreteGradeStoresTheInheritedExpression)
{
    TCaComponent* pillar = AddComponent("KZ1", "柱", "砼柱");
    Param(*pillar, "砼强度等级", "C30");
    Load(*pillar);
    std::string value = "默认";
    Texts messages;
    // The return value is left out on purpose of the check: what counts is that the word "默认" in
    // value is replaced by an expression.
    FFrame.CheckValue(*CopyParam("砼强度等级"), value, messages);
    // Without this line the test could pass with nothing replaced, if the inherited expression
    // itself happened to be "默认".
    EXPECT_NE(value, "默认");
    EXPECT_EQ(value, FFrame.CurrentCopy()->GetInheritedParamExpr("砼强度等级", "C30"));
}

TEST_F(TCompPropertiesFrameTest, ATrenchsSlopeAndShoringFollowEachOther)
{
    TCaComponent* trench = AddComponent("GC1", "土方工程", "挖沟槽土方");
    trench->SetSpecialCode("挖沟槽土方");
    Param(*trench, "放坡方式", "不放坡");
    Param(*trench, "支设挡土板", "不支设");
    Load(*trench);
    // Only the text handed over drives the coupling here, since the slope parameter itself is not
    // set first. The one-sided slope "单面放坡" turns the shoring from "不支设" to "单面".
    FFrame.AfterParamStored(*CopyParam("放坡方式"), "由垫层下表面单面放坡");
    EXPECT_EQ(CopyParam("支设挡土板")->GetParamExpr(), "单面");
    FFrame.AfterParamStored(*CopyParam("支设挡土板"), "不支设");
    // Going back to no shoring does not restore the first slope "不放坡". It gives the two-sided
    // slope from the upper face of the bedding.
    EXPECT_EQ(CopyParam("放坡方式")->GetParamExpr(), "由垫层上表面双面放坡");
    EXPECT_EQ(trench->GetParamList()->FindParamByCode("支设挡土板")->GetParamExpr(), "不支设")
        << "the placed component waits for OK";
}

// An observer whose refresh fails, as a broken panel would.
struct TFailingObserver : TObject, ICaProjectObserver {
    void ProjectChanged(TCaProject*) override { throw std::runtime_error("刷新失败"); }
};

TEST_F(TCompPropertiesFrameTest, ACancelGivesChangeNoticesBackAlsoWhenItFails)
{
    TCaComponent* pillar = AddComponent("KZ1", "柱", "砼柱");
    Load(*pillar);
    TFailingObserver failing;
    // Added only after the load, so the cancel is the first call in this test that can meet the
    // failing refresh.
    FProject.AddObserver(&failing);
    // The failure has to reach the caller. Swallowing it inside the cancel would fail here even if
    // the notices came back.
    EXPECT_THROW(FFrame.CancelChanges(), std::runtime_error);
    // The observer is a local while the project belongs to the fixture and outlives it, so it must
    // be taken off before the test ends.
    FProject.RemoveObserver(&failing);
    // The suppression is asked of the class, not of an object. Left switched on, it would carry
    // over into whatever runs later in the same process.
    EXPECT_FALSE(TCaBaseItemNotify::NotificationsSuppressed());
    // The copy is gone even though the cancel ended in an exception, so the failing refresh does
    // not leave a half-cancelled frame.
    EXPECT_EQ(FFrame.WorkingCopy(), nullptr);
}

} // namespace

namespace {

TEST_F(TCompPropertiesFrameTest, CellsOfferTheButtonAndListOfTheirCode)
{
    TCaComponent* pillar = AddComponent("AZ1", "墙", "暗柱");
    Param(*pillar, "类别", "暗柱");
    Param(*pillar, "截面编辑", "否");
    // This and the next parameter are both numbers, yet only "保护层厚度" gets a list, with "默认" in it.
    // The code of the parameter decides, not its type.
    Param(*pillar, "保护层厚度", "20")->SetParamType(ptNumber);
    Param(*pillar, "工作面宽", "300")->SetParamType(ptNumber);
    Param(*pillar, "图集编号", "");
    Load(*pillar);
    const auto rowOf = [&](std::string_view Code) {
        int row = 0;
        while (FFrame.RowObject(row) && FFrame.RowObject(row) != CopyParam(Code))
            ++row;
        return row;
    };
    struct {
        const char* Code;
        TThunderButtonStyle Style;
        Texts Items;
    } const cases[] = {
        {"类别", tgbsDropDown, {"端柱", "暗柱"}},
        {"截面编辑", tgbsDropDown, {"是", "否"}},
        {"保护层厚度", tgbsDropDown, {"默认"}},
        {"工作面宽", tgbsNone, {}},
        {"图集编号", tgbsEllipsis, {}},
    };
    for (const auto& c : cases) {
        const int row = rowOf(c.Code);
        // A code that is not listed would leave the row past the end, and the style below would
        // then be asked for no parameter.
        ASSERT_NE(FFrame.RowObject(row), nullptr) << c.Code;
        EXPECT_EQ(FFrame.ButtonStyle(row, "ParamExpr", tgbsAuto), c.Style) << c.Code;
        Texts items;
        // Pick lists are asked for drop-down cells only; the empty Items of the other two cases
        // are not compared.
        if (c.Style == tgbsDropDown) {
            EXPECT_TRUE(FFrame.PickList(row, "ParamExpr", items)) << c.Code;
            EXPECT_EQ(items, c.Items) << c.Code;
        }
    }
}

} // namespace

namespace {

TEST_F(TCompPropertiesFrameTest, ARememberedPageNotShownStartsOnPropertiesAndIsForgotten)
{
    TCaComponent* pillar = AddComponent("KZ1", "柱", "砼柱");
    // The remembered page is reached through a free function and lives outside the frame, so it
    // has to be set before LoadItem reads it. The test writes it directly instead of showing the
    // map page first.
    kvld::CompPropertiesMemory().FPage = kvld::cpMap;
    TCaComponentCopy& copy = *FFrame.WorkingCopy();
    copy.Assign(pillar);
    FFrame.LoadItem(&copy, true, true);
    EXPECT_FALSE(FFrame.IsPageVisible(kvld::cpMap)) << "a section without a sketch";
    EXPECT_EQ(FFrame.ActivePage(), kvld::cpProperty);
    // Showing the properties page is not enough: the unusable page must also leave the memory, or
    // the next load would try it again.
    EXPECT_EQ(kvld::CompPropertiesMemory().FPage, 0);
    FFrame.PageChanged(kvld::cpQDRule);
    // Loads the same copy again without a new Assign. The page found afterwards can come only from
    // what PageChanged left, since the load before this one started on the properties page.
    FFrame.LoadItem(&copy, false, true);
    EXPECT_EQ(FFrame.ActivePage(), kvld::cpQDRule) << "a shown page is remembered";
}

} // namespace

namespace {

TEST_F(TCompPropertiesFrameTest, NewAppendsAUserParameterAndInsertPutsItBeforeTheCurrentRowOfItsGroup)
{
    TCaComponent* slab = AddComponent("B1", "板", "现浇板");
    Param(*slab, "板厚", "120")->SetGroup("常用属性");
    Param(*slab, "标高", "0")->SetGroup("常用属性");
    Load(*slab);
    int dialogs = 0;
    // Stands in for the property dialog: it fills in the new parameter and returns whether to keep
    // it. The counter makes the codes "新1" and "新2" distinct, so each can be looked up afterwards.
    // The third parameter is filled in as well before it is refused, so the frame has to drop a
    // finished one.
    FFrame.OnPropertyDialog = [&](TCaCompParam& Param, int Mode) {
        EXPECT_EQ(Mode, 0);
        ++dialogs;
        Param.SetCode("新" + std::to_string(dialogs));
        Param.SetName("新" + std::to_string(dialogs));
        Param.SetGroup("常用属性");
        return dialogs != 3; // the third is cancelled
    };
    TCaCompParamList& list = *FFrame.CurrentCopy()->GetParamList();
    // Counts are taken relative to this value, so parameters the component has besides the two
    // added above do not matter.
    const int before = list.Count();
    FFrame.NewParam(false);
    // Must hold before Items(before) is read, as that index exists only once the new parameter has
    // been appended.
    ASSERT_EQ(list.Count(), before + 1);
    EXPECT_EQ(list.Items(before)->GetCode(), "新1");
    EXPECT_EQ(list.Items(before)->GetSource(), sCustom);
    int row = 0;
    while (FFrame.RowObject(row) && FFrame.RowObject(row) != CopyParam("标高"))
        ++row;
    // The insert takes its place from the current row, so the row has to be chosen before
    // NewParam(true).
    FFrame.SetCurrentRow(row);
    FFrame.NewParam(true);
    // With only the two slab parameters to begin with, the order becomes 板厚 0, 新2 1, 标高 2, 新1 3,
    // and 1 + 1 equals 2. Both lookups are by code, because the insert shifts the positions behind
    // it.
    EXPECT_EQ(list.IndexOf(CopyParam("新2")) + 1, list.IndexOf(CopyParam("标高")));
    FFrame.NewParam(false);
    EXPECT_EQ(list.Count(), before + 2) << "a cancelled dialog adds nothing";
    EXPECT_TRUE(FFrame.GetChanged());
}

} // namespace

namespace {

// The "..." of the expression cells: each opens its dialog with the copy's
// kind and values, and its choice goes into the copy only.
TEST_F(TCompPropertiesFrameTest, EditButtonsOpenTheirDialogsAndWriteTheChoiceIntoTheCopy)
{
    TCaComponent* pillar = AddComponent("KZ1", "柱", "砼柱");
    pillar->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
    Param(*pillar, "肢数", "2*2");
    Param(*pillar, "高度", "3000")->SetParamType(ptNumber);
    Param(*pillar, "图集编号", "");
    TCaCompParamList& params = *pillar->GetParamList();
    // AddShapeBoundParam gives back an index, which Items turns into the parameter. The colour
    // starts at 255 so that the choice made later is a visible change.
    TCaCompParam* colour =
        params.Items(params.AddShapeBoundParam("图形颜色", "图形颜色", "Color", ptNumber, "图形信息", false, "255"));
    colour->SetIsDisplay(true);
    colour->SetPRI("1");
    Load(*pillar);
    ASSERT_NE(dynamic_cast<TCaDigitizerParam*>(CopyParam("图形颜色")), nullptr);
    kvld::test::TScriptedPropDialogs dialogs;
    // The choice holds the text for the cell, a limb code, and the limbs along B and H. The last
    // two, 2 and 3, are read back from the copy's steel values below.
    dialogs.FHoopLimbs = kvld::THoopLimbsChoice{"4*3", "0404/0403", 2, 3};
    FFrame.SetDialogs(&dialogs);
    FFrame.OnChooseColor = [](int& Colour) {
        // The colour keeps blue in its highest byte (0xBBGGRR), so 0xFF0000 is pure blue and the
        // cell shows "clBlue". The starting 255 would be pure red.
        Colour = 0xFF0000;
        return true;
    };
    std::vector<std::string> edited;
    FFrame.OnEditExpression = [&](TCaComponent&, std::string& Expr) {
        // Records the expression before replacing it, which shows that the editor was opened with
        // the copy's present value.
        edited.push_back(Expr);
        Expr = "2900+100";
        return true;
    };
    // The three outcomes differ: Taken means the text in value is the new one, CloseEditor comes
    // with the colour, and None leaves value alone. "图集编号" ends in None because the pillar has no
    // "图集名称", which is what the message checked below says.
    struct {
        const char* Code;
        kvld::TCompEditButton Done;
        const char* Shown;
    } const cases[] = {
        {"肢数", kvld::TCompEditButton::Taken, "4*3"},
        {"高度", kvld::TCompEditButton::Taken, "2900+100"},
        {"图形颜色", kvld::TCompEditButton::CloseEditor, "clBlue"},
        {"图集编号", kvld::TCompEditButton::None, ""},
    };
    for (const auto& c : cases) {
        ASSERT_NE(CopyParam(c.Code), nullptr) << c.Code;
        std::string value = CopyParam(c.Code)->GetParamExpr();
        EXPECT_EQ(FFrame.EditButton(RowOf(c.Code), "ParamExpr", value), c.Done) << c.Code;
        EXPECT_EQ(value, c.Shown) << c.Code;
    }
    // One entry only: the height and the colour go through the frame's own callbacks, and the
    // atlas button stops before it opens a dialog.
    EXPECT_EQ(dialogs.FCalls, Texts{"选择箍筋 2*2 1 1"}) << "a pillar's layouts start at 1 without B and H";
    TCaCompSteelParamList* own = FFrame.CurrentCopy()->GetSteelParamList();
    EXPECT_EQ(kvld::SteelExpr(own, "B") + " " + kvld::SteelExpr(own, "H"), "2 3");
    EXPECT_EQ(edited, Texts{"3000"});
    // The new expression is not just in the text of the cell; the button also stored it in the
    // copy's parameter.
    EXPECT_EQ(CopyParam("高度")->GetParamExpr(), "2900+100");
    EXPECT_EQ(FFrame.CurrentCopy()->GetDigitizerColor(), 0xFF0000);
    EXPECT_EQ(FFrame.DrawnColor(), 0xFF0000);
    EXPECT_EQ(Messages(), Texts{"请先选择图集名称！"});
    EXPECT_EQ(pillar->GetParamList()->FindParamByCode("肢数")->GetParamExpr(), "2*2") << "the placed pillar waits";
}

TEST_F(TCompPropertiesFrameTest, ABeamsLimbsButtonShowsItsLayoutsAndTheChosenOneIsItsB)
{
    TCaComponent* beam = AddComponent("KL1", "梁", "框架梁");
    beam->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
    Param(*beam, "肢数", "2");
    Steel(*beam, "B", "2");
    Load(*beam);
    kvld::test::TScriptedPropDialogs dialogs;
    dialogs.FLimbLayout = 3;
    FFrame.SetDialogs(&dialogs);
    std::vector<TCaComponent*> reloaded;
    FFrame.OnReloadSteel = [&reloaded](TCaComponent* Copy) { reloaded.push_back(Copy); };
    std::string value = "2";
    FFrame.EditButton(RowOf("肢数"), "ParamExpr", value);
    // The dialog receives the count from "肢数" and the present layout from the steel value "B",
    // both 2 here. A beam gets this dialog where a pillar gets the hoop selection.
    EXPECT_EQ(dialogs.FCalls, Texts{"肢数布置 2 2"});
    EXPECT_EQ(kvld::SteelExpr(FFrame.CurrentCopy()->GetSteelParamList(), "B"), "3");
    EXPECT_EQ(reloaded, std::vector<TCaComponent*>{FFrame.CurrentCopy()}) << "the steel page shows the new layout";
    EXPECT_EQ(SteelExpr(*beam, "B"), "2") << "the placed beam waits for OK";
}

// What a stored value carries to its partners: the hoop and its limbs, the
// merged section bars, and the logs of the changes.
TEST_F(TCompPropertiesFrameTest, AStoredValueReachesItsPartnersAndTheLogs)
{
    TCaComponent* beam = AddComponent("KL1", "梁", "框架梁");
    Param(*beam, "箍筋", "A8@100/200(2)");
    Param(*beam, "肢数", "2");
    Param(*beam, "工作面宽", "300");
    Param(*beam, "板厚", "120");
    // A shape class the working copy can make again.
    beam->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
    Steel(*beam, "角筋", "4C25");
    Steel(*beam, "B边一侧中部筋", "2C22");
    Steel(*beam, "H边一侧中部筋", "");
    Steel(*beam, "全部纵筋", "");
    Steel(*beam, "截面编辑", "否");
    Load(*beam);
    TCaComponent& copy = *FFrame.CurrentCopy();
    // Plays one finished edit: set the expression, then let the frame pass it on. "截面编辑" was added
    // as a steel value and not to the parameter list, so the lookup falls through to the section's
    // steel list. The code must exist in one of the two, as the result is used unchecked.
    const auto store = [&](const char* Code, const char* Value) {
        TCaCompParam* p = CopyParam(Code);
        if (!p)
            p = kvld::ListShapeOf(copy.GetParameterizeShape())->GetSteelParamList()->FindParamByCode(Code);
        p->SetParamExpr(Value);
        FFrame.AfterParamStored(*p, Value);
    };
    // The number in brackets is the limb count, so "(4)" sets "肢数" to 4. The next store goes the
    // other way: 6 limbs rewrite only the brackets and leave "A8@100/200" alone.
    store("箍筋", "A8@100/200(4)");
    EXPECT_EQ(CopyParam("肢数")->GetParamExpr(), "4");
    EXPECT_EQ(copy.GetSteelLimbs(), "0401");
    store("肢数", "6");
    EXPECT_EQ(CopyParam("箍筋")->GetParamExpr(), "A8@100/200(6)");
    store("板厚", "150");
    store("工作面宽", "250");
    auto* shape = kvld::ListShapeOf(copy.GetParameterizeShape());
    store("截面编辑", "是");
    // The side bars are given for one side and count twice: 2C22 on each B side makes 4C22, added
    // to the corner bars 4C25. The empty H side adds nothing.
    EXPECT_EQ(kvld::SteelExpr(shape->GetSteelParamList(), "全部纵筋"), "4C25+4C22") << "the runs replace the long bars";
    EXPECT_EQ(kvld::SteelExpr(shape->GetSteelParamList(), "角筋"), "");
    EXPECT_EQ(FFrame.ParamChanges().FindByCode("工作面宽")->GetValue(), "250");
    // "板厚" was stored just like "工作面宽" but is not logged, so the log takes certain parameters and
    // not every change.
    EXPECT_EQ(FFrame.ParamChanges().FindByCode("板厚"), nullptr);
    // The limbs changed twice, to 4 through the hoop and then to 6 directly; the entry found
    // carries the last value.
    TCaPrjParamChangedItem* logged = FFrame.PositionChanges().FindByCode("肢数");
    ASSERT_NE(logged, nullptr);
    EXPECT_EQ(logged->GetValue(), "6");
    EXPECT_TRUE(logged->GetIsTop());
}

// Limbs stored on a ring beam announce the change (kind 48) up from the copy
// only when they name a horizontal hoop figure; empty limbs name none.
TEST_F(TCompPropertiesFrameTest, ARingBeamsLimbsNamingAHoopFigureAnnounceTheChange)
{
    TCaComponent* beam = AddComponent("QL1", "梁", "圈梁");
    Param(*beam, "箍筋", "A8@200(2)");
    Param(*beam, "肢数", "2");
    Load(*beam);
    kvld::test::TChangeKinds kinds;
    // The copy has no owner after the load, so a recorder takes that place and catches what the
    // copy announces upwards.
    FFrame.WorkingCopy()->SetOwner(&kinds);
    for (const auto& [limbs, announced] : {std::pair{"9", 0}, {"3", 1}, {"", 0}}) {
        // Clears what the previous limbs announced, so each count belongs to one store.
        kinds.FKinds.clear();
        TCaCompParam* count = CopyParam("肢数");
        count->SetParamExpr(limbs);
        FFrame.AfterParamStored(*count, limbs);
        EXPECT_EQ(kinds.Count(48), announced) << limbs;
    }
    // The hoop followed all three stores, "(9)", "(3)" and last "()". Empty limbs empty the
    // brackets but do not remove them.
    EXPECT_EQ(CopyParam("箍筋")->GetParamExpr(), "A8@200()");
    // The recorder is a local and the copy lives on in the fixture's frame, so the copy must not
    // keep pointing to it.
    FFrame.WorkingCopy()->SetOwner(nullptr);
}

// A summary value of a wall offers a new name; its material offers one too,
// and answered No that offer stops the summary question of the same edit.
// Yes names the wall by its material and position.
TEST_F(TCompPropertiesFrameTest, AWallsMaterialOffersANewNameAndStopsTheSummaryQuestion)
{
    TCaComponent* wall = AddComponent("Q1", "墙", "砖墙");
    Param(*wall, "构件名称", "Q1");
    Param(*wall, "材质", "页岩砖");
    Param(*wall, "墙位置", "外墙");
    // Only the thickness is marked as a summary value, so it alone raises the summary question;
    // the material has a question of its own.
    Param(*wall, "墙体厚度", "240")->SetIsSumCharacter(true);
    Load(*wall);
    Texts asked;
    // Captured by reference: the same callback answers No for the first three edits and Yes after
    // the switch below.
    bool yes = false;
    FFrame.OnConfirm = [&](const std::string& Text) {
        asked.push_back(Text);
        return yes;
    };
    const std::string summary = "汇总特征参数已经改变，是否生成新构件名称？";
    const std::string material = "材质已经改变，是否生成新构件名称？";
    FFrame.AfterParamStored(*CopyParam("墙体厚度"), "200");
    FFrame.AfterParamStored(*CopyParam("材质"), "灰砂砖");
    FFrame.AfterParamStored(*CopyParam("墙体厚度"), "180");
    // Three edits but two questions. After the refused material offer, the second thickness change
    // asks nothing.
    EXPECT_EQ(asked, (Texts{summary, material}));
    EXPECT_EQ(FFrame.CurrentCopy()->GetName(), "Q1");
    yes = true;
    // Stored first this time because the name is built from the parameter's value: "灰砂砖" and the
    // position "外墙" give "灰砂砖外墙". The earlier material edit only announced the text.
    CopyParam("材质")->SetParamExpr("灰砂砖");
    FFrame.AfterParamStored(*CopyParam("材质"), "灰砂砖");
    EXPECT_EQ(asked.back(), material);
    EXPECT_EQ(FFrame.CurrentCopy()->GetName(), "灰砂砖外墙");
    EXPECT_EQ(CopyParam("构件名称")->GetParamExpr(), "灰砂砖外墙");
    EXPECT_EQ(wall->GetName(), "Q1") << "the placed wall waits for OK";
}

TEST_F(TCompPropertiesFrameTest, LockCellsShowWhetherARowIsFixedLockedOrFree)
{
    TCaComponent* slab = AddComponent("B1", "板", "现浇板");
    Param(*slab, "板厚", "120");
    Param(*slab, "标高", "0")->SetISLock(true);
    // No lock is set here, so the image for a fixed row comes from the parameter itself and not
    // from its lock flag.
    Param(*slab, "体积", "1"); // calculated: fixed
    Load(*slab);
    EXPECT_EQ(FFrame.LockImage(RowOf("板厚"), "ISLock"), 16);
    EXPECT_EQ(FFrame.LockImage(RowOf("标高"), "ISLock"), 15);
    EXPECT_EQ(FFrame.LockImage(RowOf("体积"), "ISLock"), 35);
    // The images belong to the lock column; in any other column -1 stands for no image, even on a
    // row that has one.
    EXPECT_EQ(FFrame.LockImage(RowOf("板厚"), "ParamExpr"), -1);
}

} // namespace

namespace {

// A width typed on "参数图" of a rectangular section: the section size follows
// into "截面尺寸", the atlas number is cleared; "板厚" of a plain section is
// neither typed nor left untinted; a refused text stores nothing.
TEST_F(TCompPropertiesFrameTest, AWidthTypedOnTheMapWritesTheSectionSizeAndClearsTheAtlasNumber)
{
    // Both rows must exist in the copy before the load, as they are the places the typed width is
    // carried to.
    LoadRectanglePillar({{"截面尺寸", ""}, {"图集编号", "03G101"}});
    TCaListParameterizeShape* shape = FFrame.MapShape();
    ASSERT_NE(shape, nullptr);
    TCaParameterizeShapeParamList& params = *shape->GetShapeParamList();
    ASSERT_GT(params.Count(), 0);
    TCaParameterizeShapeParam* width = params.Items(0);
    EXPECT_TRUE(FFrame.MapCanEdit(width, "ParamExpr"));
    EXPECT_FALSE(FFrame.MapCanEdit(width, "Code"));
    kvld::TVariant typed(std::string(" 450 "));
    int refused = 0;
    // The test does the grid's part of an edit: ask the frame first, store the text it may have
    // changed, then report the store. The size text is written only by the last step.
    FFrame.MapBeforeStore(*width, typed, refused);
    ASSERT_EQ(refused, 0);
    width->SetParamExpr(typed.AsString());
    FFrame.MapAfterStore("ParamExpr");
    EXPECT_EQ(CopyParam("截面尺寸")->GetParamExpr(), shape->GetSizeText());
    // Comparing the two texts above would also pass if neither had changed; finding 450 shows that
    // the width really arrived.
    EXPECT_NE(shape->GetSizeText().find("450"), std::string::npos) << shape->GetSizeText();
    EXPECT_EQ(CopyParam("图集编号")->GetParamExpr(), "");
    EXPECT_TRUE(FFrame.GetChanged());
    kvld::TVariant bad(std::string("x"));
    FFrame.MapBeforeStore(*width, bad, refused);
    // -1 reports a refusal, where the accepted text left the 0 it was given.
    EXPECT_EQ(refused, -1);
    // Exactly one message in the whole test, so the accepted width raised none.
    EXPECT_EQ(Messages().size(), 1u) << "the refusal is shown";
}

} // namespace

namespace {

// "底标高" offers the bottoms a kind can stand on.
TEST_F(TCompPropertiesFrameTest, TheBottomElevationListKeepsTheBottomsOfTheKind)
{
    TOption* option = GetGlobalOptionList()->FindOption("底标高列表");
    if (!option)
        option = GetGlobalOptionList()->AddOption("底标高列表");
    // The option list is global and shared with other tests, so its codes are kept here and put
    // back at the end.
    Texts saved;
    for (int i = 0; i < option->Count(); ++i)
        saved.push_back(option->GetItem(i)->GetCode());
    option->Clear();
    for (const char* code : {"[层底标高]", "[基础顶标高]", "[基础梁顶标高]"})
        option->AddItem(code, code);
    // The option holds three bottoms and each kind keeps its own: all keep the storey bottom, the
    // constructional column and concrete wall add the foundation beam's top, the concrete column
    // adds the foundation's top, and the slab adds none.
    struct {
        const char* Category;
        const char* SubClass;
        Texts Offered;
    } const cases[] = {
        {"柱", "构造柱", {"[层底标高]", "[基础梁顶标高]"}},
        {"墙", "砼墙", {"[层底标高]", "[基础梁顶标高]"}},
        {"柱", "砼柱", {"[层底标高]", "[基础顶标高]"}},
        {"板", "现浇板", {"[层底标高]"}},
    };
    for (const auto& c : cases) {
        TCaComponent* component = AddComponent("C", c.Category, c.SubClass);
        Param(*component, "底标高", "[层底标高]");
        // A frame of its own for each case, so nothing from the kind before can show in the list.
        kvld::TCompPropertiesFrame frame;
        frame.WorkingCopy()->Assign(component);
        frame.LoadItem(frame.WorkingCopy(), true, false);
        TCaCompParam* bottom = frame.CurrentCopy()->GetParamList()->FindParamByCode("底标高");
        int row = 0;
        while (frame.RowObject(row) && frame.RowObject(row) != bottom)
            ++row;
        Texts offered;
        EXPECT_TRUE(frame.PickList(row, "ParamExpr", offered)) << c.SubClass;
        EXPECT_EQ(offered, c.Offered) << c.SubClass;
    }
    // The cases above use EXPECT only, so a failed one does not leave the function early and this
    // restore is still reached.
    option->Clear();
    for (const std::string& code : saved)
        option->AddItem(code, code);
}

} // namespace

namespace {

// "数字化类型" shows a picture of its kind beside its result.
TEST_F(TCompPropertiesFrameTest, TheDigitizerTypeShowsThePictureOfItsKind)
{
    // "面" and "线式面" share picture 3, and "体" has none, so -1 is a proper answer for a kind and not
    // only for a wrong column.
    const struct {
        const char* Kind;
        int Image;
    } cases[] = {{"点", 0}, {"线", 1}, {"线段", 2}, {"面", 3}, {"线式面", 3}, {"体", -1}};
    for (const auto& c : cases) {
        TCaComponent* component = AddComponent("C", "其他", "其他");
        TCaCompParamList& params = *component->GetParamList();
        TCaCompParam* kind =
            params.Items(params.AddShapeBoundParam("数字化类型", "数字化类型", "", ptText, "图形信息", false, c.Kind));
        kind->SetIsDisplay(true);
        kind->SetPRI("1");
        kvld::TCompPropertiesFrame frame;
        frame.WorkingCopy()->Assign(component);
        frame.LoadItem(frame.WorkingCopy(), true, false);
        TCaCompParam* shown = frame.CurrentCopy()->GetParamList()->FindParamByCode("数字化类型");
        // The picture is that of the result, so the result has to be the kind itself before the
        // image can be judged.
        ASSERT_EQ(shown->GetParamResult(), c.Kind);
        int row = 0;
        while (frame.RowObject(row) && frame.RowObject(row) != shown)
            ++row;
        EXPECT_EQ(frame.DigitizerTypeImage(row, "ParamResult"), c.Image) << c.Kind;
        // The same row gives no picture in the expression column.
        EXPECT_EQ(frame.DigitizerTypeImage(row, "ParamExpr"), -1) << c.Kind;
    }
}

} // namespace

namespace {

// "图集编号" opens "选择图集编号" for the kind, the named atlas and the
// section; the chosen set's values go into the copy's section and its number
// into the cell.
TEST_F(TCompPropertiesFrameTest, TheAtlasNumberButtonAppliesTheChosenSetToTheSection)
{
    LoadRectanglePillar({{"图集名称", "11G101"}, {"图集编号", ""}, {"截面尺寸", ""}});
    TCaListParameterizeShape* shape = FFrame.MapShape();
    ASSERT_NE(shape, nullptr);
    // Points into the copy's own section. The value is read through it again after the button, so
    // the set has to be applied to this parameter in place.
    TCaParameterizeShapeParam* width = shape->GetShapeParamList()->Items(0);
    auto set = kvld::MakeObject<TCaPictureSet>();
    set->SetPictureSetNo("KZ-3");
    // The set names its value by the section's own parameter code, which is how the 650 finds its
    // way to the width.
    set->AddParam(width->GetCode(), "650");
    kvld::test::TScriptedPropDialogs dialogs;
    // Only a plain pointer is handed over; the set stays owned by the test and has to live until
    // the button has been pressed.
    dialogs.FPictureSet = set.get();
    FFrame.SetDialogs(&dialogs);
    std::string value;
    EXPECT_EQ(FFrame.EditButton(RowOf("图集编号"), "ParamExpr", value), kvld::TCompEditButton::Taken);
    EXPECT_EQ(value, "KZ-3");
    // The recorded call lists category, subclass, the atlas name from "图集名称" and the section's
    // name, the four things the choice is narrowed by.
    EXPECT_EQ(dialogs.FCalls, Texts{"选择图集编号 柱 砼柱 11G101 " + shape->GetName()});
    EXPECT_EQ(width->GetParamExpr(), "650");
    EXPECT_NE(CopyParam("截面尺寸")->GetParamExpr().find("650"), std::string::npos);
    EXPECT_TRUE(FFrame.GetChanged());
}

} // namespace

namespace {

// A trench along a wall has no working face on that side: "是否靠墙" = "是"
// clears the section's "b3"; "否" leaves it.
TEST_F(TCompPropertiesFrameTest, ATrenchAlongAWallHasNoWorkingFaceOnThatSide)
{
    TCaComponent* trench = AddComponent("GC1", "土方工程", "地沟");
    trench->SetParameterizeShape(kvld::test::NewShape("TCaTrenchAParameterizerShape"));
    Param(*trench, "是否靠墙", "否");
    Load(*trench);
    TCaListParameterizeShape* shape = FFrame.MapShape();
    ASSERT_NE(shape, nullptr);
    TCaParameterizeShapeParam* face = shape->GetShapeParamList()->FindParamByCode("b3");
    ASSERT_NE(face, nullptr);
    // Set on the copy's section after the load, so there is a value that "否" can leave and "是" can
    // clear.
    face->SetParamExpr("300");
    FFrame.AfterParamStored(*CopyParam("是否靠墙"), "否");
    EXPECT_EQ(face->GetParamExpr(), "300");
    FFrame.AfterParamStored(*CopyParam("是否靠墙"), "是");
    // Cleared means "0", not an empty expression.
    EXPECT_EQ(face->GetParamExpr(), "0");
}

} // namespace

namespace {

// An owner that keeps the pictures of the copy it holds in a folder of the test.
class TCopyPictureStore : public TCaBaseItem, public ICaImageStore {
    KVLD_CLASS(TCopyPictureStore, TCaBaseItem)

public:
    std::string FPath;
    std::string GetImageStorePath() override { return FPath; }
};
// No creator is passed, as the test makes its one store itself. TBoundedRectangle below passes
// one, because the working copy has to make a section of the same class.
KVLD_DEFINE_CLASS_INLINE(TCopyPictureStore, TCaBaseItem, nullptr, {})

// A rectangle that objects to sizes over 2000 itself.
class TBoundedRectangle : public TCaRectangleParameterizeShape {
    KVLD_CLASS(TBoundedRectangle, TCaRectangleParameterizeShape)

public:
    // An empty Message means the value is accepted. Text that is not a number counts as 0 and
    // passes here, and so does exactly 2000; 2500 is objected to.
    void ValidateParamValue(std::string_view Name, std::string_view Text, std::string& Message) override
    {
        Message = kvld::StrToFloatDef(Text, 0) > 2000 ? std::string(Name) + "不能大于2000！" : std::string();
    }
};
KVLD_DEFINE_CLASS_INLINE(TBoundedRectangle, TCaRectangleParameterizeShape, kvld::NewModelObject<TBoundedRectangle>, {})

// The picture frame's logic behind the hidden page "图片" of Frame.
void WirePicturePage(kvld::TCompPropertiesFrame& Frame, kvld::TComponentPicture& Picture, Texts& Bound)
{
    Frame.OnBindPicture = [&Picture, &Bound](TCaComponentImage* Image, const std::string& Path,
                                             const std::string& FileName) {
        // A missing image is recorded as "nothing" and still goes on to Init, so that the picture
        // lets go of the image it showed before.
        Bound.push_back(Image ? Path + " " + FileName : "nothing");
        Picture.Init(Image, Path, "构件", FileName);
    };
    Frame.OnSavePicture = [&Picture](const std::string& Path) { Picture.Save(Path); };
    Frame.OnReleasePicture = [&Picture] { Picture.Release(); };
}

// The names of the files in Folder.
Texts FileNames(const std::filesystem::path& Folder)
{
    Texts names;
    // With the error code, a folder that does not exist gives an empty list and no exception. The
    // check before OK needs this, as the picture folder may not have been made yet.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Folder, error))
        names.push_back(entry.path().stem().string());
    return names;
}

// The hidden page "图片": a copy without a picture store binds nothing; with
// one its image is bound with the store and its GUID, a picture added is
// written there at OK only, and a cancel lets it go unwritten.
TEST_F(TCompPropertiesFrameTest, ThePicturePageWritesTheCopysPicturesAtOkOnly)
{
    kvld::test::TTempFolder folder;
    const std::filesystem::path picture = kvld::test::WritePicture(folder.Path(), "blue.png", 40, 30);
    TCopyPictureStore store;
    store.FPath = (folder.Path() / "库").string();
    TCaComponent* slab = AddComponent("B1", "板", "现浇板");
    const std::string guid = "{5E6F9A21-8A52-4E8B-9D6C-1A2B3C4D5E6F}";
    slab->SetTemplateGUID(guid);

    kvld::TComponentPicture shown;
    Texts bound;
    WirePicturePage(FFrame, shown, bound);
    Load(*slab);
    EXPECT_EQ(bound, Texts{"nothing"});
    EXPECT_EQ(shown.GetImage(), nullptr);

    // Assigned anew because the owner has to be in place before LoadItem binds the picture, and
    // the first load ran without one.
    FFrame.WorkingCopy()->Assign(slab);
    // Set after the copy was made: a top component's copy has no owner.
    FFrame.WorkingCopy()->SetOwner(&store);
    FFrame.LoadItem(FFrame.WorkingCopy(), true, false);
    EXPECT_EQ(bound.back(), store.FPath + " " + guid);
    ASSERT_NE(shown.GetImage(), nullptr);
    shown.Add(kvld::TComponentPictures::ckPicture, picture);
    EXPECT_TRUE(FileNames(store.FPath + "/图片").empty()) << "nothing is written before OK";
    // The apply is what writes: the added file appears in the store named after the copy's GUID,
    // not after "blue.png".
    FFrame.ApplyChanges();
    EXPECT_EQ(FileNames(store.FPath + "/图片"), Texts{guid});
    FFrame.ReleaseData();
    EXPECT_EQ(shown.GetImage(), nullptr);
    // The store is a local and the copy belongs to the fixture's frame, so the link is cut before
    // the store goes away.
    FFrame.WorkingCopy()->SetOwner(nullptr);

    kvld::TCompPropertiesFrame cancelled;
    kvld::TComponentPicture other;
    WirePicturePage(cancelled, other, bound);
    // A second GUID makes a picture written by mistake show up as another name beside the first;
    // with the old GUID it would go unnoticed.
    slab->SetTemplateGUID("{6E6F9A21-8A52-4E8B-9D6C-1A2B3C4D5E6F}");
    cancelled.WorkingCopy()->Assign(slab);
    cancelled.WorkingCopy()->SetOwner(&store);
    cancelled.LoadItem(cancelled.WorkingCopy(), true, false);
    other.Add(kvld::TComponentPictures::ckPicture, picture);
    cancelled.CancelChanges();
    EXPECT_EQ(other.GetImage(), nullptr);
    EXPECT_EQ(FileNames(store.FPath + "/图片"), Texts{guid}) << "the cancelled picture is not written";
}

// The hidden page "钢筋" takes the copy after every edit, not at the load,
// and forgets it at a cancel.
TEST_F(TCompPropertiesFrameTest, TheSteelPageTakesTheCopyAfterEachEditAndForgetsItAtACancel)
{
    std::vector<TCaComponent*> loaded;
    FFrame.OnReloadSteel = [&loaded](TCaComponent* Copy) { loaded.push_back(Copy); };
    TCaComponent* slab = AddComponent("B1", "板", "现浇板");
    Param(*slab, "板厚", "120");
    Load(*slab);
    // Stops a reload at the load itself from passing for the one the edit must cause.
    EXPECT_TRUE(loaded.empty());
    // Goes through the grid's provider and so runs a whole edit, unlike the tests that call
    // AfterParamStored directly. 0 means the text was stored.
    ASSERT_EQ(FFrame.Provider().SetEditText(RowOf("板厚"), "ParamExpr", "150"), 0);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), FFrame.CurrentCopy());
    FFrame.CancelChanges();
    // The cancel calls the page once more with null, so it does not keep a pointer to a copy that
    // no longer exists.
    EXPECT_EQ(loaded.back(), nullptr);
}

// The section's own objection to a typed value shows its message, and the
// store keeps the parameter's expression.
TEST_F(TCompPropertiesFrameTest, TheSectionsOwnObjectionKeepsTheValue)
{
    // Registered only around the load, in which the copy makes its own section of this class.
    TCaBaseItemFactory::GetInstance().RegisterClass(TBoundedRectangle::StaticClassInfo());
    TCaComponent* pillar = AddComponent("KZ1", "柱", "砼柱");
    auto section = kvld::MakeObject<TBoundedRectangle>();
    section->InitNewShape();
    pillar->SetParameterizeShape(std::move(section));
    Load(*pillar);
    // Taken back before the first ASSERT, so a failure below cannot leave the class registered for
    // later tests.
    TCaBaseItemFactory::GetInstance().UnregisterClass(TBoundedRectangle::StaticClassInfo());
    TCaListParameterizeShape* shape = FFrame.MapShape();
    ASSERT_NE(dynamic_cast<TBoundedRectangle*>(shape), nullptr) << "the copy holds the same kind of section";
    TCaParameterizeShapeParam* width = shape->GetShapeParamList()->Items(0);
    // Stays right for both cases, because MapBeforeStore only prepares the text and nothing is
    // stored in the width between them.
    const std::string before = width->GetParamExpr();
    struct {
        const char* Typed;
        std::string Stored;
        Texts Messages;
    } const cases[] = {{"900", "900", {}}, {"2500", before, {width->GetCode() + "不能大于2000！"}}};
    for (const auto& c : cases) {
        FNotifier.FMessages.clear();
        kvld::TVariant typed(std::string(c.Typed));
        int refused = 0;
        FFrame.MapBeforeStore(*width, typed, refused);
        // Unlike text that is no number, which gives -1, the section's objection lets the store go
        // on, but with the old expression in place of the typed one.
        EXPECT_EQ(refused, 0) << c.Typed << ": the store completes";
        EXPECT_EQ(typed.AsString(), c.Stored) << c.Typed;
        EXPECT_EQ(Messages(), c.Messages) << c.Typed;
    }
}

// A helix stair's angle beyond a full turn is refused on "参数图" as on
// "构件参数": the message shows and "Deg" keeps its expression.
TEST_F(TCompPropertiesFrameTest, TheMapRefusesAHelixStairsAngleOverAFullTurn)
{
    TCaComponent* stair = AddComponent("LT1", "楼梯", "螺旋楼梯");
    auto section = kvld::MakeObject<TCaHelixStairwayParameterizeShape>();
    section->InitNewShape();
    stair->SetParameterizeShape(std::move(section));
    Load(*stair);
    TCaListParameterizeShape* shape = FFrame.MapShape();
    ASSERT_NE(dynamic_cast<TCaHelixStairwayParameterizeShape*>(shape), nullptr);
    TCaParameterizeShapeParam* angle = shape->GetShapeParamList()->FindParamByCode("Deg");
    ASSERT_NE(angle, nullptr);
    const std::string before = angle->GetParamExpr();
    // A full turn, 360, is still accepted; 361 lies above the range and 0.5 below its lower end of
    // 1. Both refusals put the old expression back into the typed value.
    struct {
        const char* Typed;
        std::string Stored;
        Texts Messages;
    } const cases[] = {{"360", "360", {}},
                       {"361", before, {"旋转角度只能取1到360之间的值"}},
                       {"0.5", before, {"旋转角度只能取1到360之间的值"}}};
    for (const auto& c : cases) {
        // Messages gather in the fixture's notifier, so they are emptied to keep each case's list
        // its own.
        FNotifier.FMessages.clear();
        kvld::TVariant typed(std::string(c.Typed));
        int refused = 0;
        FFrame.MapBeforeStore(*angle, typed, refused);
        EXPECT_EQ(typed.AsString(), c.Stored) << c.Typed;
        EXPECT_EQ(Messages(), c.Messages) << c.Typed;
    }
}

} // namespace
