// The template frame and "构件类属性" without widgets: the states recorded for
// deleted, revived and renamed parameters, the locks, the value checks of the
// template's table, the rows of the definition's edit view and the dialog's
// widths and cancel.
#include "Forms/Properties/kvldTemplateCompProperties.h"

#include "ScriptedPropDialogs.h"
#include "TemplateScene.h"

#include "BusiModel/FoundationShapes/unCaPictureSet.h"
#include "BusiModel/SteelShapes/unCaSteelShapeManager.h"

#include "BusiModel/Params/unCaCombinParamCollectItem.h"
#include "BusiModel/Params/unCaParameterizeShapeParam.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaRectangleParameterizeShape.h"
#include "BusiModel/Project/unCaCompParamTreeView.h"
#include "Forms/Properties/kvldEdtCompSetProp.h"
#include "Forms/Properties/kvldPropEditorLists.h"
#include "Forms/Properties/kvldPropertyValueRules.h"
#include "Forms/Properties/unCaCompSetEditView.h"

#include <gtest/gtest.h>

namespace {

using kvld::test::AddParam;
using kvld::TUndoSuspendScope;

using kvld::test::TTemplateScene;

// The frame, the view item that records changes, and one slab definition. The reference to the
// current template is taken last, because it is read through the definition.
struct TTemplateFrameTest : TTemplateScene {
    kvld::TTemplateCompPropertiesFrame FFrame;
    // Records what happened to the template's parameters. The frame works on it but the fixture
    // owns it, so tests can inspect it directly.
    std::unique_ptr<TCaCompViewItem> FItem = kvld::MakeObject<TCaCompViewItem>();
    TCaComponentSet* FSet = AddDefinition("B1", "板", "现浇板");
    TCaTemplateComponent& FTemplate = *FSet->GetCurrentTemplate();

    // Call this after the parameters have been added. The view item takes in the template first,
    // because the frame is given both and looks its entries up there.
    void Load()
    {
        FItem->Load(&FTemplate);
        ASSERT_TRUE(FFrame.LoadTemplate(&FTemplate, FItem.get(), false, true));
    }
    // Finds the row by object identity; a null row object marks the end. Group rows hold other
    // objects, so they count as rows but do not match a parameter. A hidden parameter gives -1.
    int RowOf(TObject* Param)
    {
        for (int row = 0; FFrame.RowObject(row); ++row)
            if (FFrame.RowObject(row) == Param)
                return row;
        return -1;
    }
    void Select(TObject* Param) { FFrame.SetCurrentRow(RowOf(Param)); }
    TCaCompParam* Find(std::string_view Code) { return FTemplate.GetParamList()->FindParamByCode(Code); }
    // "编辑属性" answers OK with the given code.
    void AnswerDialog(std::string Code)
    {
        // The code is captured by value, because the handler is called long after this helper has
        // returned.
        FFrame.OnPropertyDialog = [Code](TCaCompParam& Param, int) {
            Param.SetCode(Code);
            Param.SetName(Code);
            return true;
        };
    }
    // Counts the view item's entries with this name, so a duplicate shows as 2 and a dropped entry
    // as 0. Entries of another type are passed over by the cast.
    int EntriesFor(std::string_view Code)
    {
        int count = 0;
        TCaParamViewItemList& entries = FItem->GetParamViewItemList();
        for (int i = 0; i < entries.GetCount(); ++i)
            if (auto* entry = dynamic_cast<TCaParamViewItem*>(entries.GetItem(i)); entry && entry->GetName() == Code)
                ++count;
        return count;
    }
};

TEST_F(TTemplateFrameTest, DeletingANewParameterLeavesNoEntryAnOldOneAnEntryInDelThatNewRevives)
{
    Shown(FTemplate, "板厚", "120");
    Shown(FTemplate, "自定义", "1");
    Load();
    // Agrees to this exact question alone. Any other wording would be answered with no and the
    // deletion would not happen.
    FFrame.OnConfirm = [](const std::string& Text) { return Text == "确定要删除该参数？"; };
    // Added in this dialog, then deleted: no trace for the instances.
    Select(Find("自定义"));
    AnswerDialog("新参数");
    FFrame.NewParam(false);
    TCaCompParam* added = Find("新参数");
    ASSERT_NE(added, nullptr);
    // stAdd marks it as made since loading, which is what lets the deletion below drop its entry
    // altogether.
    EXPECT_EQ(added->GetState(), stAdd);
    EXPECT_EQ(EntriesFor("新参数"), 1);
    Select(added);
    FFrame.DeleteParam();
    EXPECT_EQ(Find("新参数"), nullptr);
    EXPECT_EQ(EntriesFor("新参数"), 0);
    // An older one: its entry stays in stDel and still points at it.
    TCaCompParam* old = Find("自定义");
    Select(old);
    FFrame.DeleteParam();
    EXPECT_EQ(Find("自定义"), nullptr);
    // The parameter has left the template's list, yet the object is still there and serves as the
    // key to its entry.
    TCaParamViewItem* entry = FFrame.FindEntry(old);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetState(), stDel);
    EXPECT_EQ(old->GetState(), stDel);
    // The change is passed upwards: the view item and the template both count as edited.
    EXPECT_EQ(FItem->GetState(), stEdit);
    EXPECT_EQ(FTemplate.GetEditState(), stEdit);
    // "新增" with its code brings the same parameter back.
    Select(Find("板厚"));
    AnswerDialog("自定义");
    FFrame.NewParam(false);
    // The comparison is by pointer: the deleted object itself returns, not a new one with the same
    // code.
    EXPECT_EQ(Find("自定义"), old);
    // The entry is reused and goes from stDel to stEdit, so the count of entries stays at 1.
    EXPECT_EQ(entry->GetState(), stEdit);
    EXPECT_EQ(EntriesFor("自定义"), 1);
    EXPECT_TRUE(FFrame.GetModified());
}

