// The parametric input without its widgets: the drawing's texts filled from
// the atlas and taken back from layer "可编辑" only, and the question when
// another component is chosen after a change.
#include "Forms/ShapeEditor/kvldParametricInput.h"

#include "AtlasDrawingScene.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaAtlasStore.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/ShapeEditor/kvldAtlas.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using kvld::TParametricInput;
using kvld::test::TAtlasText;

// Checks how values travel between an atlas and its drawing. Atlas entries and drawing texts are
// paired by CAD handle: FillDrawingTexts copies entry values into the texts, a pick edits one
// text, and Store, or Choose after a yes, carries the editable texts back. The fixture builds a
// small drawing with one text for each case of that pairing, and SetText plays the user's edit.
// The last test takes the same path with the shipped stair, from choosing the atlas to the
// calculated quantity. A fill comes before an edit in each of these round trips, so that unedited
// texts already agree with their entries.
class ParametricInput : public ::testing::Test {
protected:
    ParametricInput()
    {
        TCaBaseAtlas& atlas = *FComponent->GetAtlas();
        // The last argument is the handle of the drawing text that the entry is bound to. FNote is
        // bound to 0x21, the text on layer "说明", which is filled but not taken back.
        FSteps = &kvld::test::AddAtlasParam(atlas, "踏步数", "12", 0x1F);
        FWidth = &kvld::test::AddAtlasParam(atlas, "踏步宽", "260", 0x20);
        FNote = &kvld::test::AddAtlasParam(atlas, "做法", "A", 0x21);
        // A handle of -1 binds the entry to no text, so its "9" must not turn up in the drawing.
        kvld::test::AddAtlasParam(atlas, "无图", "9", -1);
        // A steel entry keeps its handle as decimal text, while the drawing below is written in
        // hex: "48" is 3 × 16 + 0, the text 0x30.
        FBar = &kvld::test::AddAtlasSteel(atlas, "下部钢筋", "C10@150", "48");  // 0x30
        // An empty and a non-numeric handle text: filling has to pass over both entries without
        // failing and without touching a text.
        kvld::test::AddAtlasSteel(atlas, "无号", "C8@200", "");
        kvld::test::AddAtlasSteel(atlas, "非数", "C8@100", "x1");
        // The texts: two editable, one on another layer, one whose handle no
        // entry names; and the frame line, which has no handle.
        FGraphic.SetDocument(kvld::cad::ReadDxf(kvld::test::AtlasDrawing({
            {0x1F, "可编辑", "Null", 10, 10},
            {0x20, "可编辑", "Null", 10, 40},
            {0x21, "说明", "Null", 10, 70},
            {0x30, "可编辑", "Null", 10, 100},
            {0x40, "可编辑", "x1", 10, 130},
        })));
        FInput.SetCurrent(FComponent.get());
    }
    std::string TextOf(std::uint64_t Handle) const
    {
        for (const kvld::cad::TCadEntity& e : FGraphic.GetDocument().Entities)
            if (e.Handle == Handle)
                return e.Text;
        return "<none>";
    }
    // Edits as the widget would: find the entity, let BeginPick hand out the editable text, change
    // it, let TakePicked put it into the drawing. The atlas is not written until Store or Choose.
    // An ASSERT that fails here leaves only this helper; the calling test is marked failed but
    // runs on.
    void SetText(std::uint64_t Handle, const char* Text)
    {
        const auto index = TParametricInput::FindEntityByHandle(&FGraphic, static_cast<int>(Handle));
        ASSERT_TRUE(index);
        kvld::TAtlasPictureText* picked = FInput.BeginPick(FGraphic, *index);
        ASSERT_NE(picked, nullptr);
        picked->FText = Text;
        FInput.TakePicked(FGraphic);
    }

    // Declared first, so it is built before the components and the input and destroyed after them.
    kvld::test::TMessageRecorder FMessages;
    std::unique_ptr<TCaManualInputComp> FComponent = kvld::MakeObject<TCaManualInputComp>();
    std::unique_ptr<TCaManualInputComp> FOther = kvld::MakeObject<TCaManualInputComp>();
    // These point at the entries which the constructor added to FComponent's atlas; through them
    // the tests see what was really stored.
    TCaAtlasParam* FSteps = nullptr;
    TCaAtlasParam* FWidth = nullptr;
    TCaAtlasParam* FNote = nullptr;
    TCaInputCompSteelInfo* FBar = nullptr;
    TCaCadGraphic FGraphic;
    TParametricInput FInput;
};

