#include "BusiModel/SteelShapes/unCaSteelStoreShapeDimension.h"

#include "BusiModel/SteelShapes/kvldSteelFigureClasses.h"
#include "BusiModel/SteelShapes/unCaSteelPropertyParamList.h"
#include "BusiModel/SteelShapes/unCaSteelStorePointList.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeData.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeGraphicFactory.h"
#include "BusiModel/SteelShapes/unCaSteelStoreShapeNote.h"
#include "Platform/Graphics/kvldBitmap32.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class Dimensions : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvld::RegisterSteelFigureClasses();
        FDimension->SetShapeData(FData.get());
        FDimension->SetNoteList(FNotes.get());
    }
    void TearDown() override { kvld::UnregisterSteelFigureClasses(); }

    void SetContent(const char* Text)
    {
        auto editor = kvld::MakeObject<TCaSteelPropertyParamList>();
        editor->InitDefaults();
        editor->FindParam("标注内容")->SetValue(Text);
        FDimension->SetSteelPropertyParamList(editor.get());
    }
    int Add(double X, double Y) { return FDimension->AddPoint(&TCaSteelStoreDigitPoint::StaticClassInfo(), X, Y); }

    std::unique_ptr<TCaSteelStoreShapeNoteList> FNotes = kvld::MakeObject<TCaSteelStoreShapeNoteList>();
    std::unique_ptr<TCaSteelStoreDigitShapeData> FData = kvld::MakeObject<TCaSteelStoreDigitShapeData>();
    std::unique_ptr<TCaSteelStoreShapeDimension> FDimension = kvld::MakeObject<TCaSteelStoreShapeDimension>();
};

} // namespace

TEST_F(Dimensions, TheSecondPointPlacesTheTextNoteOnce)
{
    SetContent("L1");
    EXPECT_EQ(Add(0, 0), 0);
    EXPECT_EQ(Add(0, 0), -1); // the same point again
    EXPECT_EQ(Add(0, -100), 1);
    ASSERT_EQ(FNotes->GetCount(), 1);
    TCaSteelStoreShapeNote* note = FNotes->Notes(0);
    EXPECT_EQ(FDimension->GetContentNote(), note);
    EXPECT_EQ(note->GetText(), "L1");
    EXPECT_NEAR(note->GetAngle(), std::numbers::pi / 2, 1e-12);
    EXPECT_EQ(note->GetSteelPointList()->Points(0)->GetY(), -50);

    FDimension->BeginDrawing();
    EXPECT_EQ(Add(5, 5), -1);
    EXPECT_EQ(FDimension->GetSteelShapeState(), csNone);
    EXPECT_EQ(FNotes->GetCount(), 1);
    FNotes->Clear();
    EXPECT_EQ(FDimension->GetContentNote(), nullptr);
}

TEST_F(Dimensions, DrawsTheLineWithTicksAndAPreviewInRed)
{
    SetContent("");
    Add(10, 50);
    FDimension->BeginDrawing();
    FDimension->GetMousePoint()->SetX(90);
    FDimension->GetMousePoint()->SetY(50);
    kvld::TBitmap32 bitmap(100, 100);
    bitmap.Clear(0xFFFFFFFF);
    FDimension->Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_EQ(bitmap.PixelS(50, 50), 0xFFFF0000u);

    Add(90, 50);
    bitmap.Clear(0xFFFFFFFF);
    FDimension->Draw(bitmap, false, kvld::TViewTransform{});
    EXPECT_NE(bitmap.PixelS(10, 35), 0xFFFFFFFFu); // the tick runs 20 pixels up and down
    EXPECT_EQ(bitmap.PixelS(10, 25), 0xFFFFFFFFu);
    EXPECT_EQ(FDimension->HitTest(50, 56, 2), phShape);
    EXPECT_EQ(FDimension->HitTest(50, 57, 2), phNone);
}

TEST_F(Dimensions, GraphicClassesAreKeptByUpperCasedName)
{
    const TCaSteelStoreShapeGraphicFactory& factory = GetStoreShapeGraphicFactory();
    ASSERT_EQ(factory.GetCount(), 4);
    EXPECT_STREQ(factory.GetClass(0)->FName, "TCaSteelStoreShapeDimension");
    EXPECT_STREQ(factory.GetClass(1)->FName, "TCaSteelStoreShapeLine");
    EXPECT_STREQ(factory.GetClass(2)->FName, "TCaSteelStoreShapePoint");
    EXPECT_NE(factory.FindClass("tcasteelstoreshapeline"), nullptr);
    EXPECT_EQ(GetStoreShapeGraphicFactory().RegisterClass(TCaSteelStoreShapeDimension::StaticClassInfo()), -1);
}