TEST_F(TTemplateFrameTest, ARenamedCodeRewritesTheBracketedReferencesANameOrUnitChangeNothing)
{
    TCaCompParam* thickness = Shown(FTemplate, "板厚", "120");
    TCaCompParam* volume = Shown(FTemplate, "体积", "[板厚]*2+[板厚]");
    // 板厚度 begins with 板厚 but is another code. It must survive the rename, so the match has to
    // cover the whole bracket.
    TCaCompParam* area = Shown(FTemplate, "面积", "[板厚]/[板厚度]");
    Load();
    Select(thickness);
    // This answer changes name and unit but not the code, on which the references rest.
    FFrame.OnPropertyDialog = [](TCaCompParam& Param, int) {
        Param.SetName("板的厚度");
        Param.SetUnits("mm");
        return true;
    };
    FFrame.EditParam();
    EXPECT_EQ(volume->GetParamExpr(), "[板厚]*2+[板厚]");
    AnswerDialog("厚度");
    FFrame.EditParam();
    // Both references in the one formula are rewritten, not just the first.
    EXPECT_EQ(volume->GetParamExpr(), "[厚度]*2+[厚度]");
    EXPECT_EQ(area->GetParamExpr(), "[厚度]/[板厚度]");
    EXPECT_EQ(thickness->GetState(), stEdit);
    // Letter case is ignored within the bracket, while the longer code stays.
    EXPECT_EQ(kvld::ReplaceBracketedCode("[ab]+[AB]+[abc]", "Ab", "x"), "[x]+[x]+[abc]");
}

TEST(TemplateSectionBars, SideBarsMergeIntoAllLongBarsInRuns)
{
    // The arguments are the corner bars and the two side entries. Side counts are doubled: 2C22
    // gives 4C22 and 1C20 gives 2C20.
    EXPECT_EQ(kvld::MergeSectionBars("4C25", "2C22", "1C20"), "4C25+4C22+2C20");
    EXPECT_EQ(kvld::MergeSectionBars("1C25", "", ""), "1C25");
    // Neighbouring runs of the same bar are added up: 2C22 plus twice 1C22 makes 4C22.
    EXPECT_EQ(kvld::MergeSectionBars("2C25+2C22", "1C22", ""), "2C25+4C22");
    EXPECT_EQ(kvld::MergeSectionBars("", "", ""), "") << "no bars: 全部纵筋 keeps its value";
}

TEST_F(TTemplateFrameTest, TheLockOfAFixedRowStaysAndAFreeOneToggles)
{
    TCaCompParam* form = Shown(FTemplate, "截面形式", "矩形");
    TCaCompParam* thickness = Shown(FTemplate, "板厚", "120");
    Load();
    // The section form is one of the fixed rows, so the toggle has no effect and leaves no trace
    // in its state or in the frame.
    FFrame.ToggleLock(RowOf(form));
    EXPECT_FALSE(form->GetISLock());
    EXPECT_EQ(form->GetState(), stNone);
    EXPECT_FALSE(FFrame.GetModified());
    FFrame.ToggleLock(RowOf(thickness));
    EXPECT_TRUE(thickness->GetISLock());
    EXPECT_EQ(thickness->GetState(), stEdit);
    EXPECT_TRUE(FFrame.GetModified());
    // The new lock takes effect at once: the value cell can no longer be edited.
    EXPECT_FALSE(FFrame.CanEditCell(RowOf(thickness), "ParamExpr")) << "locked";
}