TEST_F(ParametricInput, FillsTheTextsOfEveryBoundEntry)
{
    FInput.FillDrawingTexts(&FGraphic);
    EXPECT_EQ(TextOf(0x1F), "12");
    EXPECT_EQ(TextOf(0x20), "260");
    EXPECT_EQ(TextOf(0x21), "A") << "any layer is filled";
    EXPECT_EQ(TextOf(0x30), "C10@150") << "a steel entry by its decimal handle text";
    EXPECT_EQ(TextOf(0x40), "x1") << "no entry: untouched; an entry whose handle is no number shows nowhere";
    // The frame line has no handle, and a search for 0 must not return it.
    EXPECT_EQ(TParametricInput::FindEntityByHandle(&FGraphic, 0), std::nullopt);
    // The frame line is entity 0, so the first text, 0x1F, is entity 1.
    EXPECT_EQ(TParametricInput::FindEntityByHandle(&FGraphic, 0x1F), std::optional<std::size_t>{1});
    EXPECT_EQ(TParametricInput::FindEntityByHandle(nullptr, 0x1F), std::nullopt);
    // A line is no text: no popup for it.
    EXPECT_EQ(FInput.BeginPick(FGraphic, 0), nullptr);
}

TEST_F(ParametricInput, OnlyEditableTextsReachTheComponent)
{
    // The bound texts start as "Null". After the fill, 0x20 holds "260", so leaving it alone must
    // also leave its entry at "260" when Store runs.
    FInput.FillDrawingTexts(&FGraphic);
    SetText(0x1F, "14");
    SetText(0x21, "B");
    SetText(0x30, "C12@100");
    EXPECT_TRUE(FInput.IsModified());
    // Cleared just before Store, so the flag checked at the end can only have been set by storing
    // and not by the edits.
    FComponent->SetAtlasChanged(false);
    FInput.Store(&FGraphic);
    EXPECT_TRUE(FInput.IsDone());
    EXPECT_EQ(FSteps->GetValueText(), "14");
    EXPECT_EQ(FWidth->GetValueText(), "260");
    EXPECT_EQ(FNote->GetValueText(), "A") << "a text on another layer changes the drawing only";
    EXPECT_EQ(TextOf(0x21), "B");
    EXPECT_EQ(FBar->GetSteelInfo(), "C12@100");
    EXPECT_TRUE(FComponent->GetAtlasChanged()) << "no project open: no calculator run clears it";
}

TEST_F(ParametricInput, ChoosingAnotherComponentAsksToStoreTheChange)
{
    struct TCase {
        bool Answer;
        const char* Stored;
    };
    // One pass for each answer: yes takes "14" into the atlas, no leaves "12". Each pass starts by
    // putting back the value, the flag and the current component, because the pass before ends
    // with FOther chosen and perhaps "14" stored.
    for (const TCase c : {TCase{true, "14"}, TCase{false, "12"}}) {
        FSteps->SetValueText("12");
        FComponent->SetAtlasChanged(false);
        FInput.SetCurrent(FComponent.get());
        FInput.FillDrawingTexts(&FGraphic);
        SetText(0x1F, "14");
        kvld::TRecordingNotifier answer;
        answer.FAnswer = c.Answer;
        // The local notifier gives the answer and records the question. The former one is put back
        // ahead of the ASSERT below, which could return early and leave a pointer to a destroyed
        // object installed.
        kvld::INotifier* previous = kvld::SetNotifier(&answer);
        // Returns false and must not ask: the single message counted below covers both Choose
        // calls.
        EXPECT_FALSE(FInput.Choose(FComponent.get(), &FGraphic)) << "its own node changes nothing";
        EXPECT_TRUE(FInput.Choose(FOther.get(), &FGraphic));
        kvld::SetNotifier(previous);
        ASSERT_EQ(answer.FMessages.size(), 1u);
        EXPECT_EQ(answer.FMessages[0].FText, "是否保存对图集的修改？");
        EXPECT_EQ(FSteps->GetValueText(), c.Stored);
        // The atlas counts as changed only when the answer was yes; a refused change leaves no
        // trace on the component.
        EXPECT_EQ(FComponent->GetAtlasChanged(), c.Answer);
        EXPECT_EQ(FInput.GetCurrent(), FOther.get());
        EXPECT_FALSE(FInput.IsModified());
    }
    // A category node drops a change without asking.
    FInput.SetCurrent(FComponent.get());
    // The entry holds "12" from the refused pass. If choosing no component stored the edit, it
    // would read "16" at the end.
    SetText(0x1F, "16");
    EXPECT_TRUE(FInput.Choose(nullptr, &FGraphic));
    EXPECT_EQ(FMessages.Take(), std::vector<std::string>{});
    EXPECT_EQ(FSteps->GetValueText(), "12");
    EXPECT_EQ(FInput.GetCurrent(), nullptr);
}

} // namespace

