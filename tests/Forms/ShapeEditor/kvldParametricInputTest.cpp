// The parametric input without its widgets: the drawing's texts filled from
// the atlas and taken back from layer "可编辑" only, and the question when
// another component is chosen after a change.
#include "Forms/ShapeEditor/kvldParametricInput.h"

#include "AtlasDrawingScene.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/unCaCadGraphic.h"
#include "BusiModel/Params/unCaManualInputComp.h"
#include "Forms/MessageRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvld::TParametricInput;
using kvld::test::TAtlasText;

class ParametricInput : public ::testing::Test {
protected:
    ParametricInput()
    {
        TCaBaseAtlas& atlas = *FComponent->GetAtlas();
        FSteps = &kvld::test::AddAtlasParam(atlas, "踏步数", "12", 0x1F);
        FWidth = &kvld::test::AddAtlasParam(atlas, "踏步宽", "260", 0x20);
        FNote = &kvld::test::AddAtlasParam(atlas, "做法", "A", 0x21);
        kvld::test::AddAtlasParam(atlas, "无图", "9", -1);
        FBar = &kvld::test::AddAtlasSteel(atlas, "下部钢筋", "C10@150", "48");  // 0x30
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
    void SetText(std::uint64_t Handle, const char* Text)
    {
        const auto index = TParametricInput::FindEntityByHandle(&FGraphic, static_cast<int>(Handle));
        ASSERT_TRUE(index);
        kvld::TAtlasPictureText* picked = FInput.BeginPick(FGraphic, *index);
        ASSERT_NE(picked, nullptr);
        picked->FText = Text;
        FInput.TakePicked(FGraphic);
    }

    kvld::test::TMessageRecorder FMessages;
    std::unique_ptr<TCaManualInputComp> FComponent = kvld::MakeObject<TCaManualInputComp>();
    std::unique_ptr<TCaManualInputComp> FOther = kvld::MakeObject<TCaManualInputComp>();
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
    EXPECT_EQ(TParametricInput::FindEntityByHandle(&FGraphic, 0), std::nullopt);
    EXPECT_EQ(TParametricInput::FindEntityByHandle(&FGraphic, 0x1F), std::optional<std::size_t>{1});
    EXPECT_EQ(TParametricInput::FindEntityByHandle(nullptr, 0x1F), std::nullopt);
    // A line is no text: no popup for it.
    EXPECT_EQ(FInput.BeginPick(FGraphic, 0), nullptr);
}

TEST_F(ParametricInput, OnlyEditableTextsReachTheComponent)
{
    FInput.FillDrawingTexts(&FGraphic);
    SetText(0x1F, "14");
    SetText(0x21, "B");
    SetText(0x30, "C12@100");
    EXPECT_TRUE(FInput.IsModified());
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
    for (const TCase c : {TCase{true, "14"}, TCase{false, "12"}}) {
        FSteps->SetValueText("12");
        FComponent->SetAtlasChanged(false);
        FInput.SetCurrent(FComponent.get());
        FInput.FillDrawingTexts(&FGraphic);
        SetText(0x1F, "14");
        kvld::TRecordingNotifier answer;
        answer.FAnswer = c.Answer;
        kvld::INotifier* previous = kvld::SetNotifier(&answer);
        EXPECT_FALSE(FInput.Choose(FComponent.get(), &FGraphic)) << "its own node changes nothing";
        EXPECT_TRUE(FInput.Choose(FOther.get(), &FGraphic));
        kvld::SetNotifier(previous);
        ASSERT_EQ(answer.FMessages.size(), 1u);
        EXPECT_EQ(answer.FMessages[0].FText, "是否保存对图集的修改？");
        EXPECT_EQ(FSteps->GetValueText(), c.Stored);
        EXPECT_EQ(FComponent->GetAtlasChanged(), c.Answer);
        EXPECT_EQ(FInput.GetCurrent(), FOther.get());
        EXPECT_FALSE(FInput.IsModified());
    }
    // A category node drops a change without asking.
    FInput.SetCurrent(FComponent.get());
    SetText(0x1F, "16");
    EXPECT_TRUE(FInput.Choose(nullptr, &FGraphic));
    EXPECT_EQ(FMessages.Take(), std::vector<std::string>{});
    EXPECT_EQ(FSteps->GetValueText(), "12");
    EXPECT_EQ(FInput.GetCurrent(), nullptr);
}

} // namespace