TEST_F(TTemplateFrameTest, TypedValuesFollowTheTemplatesTable)
{
    // Sets the grades behind "工程默认"; the mortar grade M7.5 is the text expected for it below.
    SetPillarGrades("C40", "M7.5");
    FSet->SetCompCategory("柱");
    FSet->SetCompSubClass("砖柱");
    TCaCompParam* mortar = Shown(FTemplate, "砂浆强度等级", "M5");
    Shown(FTemplate, "马凳筋排数", "1");
    Load();
    // The expected text of a refusal, which appears once for each part that fails.
    const std::string rows =
        "请输入左标注排数/右标注排数，如1/1，输入一个数字时，表示左右相同，数字范围[0,1000]!";
    struct {
        const char* Code;
        const char* Typed;
        bool Accepted;
        std::string Stored;
        std::vector<std::string> Messages;
    } const cases[] = {
        {"砂浆强度等级", "工程默认", true, "M7.5", {}},
        {"马凳筋排数", "2/1001", false, "", {rows}},
        {"马凳筋排数", "3", true, "3", {}},
        {"马凳筋排数", "x/y", false, "", {rows, rows}},
    };
    for (const auto& c : cases) {
        std::string value = c.Typed;
        // CheckValue gives its messages back through this list and not through the notifier.
        std::vector<std::string> messages;
        EXPECT_EQ(FFrame.CheckValue(*Find(c.Code), value, messages), c.Accepted) << c.Code << " " << c.Typed;
        EXPECT_EQ(messages, c.Messages) << c.Typed;
        if (c.Accepted) {
            EXPECT_EQ(value, c.Stored) << c.Typed;
        }
    }
    // "工程默认" stands first in the template's lists.
    std::vector<std::string> items;
    // The list for a grade is checked to the extent of its first item, the project default.
    ASSERT_TRUE(FFrame.PickList(RowOf(mortar), "ParamExpr", items));
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "工程默认");
}

TEST_F(TTemplateFrameTest, ADoorNameUsedAnywhereInTheProjectIsRefused)
{
    TCaComponentSet* door = AddDefinition("M2", "门窗洞", "门");
    // The second door sits on another floor path, so finding its name proves that the check covers
    // more than the floor in hand.
    AddDefinition("M1", "门窗洞", "门")->SetFloorIDPath("elsewhere");
    TCaTemplateComponent& t = *door->GetCurrentTemplate();
    TCaCompParam* name = Shown(t, "构件名称", "M2");
    // The door's own template is loaded here in place of the fixture's slab.
    FItem->Load(&t);
    FFrame.LoadTemplate(&t, FItem.get(), false, true);
    std::string value = "M1";
    std::vector<std::string> messages;
    EXPECT_FALSE(FFrame.CheckValue(*name, value, messages));
    EXPECT_EQ(messages, std::vector<std::string>{"该工程内已经存在“M1”，请修改！"});
    // A name nobody uses passes, so the refusal was due to M1 being taken.
    value = "M3";
    messages.clear();
    EXPECT_TRUE(FFrame.CheckValue(*name, value, messages));
}

TEST_F(TTemplateFrameTest, CancelPutsBackTheSavedNameAndParametersAndDropsTheNewOnes)
{
    TCaCompParam* thickness = Shown(FTemplate, "板厚", "120");
    Load();
    // Comes before the edits, which are the changes the cancel has to undo.
    FFrame.SetTopTemplate(&FTemplate);
    thickness->SetParamExpr("150");
    FTemplate.ChangeName("B9");
    Select(thickness);
    AnswerDialog("新参数");
    FFrame.NewParam(false);
    FFrame.CancelChanges();
    EXPECT_EQ(FTemplate.GetName(), "B1");
    // Looked up again by code and not through the earlier pointer, since a cancel may put back
    // other objects than the ones edited.
    EXPECT_EQ(Find("板厚")->GetParamExpr(), "120");
    EXPECT_EQ(Find("新参数"), nullptr);
}

TEST_F(TTemplateFrameTest, ARectanglesThicknessOnTheSketchPageIsLockedAndTinted)
{
    TCaParameterizeShapeParam* thickness = nullptr;
    TCaParameterizeShapeParam* width = nullptr;
    {
        TUndoSuspendScope suspended;
        // The sketch belongs to the definition, not to the template, so it is set there before the
        // frame is loaded.
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape());
        ASSERT_NE(shape, nullptr);
        TCaParameterizeShapeParamList* list = shape->GetShapeParamList();
        for (const char* code : {"板厚", "b"}) {
            auto param = kvld::MakeObject<TCaParameterizeShapeParam>();
            // Code and owner are set before the list takes the parameter over through release.
            param->SetCode(code);
            param->SetOwner(list);
            list->Add(param.release());
        }
        thickness = list->FindParamByCode("板厚");
        width = list->FindParamByCode("b");
    }
    FSet->SetCompCategory("柱");
    Load();
    // No lock was set on this parameter: the frame itself refuses the thickness of this section.
    EXPECT_FALSE(FFrame.MapCanEdit(thickness, "ParamExpr"));
    EXPECT_TRUE(FFrame.MapCellTinted(thickness, "ParamExpr", false));
    EXPECT_FALSE(FFrame.MapCellTinted(thickness, "ParamExpr", true)) << "the current cell keeps its colours";
    EXPECT_TRUE(FFrame.MapCanEdit(width, "ParamExpr"));
    // Even for a free parameter the value cell alone is open, not its code.
    EXPECT_FALSE(FFrame.MapCanEdit(width, "Code"));
    EXPECT_FALSE(FFrame.MapCellTinted(width, "ParamExpr", false));
}