namespace {

// The shipped stair: the note component type "楼梯" (便签构件库) reads its
// quantities from its atlas, so the parametric input is offered for it; the
// shipped atlas "AT型楼梯" (图集/图集.xml) is chosen for it, its drawing
// (图集/图形文件) shows every parameter and bar of the atlas in an editable
// text, and a value typed there reaches the atlas and the component.
TEST(ShippedParametricInput, AValueTypedIntoTheStairDrawingReachesTheStair)
{
    kvld::RegisterAtlasClasses();
    // The shipped folder is the program's while the test runs.
    struct TProgramFolder {
        // The member initialiser saves the old folder before the constructor body replaces it. The
        // destructor restores it on every way out of the test, a failed ASSERT included.
        std::filesystem::path FPrevious = kvld::ProgramDataFolder();
        TProgramFolder() { kvld::SetProgramDataFolder(KVLD_RESOURCES); }
        ~TProgramFolder() { kvld::SetProgramDataFolder(FPrevious); }
    } programFolder;
    const std::filesystem::path data = std::filesystem::path(KVLD_RESOURCES) / "系统数据";
    TCaNonUndoableScope building;
    TCaNoteComponentStore types;
    ASSERT_EQ(types.LoadFromFile(data / "构件库" / "便签构件库" / "文件" / "便签构件库.xml"), 0);
    TCaSysNoteComponent* type = types.FindByNameAndSpec("楼梯", "建筑工程");
    ASSERT_NE(type, nullptr);
    auto stair = kvld::MakeObject<TCaManualInputComp>();
    {
        // The template lives only inside this block, so the stair has to keep all it needs from
        // it.
        auto pattern = kvld::MakeObject<TCaTemplateComponent>();
        pattern->AssignFromSysNoteComponent(type);
        stair->AssignFromTemplate(pattern.get());
    }
    stair->SetCompSubClass(type->GetCompSubClass());
    EXPECT_TRUE(stair->UsesAtlas());

    auto atlases = kvld::MakeObject<TCaAtlasStore>();
    ASSERT_EQ(atlases->LoadFromFile(data / "图集" / "图集.xml"), 0);
    kvld::TAtlasChooser chooser;
    chooser.LoadAtlases(stair.get(), atlases.get());
    kvld::test::TMessageRecorder messages;
    // Click yields the path of the drawing, and Confirm gives the atlas to the stair. The atlas
    // reference is therefore taken after Confirm.
    const std::filesystem::path drawing = chooser.Click(chooser.FindNode("AT型楼梯"));
    EXPECT_EQ(messages.Take(), std::vector<std::string>{}) << "the drawing is shipped";
    chooser.Confirm();
    TCaBaseAtlas& atlas = *stair->GetAtlas();
    ASSERT_EQ(atlas.GetName(), "AT型楼梯");

    TParametricInput input;
    input.SetCurrent(stair.get());
    // The input works out the path from the stair's own atlas and must arrive at the file the
    // chooser named.
    EXPECT_EQ(input.DrawingFile(), drawing);
    TCaCadGraphic graphic;
    graphic.LoadFromFile(drawing);
    ASSERT_TRUE(graphic.IsLoaded());
    input.FillDrawingTexts(&graphic);
    const kvld::cad::TCadDocument& document = graphic.GetDocument();
    const auto editableText = [&](int Handle) -> std::string {
        const auto index = TParametricInput::FindEntityByHandle(&graphic, Handle);
        if (!index)
            return "<none>";
        const kvld::cad::TCadEntity& entity = document.Entities[*index];
        return document.Layers.at(static_cast<std::size_t>(entity.Layer)).Name == "可编辑" ? entity.Text : "<layer>";
    };
    TCaAtlasParamList& params = atlas.GetAtlasParamList();
    // Entries of another class and those without a positive handle have no text in the drawing and
    // are skipped.
    for (int i = 0; i < params.GetCount(); ++i)
        if (auto* param = dynamic_cast<TCaAtlasParam*>(params.GetItem(i)); param && param->GetCadHandle() > 0) {
            EXPECT_EQ(editableText(param->GetCadHandle()), param->GetValueText()) << param->GetName();
        }
    TCaInputCompSteelInfoList& bars = atlas.GetSteelInfoList();
    // The fixed count keeps the loop below from passing on an empty list. There std::stoi turns
    // the decimal handle text into a number and throws if it holds none.
    ASSERT_EQ(bars.GetCount(), 4);
    for (int i = 0; i < bars.GetCount(); ++i)
        EXPECT_EQ(editableText(std::stoi(bars.EntryAt(i)->GetCadHandle())), bars.EntryAt(i)->GetSteelInfo())
            << bars.EntryAt(i)->GetSteelCode();

    // 12 treads typed over the 10 of the drawing.
    TCaAtlasParam* treads = params.FindParamByCode("n");
    ASSERT_NE(treads, nullptr);
    const auto at = TParametricInput::FindEntityByHandle(&graphic, treads->GetCadHandle());
    ASSERT_TRUE(at);
    kvld::TAtlasPictureText* picked = input.BeginPick(graphic, *at);
    ASSERT_NE(picked, nullptr);
    picked->FText = "12";
    input.TakePicked(graphic);
    input.Store(&graphic);
    EXPECT_EQ(treads->GetValueText(), "12");
    EXPECT_TRUE(stair->GetAtlasChanged());
    // The flight's projection follows: 260 x 12 x 1600 mm2 = 4.992 m2, in the
    // two decimals of m2.
    atlas.GetInputParamList().CalculateAll();
    // Runs after the atlas has been recalculated, because the stair reads its quantities from
    // there. With the old 10 treads the result would be 260 × 10 × 1600 mm2 = 4.16 m2, so 4.99
    // shows that the typed value came through.
    stair->CalculateParamsOnly();
    EXPECT_NEAR(stair->GetParamValue("清单工程量"), 4.99, 1e-9);
}

} // namespace