// The "..." of a pillar template ("其它箍筋" is never listed here): a cancel
// changes nothing; "选择箍筋" starts on the limbs and the steel's side figures
// and writes its sides back; "图集编号"
// needs an atlas name, then applies the chosen set to the section; the colour
// fills its cell; other rows open the expression editor.
TEST_F(TTemplateFrameTest, TheEllipsisDialogsOfAPillarWriteTheirChoicesIntoTheTemplate)
{
    // Kept for the whole test, because the steel list and the section values are read through it
    // after each dialog.
    TCaListParameterizeShape* shape = nullptr;
    {
        TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
        shape = dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape());
        ASSERT_NE(shape, nullptr);
        TCaParameterizeShapeParamList* list = shape->GetShapeParamList();
        auto param = kvld::MakeObject<TCaParameterizeShapeParam>();
        param->SetCode("b");
        param->SetParamExpr("400");
        param->SetOwner(list);
        list->Add(param.release());
        TCaCompParamList* own = FTemplate.GetParamList();
        TCaCompParam* colour =
            own->Items(own->AddShapeBoundParam("图形颜色", "图形颜色", "DigitizerColor", ptNone, "图形信息", false, "255"));
        // Display flag and priority are set by hand here, as this parameter does not come from the
        // Shown helper.
        colour->SetIsDisplay(true);
        colour->SetPRI("1");
    }
    FSet->SetCompCategory("柱");
    FSet->SetCompSubClass("砼柱");
    for (const char* code : {"肢数", "图集名称", "图集编号", "砼强度等级", "构件名称"})
        Shown(FTemplate, code, code == std::string("肢数") ? "2*2" : "");
    // The number type is what earns this row the button for the expression editor.
    Shown(FTemplate, "截面高度", "500")->SetParamType(ptNumber);
    Load();
    kvld::test::TScriptedPropDialogs dialogs;
    FFrame.SetDialogs(&dialogs);
    // Clicks the button in the value cell and packs three results into one text: the number of the
    // outcome, the cell's text and the stored value. "0 typed 2*2" thus means that neither the
    // cell nor the parameter was touched.
    const auto click = [&](const char* Code) {
        std::string value = "typed";
        const kvld::TTemplateEllipsis done = FFrame.EditButton(RowOf(Find(Code)), "ParamExpr", value);
        return std::to_string(static_cast<int>(done)) + " " + value + " " + Find(Code)->GetParamExpr();
    };
    // Reads a steel value from the section, where the sides of the hoop choice end up, and not
    // from the template's own list.
    const auto steel = [&](std::string_view Code) { return kvld::SteelExpr(shape->GetSteelParamList(), Code); };

    // Which cells show which button.
    const std::pair<const char*, TThunderButtonStyle> styles[] = {
        {"肢数", tgbsEllipsis},   {"图集编号", tgbsEllipsis},   {"图形颜色", tgbsEllipsis},
        {"图集名称", tgbsDropDown}, {"砼强度等级", tgbsDropDown}, {"截面高度", tgbsEllipsis},
        {"构件名称", tgbsNone}};
    for (const auto& [code, style] : styles)
        EXPECT_EQ(FFrame.ButtonStyle(RowOf(Find(code)), "ParamExpr", tgbsNone), style) << code;

    // Cancelled: nothing changes.
    EXPECT_EQ(click("肢数"), "0 typed 2*2");
    // The dialog gets the limbs and both sides; with nothing in the steel list yet, the sides
    // start at 1.
    EXPECT_EQ(dialogs.FCalls, std::vector<std::string>{"选择箍筋 2*2 1 1"});
    EXPECT_FALSE(FFrame.GetModified());
    EXPECT_EQ(steel("B"), "") << "no side written";

    // From now on the dialog answers with limbs 4*3 and the sides 2 and 3.
    dialogs.FHoopLimbs = kvld::THoopLimbsChoice{"4*3", "0403", 2, 3};
    EXPECT_EQ(click("肢数"), "1 4*3 4*3");
    EXPECT_EQ(steel("B") + " " + steel("H"), "2 3") << "the sides are added to the steel list";
    // The second opening still starts at 2*2 1 1, which confirms that the cancel wrote nothing.
    EXPECT_EQ(dialogs.FCalls.back(), "选择箍筋 2*2 1 1");
    EXPECT_EQ(click("肢数"), "1 4*3 4*3");
    // The third opening starts from what the second one stored.
    EXPECT_EQ(dialogs.FCalls.back(), "选择箍筋 4*3 2 3") << "started on the written sides";
    EXPECT_TRUE(FFrame.GetModified());
    EXPECT_EQ(Find("肢数")->GetState(), stEdit);

    // The atlas lists of the picture-set store for the template's kind and section.
    TCaPictureSetStore& store = kvld::PictureSetStore();
    // The store is shared beyond this test, so it must be empty on entry and is cleared again
    // after use.
    ASSERT_EQ(store.GetCount(), 0);
    // Two sets share an atlas, so the list of names must show 11G101 once.
    for (const auto& [atlas, number] : {std::pair{"11G101", "KZ-01"}, {"11G101", "KZ-02"}, {"16G101", "KZ-09"}}) {
        TCaPictureSet& entry = store.AddSet();
        entry.SetCategory("柱");
        entry.SetSubClass("砼柱");
        entry.SetParamPictureName(shape->GetName());
        entry.SetPictureStore(atlas);
        entry.SetPictureSetNo(number);
    }
    std::vector<std::string> items;
    ASSERT_TRUE(FFrame.PickList(RowOf(Find("图集名称")), "ParamExpr", items));
    EXPECT_EQ(items, (std::vector<std::string>{"11G101", "16G101"}));
    // Storing the name narrows the numbers: of the three sets just KZ-09 belongs to 16G101.
    EXPECT_EQ(FFrame.Provider().SetEditText(RowOf(Find("图集名称")), "ParamExpr", "16G101"), 0);
    EXPECT_EQ(FFrame.AtlasName(), "16G101");
    ASSERT_TRUE(FFrame.PickList(RowOf(Find("图集编号")), "ParamExpr", items));
    EXPECT_EQ(items, std::vector<std::string>{"KZ-09"});
    store.Clear();
    // The name is emptied again so that the next step starts without an atlas.
    Find("图集名称")->SetParamExpr("");

    // "图集编号" needs "图集名称" first.
    dialogs.FCalls.clear();
    EXPECT_EQ(click("图集编号"), "0 typed ");
    EXPECT_EQ(Messages(), std::vector<std::string>{"请先选择图集名称！"});
    // The message takes the place of the dialog, which is not opened at all.
    EXPECT_TRUE(dialogs.FCalls.empty());
    Find("图集名称")->SetParamExpr("11G101");
    // The dialogs hold just the address of this set, so it must live until the click is done.
    TCaPictureSet set;
    set.SetPictureSetNo("KZ-07");
    set.SetLevel("C35");
    set.AddParam("b", "650");
    // The section has no such parameter. The entry is passed over and the rest of the set still
    // applies.
    set.AddParam("无此参数", "1");
    dialogs.FPictureSet = &set;
    EXPECT_EQ(click("图集编号"), "1 KZ-07 KZ-07");
    EXPECT_EQ(dialogs.FCalls, std::vector<std::string>{"选择图集编号 柱 砼柱 11G101 " + shape->GetName()});
    // The chosen set overwrites the section's 400, and its level goes to the concrete grade of the
    // template.
    EXPECT_EQ(shape->GetShapeParamList()->FindParamByCode("b")->GetParamExpr(), "650");
    EXPECT_EQ(Find("砼强度等级")->GetParamExpr(), "C35");

    // The colour: chosen in the colour dialog, kept as its number, filling the cell.
    TCaCompParam* colour = FTemplate.GetParamList()->FindParamByCode("图形颜色");
    std::uint32_t shown = 0;
    ASSERT_TRUE(FFrame.ColourCell(RowOf(colour), "ParamExpr", shown));
    EXPECT_EQ(shown, 255u);
    FFrame.OnChooseColour = [](std::uint32_t& Colour) {
        // The cell keeps the colour as a decimal number: 0xFF0000 is stored as 16711680.
        Colour = 0xFF0000;
        return true;
    };
    std::string value;
    EXPECT_EQ(FFrame.EditButton(RowOf(colour), "ParamExpr", value), kvld::TTemplateEllipsis::Colour);
    EXPECT_EQ(value, "16711680");
    ASSERT_TRUE(FFrame.ColourCell(RowOf(colour), "ParamExpr", shown));
    EXPECT_EQ(shown, 0xFF0000u);
    // The fill is limited to the value cell; the result cell of the same row has none.
    EXPECT_FALSE(FFrame.ColourCell(RowOf(colour), "ParamResult", shown));

    EXPECT_EQ(FFrame.EditButton(RowOf(Find("截面高度")), "ParamExpr", value), kvld::TTemplateEllipsis::Expression);
    // The click also makes the row current, which tells the expression editor whose formula it is
    // to edit.
    EXPECT_EQ(FFrame.CurrentParam(), Find("截面高度"));
    EXPECT_EQ(FFrame.EditButton(RowOf(Find("截面高度")), "Code", value), kvld::TTemplateEllipsis::None);
    // The dialogs are a local object and the frame belongs to the fixture, so the pointer is taken
    // back before they are gone.
    FFrame.SetDialogs(nullptr);
}

// A beam's "肢数" picks a limb layout into the steel "B" and leaves the cell;
// "全部纵筋" opens the section editor, whose Cancel refreshes the sketch page;
// "数字化类型" shows its kind's symbol.
TEST_F(TTemplateFrameTest, ABeamsLimbLayoutGoesToTheSteelAndTheLongBarsOpenTheSectionEditor)
{
    {
        TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
        TCaCompParamList* own = FTemplate.GetParamList();
        TCaCompParam* kind =
            own->Items(own->AddShapeBoundParam("数字化类型", "数字化类型", "DigitizerType", ptNone, "图形信息", false, "线"));
        kind->SetIsDisplay(true);
        kind->SetPRI("1");
        // The template's own type is set to match the text of the parameter, so both name the same
        // kind.
        FTemplate.SetDigitizerType(kvld::DigitizerTypeFromText("线"));
    }
    FSet->SetCompCategory("梁");
    FSet->SetCompSubClass("框架梁");
    Shown(FTemplate, "肢数", "2");
    Shown(FTemplate, "全部纵筋", "");
    Load();
    kvld::test::TScriptedPropDialogs dialogs;
    FFrame.SetDialogs(&dialogs);
    // The section editor: shown when the bars fit; closed with Cancel, the
    // sketch page follows the section.
    struct TSection : kvld::ISectionEditor {
        std::vector<std::string>* FCalls = nullptr;
        bool Setup(TCaBaseComponent*, bool) override { return false; }
        void Show() override { FCalls->push_back("shown"); }
    };
    // Points into the editor after it has been handed over, so it is good only while its new owner
    // keeps the editor.
    TSection* section = nullptr;
    // Called when the frame asks for a section editor; each call makes a new one and notes its
    // address for the test.
    dialogs.FSectionEditor = [&] {
        auto made = std::make_unique<TSection>();
        made->FCalls = &dialogs.FCalls;
        section = made.get();
        return made;
    };
    int refreshed = 0;
    FFrame.OnRefreshMap = [&refreshed] { ++refreshed; };
    std::string value;
    EXPECT_EQ(FFrame.EditButton(RowOf(Find("全部纵筋")), "ParamExpr", value), kvld::TTemplateEllipsis::None);
    ASSERT_NE(section, nullptr);
    // Opening the editor is not yet a change; the frame counts as modified after it has been
    // closed.
    EXPECT_FALSE(FFrame.GetModified());
    // Plays the user's Cancel through the callback that the frame has set on the editor.
    section->OnCancelled();
    EXPECT_TRUE(FFrame.GetModified());
    EXPECT_EQ(refreshed, 1);
    // The handler refers to a local counter, and the frame lives longer than this function.
    FFrame.OnRefreshMap = nullptr;
    dialogs.FLimbLayout = 4;
    value = "2";
    EXPECT_EQ(FFrame.EditButton(RowOf(Find("肢数")), "ParamExpr", value), kvld::TTemplateEllipsis::None);
    auto* shape = dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape());
    // The chosen layout goes into the section's steel list, while 肢数 in the template stays at 2.
    EXPECT_EQ(kvld::SteelExpr(shape->GetSteelParamList(), "B"), "4");
    EXPECT_EQ(Find("肢数")->GetParamExpr(), "2");
    // The log covers both clicks in order, and shows that the layout dialog was started with the
    // current 2.
    EXPECT_EQ(dialogs.FCalls, (std::vector<std::string>{"截面编辑", "shown", "肢数布置 2 1"}));
    TCaCompParam* kind = FTemplate.GetParamList()->FindParamByCode("数字化类型");
    std::string text = kind->GetParamResult();
    // The text goes in as the plain result and comes back with the symbol of its kind in front.
    ASSERT_TRUE(FFrame.DigitizerKindText(RowOf(kind), "ParamResult", text));
    EXPECT_EQ(text, "━ " + kind->GetParamResult());
    FFrame.SetDialogs(nullptr);
}

// A stored beam hoop gives "肢数" its bracket and the template the limb code
// with "01", and its notation goes to the section's hoops; "肢数" stored turns
// the bracket; a pillar's "全部纵筋" has its bars generated again.
TEST_F(TTemplateFrameTest, AStoredHoopGivesTheLimbsAndTheBarsFollowTheLongBars)
{
    {
        TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
    }
    FSet->SetCompCategory("梁");
    FSet->SetCompSubClass("框架梁");
    Shown(FTemplate, "箍筋", "A8@100/200(2)");
    Shown(FTemplate, "肢数", "2");
    Shown(FTemplate, "全部纵筋", "");
    Load();
    TThunderDataProvider& provider = FFrame.Provider();
    // The bracket goes from 2 to 4. The limbs become "4", and the limb code is the count in two
    // digits followed by "01", hence "0401".
    ASSERT_EQ(provider.SetEditText(RowOf(Find("箍筋")), "ParamExpr", "A8@100/200(4)"), 0);
    EXPECT_EQ(Find("肢数")->GetParamExpr(), "4");
    EXPECT_EQ(FTemplate.GetSteelLimbs(), "0401");
    TCaSteelShapeManager& manager = FTemplate.GetSteelShapeManager();
    EXPECT_EQ(manager.GetHoopNotation(), "A8@100/200(4)");
    // The other way round: the stored limbs turn the bracket back, and the spacing 100/200 is
    // kept.
    ASSERT_EQ(provider.SetEditText(RowOf(Find("肢数")), "ParamExpr", "2"), 0);
    EXPECT_EQ(Find("箍筋")->GetParamExpr(), "A8@100/200(2)");

    // The category changes without loading the template again, so the store below has to go by the
    // definition's current category.
    FSet->SetCompCategory("柱");
    FSet->SetCompSubClass("砼柱");
    // The three switches start opposite to what the store must set.
    manager.SetAutoGenerated(false);
    manager.SetCrossBarsFromNotation(true);
    manager.SetHoopsChanged(false);
    ASSERT_EQ(provider.SetEditText(RowOf(Find("全部纵筋")), "ParamExpr", "4C25"), 0);
    EXPECT_TRUE(manager.GetAutoGenerated());
    EXPECT_FALSE(manager.GetCrossBarsFromNotation());
    EXPECT_TRUE(manager.GetHoopsChanged());
}

// Stored limbs turn the hoop's bracket; a ring beam's limbs that name a
// horizontal hoop figure announce the change (kind 48) up from the template,
// and the definition is calculated again; other limbs and other beams do not.
TEST_F(TTemplateFrameTest, ARingBeamsLimbsNamingAHoopFigureAnnounceTheChange)
{
    // Declared before the definition and so destroyed after it, because the definition refers to
    // it as its owner.
    kvld::test::TChangeKinds kinds;
    auto ring = kvld::MakeObject<TCaComponentSet>();
    TCaTemplateComponent* beam = kvld::test::NewTemplate("QL1");
    {
        TUndoSuspendScope suspended;
        // As owner of the definition, the recorder receives the changes that the template passes
        // up.
        ring->SetOwner(&kinds);
        ring->SetCompCategory("梁");
        ring->AddTemplate(beam);
    }
    Shown(*beam, "箍筋", "A8@200(2)");
    TCaCompParam* limbs = Shown(*beam, "肢数", "2");
    auto item = kvld::MakeObject<TCaCompViewItem>();
    item->Load(beam);
    ASSERT_TRUE(FFrame.LoadTemplate(beam, item.get(), false, true));
    int row = 0;
    while (FFrame.RowObject(row) && FFrame.RowObject(row) != limbs)
        ++row;
    const struct {
        const char* SubClass;
        const char* Limbs;
        bool Announced;
    } cases[] = {{"圈梁", "9", false}, {"圈梁", "3", true}, {"圈梁", "2", true}, {"框架梁", "3", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.SubClass) + " " + c.Limbs);
        ring->SetCompSubClass(c.SubClass);
        // Brings the definition up to date after the new sub-class. It comes before the list is
        // cleared, so that whatever it announces is not counted for the store.
        ring->CalcIfNeeded();
        kinds.FKinds.clear();
        EXPECT_EQ(FFrame.Provider().SetEditText(row, "ParamExpr", c.Limbs), 0);
        // The bracket follows the limbs in each case, whether or not the change is announced.
        EXPECT_EQ(beam->GetParamList()->GetParamExprByCode("箍筋"), std::string("A8@200(") + c.Limbs + ")");
        EXPECT_EQ(kinds.Count(48), c.Announced ? 1 : 0);
        EXPECT_TRUE(ring->GetIsCalculated());
    }
    // Template and view item are local to this test, so the frame must drop them before they are
    // destroyed.
    FFrame.ReleaseData();
}

TEST_F(TTemplateFrameTest, UpStopsAtTheGroupRowSimpleModeHidesTheRestAndAPageWithoutSketchIsNotRemembered)
{
    TCaCompParam* first = Shown(FTemplate, "板厚", "120");
    TCaCompParam* second = Shown(FTemplate, "标高", "0");
    first->SetIsSimpleItem(false);
    second->SetIsSimpleItem(true);
    Load();
    TCaCompParamList& list = *FTemplate.GetParamList();
    ASSERT_EQ(RowOf(first), 1) << "below the group row";
    // Row 0 is the group row, so there is no place to move up to; -1 reports this and the order is
    // kept.
    EXPECT_EQ(FFrame.MoveParam(RowOf(first), -1), -1);
    EXPECT_EQ(list.IndexOf(first), 0);
    // A successful move answers the new row: the parameter goes from row 1 to row 2 and from list
    // index 0 to 1.
    EXPECT_EQ(FFrame.MoveParam(RowOf(first), 1), 2);
    EXPECT_EQ(list.IndexOf(first), 1);
    FFrame.SetShowAll(false);
    EXPECT_EQ(RowOf(first), -1) << "not a simple item";
    EXPECT_EQ(RowOf(second), 0) << "no group rows either";
    FFrame.SetShowAll(true);
    // "参数图" was the last page, but this template has no sketch.
    FFrame.PageChanged(kvld::tpMap);
    // The last two arguments are the reverse of those in Load. The page falls back to the
    // properties, and the remembered page is corrected along with it.
    FFrame.LoadTemplate(&FTemplate, FItem.get(), true, false);
    EXPECT_EQ(FFrame.ActivePage(), kvld::tpProperty);
    EXPECT_EQ(kvld::TemplatePageMemory(), kvld::tpProperty);
}

// ---- The definition's edit view and the dialog ---------------------------------------

struct TClassDialogTest : TTemplateFrameTest {
    // Works on the fixture's frame, which exists already because the base part is built first.
    kvld::TEdtCompSetProp FDialog{FFrame};

    // Adds a sub-template under the fixture's template, with its owner set before it joins the
    // list. The pointer is meant for use up to a cancel, after which the sub-template should be
    // fetched again.
    TCaTemplateComponent* AddSub(std::string_view Name)
    {
        TUndoSuspendScope suspended;
        TCaTemplateComponent* sub = kvld::test::NewTemplate(Name);
        sub->SetOwner(&FTemplate);
        FTemplate.AddSubTemplate(sub);
        return sub;
    }
};

TEST_F(TClassDialogTest, ATemplateAloneOpensNarrowWithSubTemplatesWide)
{
    ASSERT_TRUE(FDialog.Setup(*FSet));
    EXPECT_FALSE(FDialog.ShowsList());
    EXPECT_EQ(FDialog.ClientWidth(false), 520);
    // Without a list, the width with true is 215 more than with false.
    EXPECT_EQ(FDialog.ClientWidth(true), 735);
    EXPECT_EQ(FDialog.EditView().GetRowCount(), 0) << "no list, no rows";
}

TEST_F(TClassDialogTest, TwoSubTemplatesAndAGroupGiveFourRowsInOrder)
{
    TCaTemplateComponent* first = AddSub("左");
    TCaTemplateComponent* second = AddSub("右");
    TCaCompParam* grouped = Shown(FTemplate, "组合", "1");
    // A parameter marked as combined brings in the group row, with its summary text as the group.
    grouped->SetIsCombinParam(true);
    grouped->SetCollectInfo("组1");
    // Confirms the premise, so that a missing fourth row below points at the view and not at the
    // setup.
    ASSERT_TRUE(FTemplate.HasCombinParam());
    FDialog.Setup(*FSet);
    EXPECT_EQ(FDialog.ClientWidth(false), 750);
    // With the list shown the difference is 205, not the 215 of the narrow form.
    EXPECT_EQ(FDialog.ClientWidth(true), 955);
    TCaCompSetEditView& view = FDialog.EditView();
    // The template itself, its two sub-templates in the order they were added, then the one group.
    ASSERT_EQ(view.GetRowCount(), 4);
    EXPECT_EQ(view.GetRowObject(0), &FDialog.RootItem());
    EXPECT_EQ(dynamic_cast<TCaCompViewItem*>(view.GetRowObject(1))->GetDataObject(), first);
    EXPECT_EQ(dynamic_cast<TCaCompViewItem*>(view.GetRowObject(2))->GetDataObject(), second);
    EXPECT_NE(dynamic_cast<TCaCombinParamCollectItem*>(view.GetRowObject(3)), nullptr);
    // Without an owner the view answers -1 and keeps its rows.
    view.SetOwnerObject(nullptr);
    EXPECT_EQ(view.DataBind(), -1);
    EXPECT_EQ(view.GetRowCount(), 4);
    view.SetOwnerObject(&FDialog.RootItem());
    // A group row loads the group with the template's own view item.
    FDialog.RowClicked(3);
    EXPECT_TRUE(FFrame.IsCollection());
    // A group has no view item of its own, so changes made there are recorded with the template.
    EXPECT_EQ(FFrame.GetViewItem(), &FDialog.RootItem());
}

TEST_F(TClassDialogTest, CancelAfterEditingASubTemplateRestoresItsNameAndState)
{
    TCaTemplateComponent* sub = AddSub("左");
    Shown(*sub, "板厚", "100");
    FDialog.Setup(*FSet);
    FDialog.RowClicked(1);
    // Row 1 is the first sub-template, and the click must have loaded it before the edits below
    // mean anything.
    ASSERT_EQ(FFrame.GetTemplate(), sub);
    sub->ChangeName("改");
    sub->GetParamList()->FindParamByCode("板厚")->SetParamExpr("300");
    // False closes the dialog as a cancel.
    FDialog.Closed(false);
    ASSERT_EQ(FTemplate.GetSubTemplateCount(), 1);
    // Fetched again and not read through the earlier pointer, since the restored sub-template may
    // be another object.
    TCaTemplateComponent* restored = FTemplate.GetSubTemplate(0);
    EXPECT_EQ(restored->GetName(), "左");
    EXPECT_EQ(restored->GetParamList()->FindParamByCode("板厚")->GetParamExpr(), "100");
    EXPECT_EQ(FFrame.GetTemplate(), nullptr) << "the frame's data released";
}

TEST_F(TClassDialogTest, AnErroneousSketchParameterRefusesOkWithThePagesMessage)
{
    {
        TUndoSuspendScope suspended;
        FSet->SetParameterizeShape(kvld::MakeObject<TCaRectangleParameterizeShape>());
        auto* shape = dynamic_cast<TCaListParameterizeShape*>(FSet->GetParameterizeShape());
        TCaParameterizeShapeParamList* list = shape->GetShapeParamList();
        auto param = kvld::MakeObject<TCaParameterizeShapeParam>();
        param->SetCode("b");
        param->SetOwner(list);
        // Refers to a code that is not in the list, so the formula cannot be worked out.
        param->SetParamExpr("[没有]*2");
        list->Add(param.release());
        shape->Calculate();
        // Makes sure the calculation has really found the error before the dialog is tested.
        ASSERT_FALSE(list->AllParamsValid());
    }
    FDialog.Setup(*FSet);
    std::vector<std::string> warnings;
    FDialog.OnWarning = [&](const std::string& Text) { warnings.push_back(Text); };
    bool force = false;
    // The first argument selects the message and not the outcome: false names the sketch page,
    // true gives the general text, and both refuse.
    EXPECT_FALSE(FDialog.Confirm(false, force));
    EXPECT_FALSE(FDialog.Confirm(true, force));
    EXPECT_EQ(warnings, (std::vector<std::string>{"参数图页签中存在错误的参数公式,请修正！", "存在错误的参数公式,请修正！"}));
}

} // namespace
