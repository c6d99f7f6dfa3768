/*
 * Tests steel arrangements and the factory that joins a horizontal and a vertical one into a
 * single shape. Three small classes stand in as arrangements; the fixture registers their class
 * infos, and the factory then finds them by class name, or by kind and code. The vertical part
 * takes its formulas with swapped size references, which the static helpers are also tested for
 * directly. The other tests follow a shape through its XML element, through a file with a backup,
 * and into its cached example picture.
 */
#include "BusiModel/SectionShapes/unCaBaseSteelParameterizeShape.h"

#include "BusiModel/ParamShapes/unCaBaseParamDrawing.h"
#include "BusiModel/ParamShapes/unCaParamDrawingList.h"
#include "BusiModel/ParamShapes/unCaParameterizeCategory.h"
#include "BusiModel/SectionShapes/unCaParamShapeSteelList.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/ElementHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Two arrangements as their classes give them: one sketch element and one
// hoop row each, the formulas with swapped sizes when asked.
class TTestSteelHorParamShape0201 : public TCaBaseSteelParameterizeShape {
    KVLD_CLASS(TTestSteelHorParamShape0201, TCaBaseSteelParameterizeShape)

public:
    bool InitDrawing() override
    {
        // The owner is set while the unique_ptr still holds the line; release() then gives the
        // pointer up, so after Add the list is responsible for it.
        auto line = kvld::MakeObject<TCaParamDrawingLine>();
        line->SetOwner(GetParamDrawingList());
        GetParamDrawingList()->Add(line.release());
        return true;
    }
    bool InitSteels(bool Swap) override
    {
        // Both references occur in the formula so that a swap shows in each: B becomes A and H
        // becomes B, giving "[构件!A]+[构件!B]".
        const std::string formula = "[构件!B]+[构件!H]";
        GetShapeSteelList()->AddHoopSteel("箍筋", Swap ? SwapSizeRefs(formula) : formula, "", "1", "", "8002");
        return true;
    }
};

// Inherits both Init methods unchanged, so a difference between its rows and those of the
// horizontal class can come from the Swap argument alone.
class TTestSteelVerParamShape0201 : public TTestSteelHorParamShape0201 {
    KVLD_CLASS(TTestSteelVerParamShape0201, TTestSteelHorParamShape0201)
};

// Same kind as the first class but another code, so a search for "HOR" and "0201" has to leave it
// out; the vertical class is the opposite case, with the same code and another kind.
class TTestSteelHorParamShape0301 : public TTestSteelHorParamShape0201 {
    KVLD_CLASS(TTestSteelHorParamShape0301, TTestSteelHorParamShape0201)
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TTestSteelHorParamShape0201, TCaBaseSteelParameterizeShape,
                         kvld::NewSteelParameterizeShape<TTestSteelHorParamShape0201>, {})
KVLD_DEFINE_CLASS_INLINE(TTestSteelVerParamShape0201, TTestSteelHorParamShape0201,
                         kvld::NewSteelParameterizeShape<TTestSteelVerParamShape0201>, {})
KVLD_DEFINE_CLASS_INLINE(TTestSteelHorParamShape0301, TTestSteelHorParamShape0201,
                         kvld::NewSteelParameterizeShape<TTestSteelHorParamShape0301>, {})

namespace {

// GoogleTest builds a new fixture for each test, so every test gets its own factory, and SetUp has
// to register the classes each time.
class SteelParameterizeShapeFactoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const kvld::TClassInfo* info : kClasses)
            FFactory.Register(*info);
    }

    // The array size is written out: a further test class needs both a new entry here and a larger
    // size, or it will not be registered.
    const kvld::TClassInfo* const kClasses[3] = {&TTestSteelHorParamShape0201::StaticClassInfo(),
                                                 &TTestSteelVerParamShape0201::StaticClassInfo(),
                                                 &TTestSteelHorParamShape0301::StaticClassInfo()};
    TCaSteelParameterizeShapeFactory FFactory;
};

} // namespace

TEST_F(SteelParameterizeShapeFactoryTest, CombinesAHorizontalAndAVerticalArrangement)
{
    auto shape = FFactory.CreateShape("TTestSteelHorParamShape0201", "TTestSteelVerParamShape0201", nullptr);
    ASSERT_TRUE(shape);
    ASSERT_NE(shape->GetHorSteelParamShape(), nullptr);
    // Each arrangement adds one line and one hoop row, so the combined shape holds two of both.
    EXPECT_EQ(shape->GetParamDrawingList()->Count(), 2);
    ASSERT_EQ(shape->GetShapeSteelList()->GetCount(), 2);
    // Row 0 belongs to the horizontal part; row 1 comes from the vertical part and proves that
    // InitSteels ran with Swap set there.
    EXPECT_EQ(shape->GetShapeSteelList()->Items(1)->GetBSideFormula(), "[构件!A]+[构件!B]");
    // A vertical name that is not registered makes the whole call return null, instead of a shape
    // with the horizontal half alone.
    EXPECT_EQ(FFactory.CreateShape("TTestSteelHorParamShape0201", "TTestSteelVerParamShape9999", nullptr), nullptr);
}

TEST_F(SteelParameterizeShapeFactoryTest, CollectsTheClassesOfAKindAndCode)
{
    std::vector<const kvld::TClassInfo*> found;
    // The kind is passed in capitals although the class names spell it "Hor", and it must still
    // match.
    FFactory.CollectClasses("HOR", "0201", found);
    EXPECT_EQ(found, (std::vector<const kvld::TClassInfo*>{&TTestSteelHorParamShape0201::StaticClassInfo()}));
}

TEST(BaseSteelParameterizeShape, SwapsTheSizeReferencesInTwoSteps)
{
    // B has to be replaced before H. In this order "[B]*2+[H]" goes to "[A]*2+[H]" and then
    // "[A]*2+[B]"; the other way round the B made from H would be replaced again and both would
    // end as A.
    EXPECT_EQ(TCaBaseSteelParameterizeShape::SwapSizeRefs("[构件!B]*2+[构件!H]"), "[构件!A]*2+[构件!B]");
    // Both occurrences change, not just the first, and here H goes straight to A rather than to B.
    EXPECT_EQ(TCaBaseSteelParameterizeShape::ReplaceHeightRef("[构件!H]-[构件!H]"), "[构件!A]-[构件!A]");
}

TEST(BaseSteelParameterizeShape, KeepsIdNameCodeAndTypeThroughItsElement)
{
    auto shape = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    shape->SetID("42");
    shape->SetName("柱箍筋");
    shape->SetCode("0201");
    shape->SetSteelParameterizeType(sptCustom);
    shape->GetShapeSteelList()->AddHoopSteel("外侧箍筋", "a", "b", "c", "", "8002");
    auto copy = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    // The holder reads under the element name "SPS", the same name the saved file below starts
    // with.
    kvld::test::TElementHolder holder(*copy, "SPS");
    std::string error;
    // A failed read stops the test here, since the row checks below need the content to be there.
    ASSERT_TRUE(holder.Read(kvld::test::Written(*shape), &error)) << error;
    // The ID is set as text and read back as a number.
    EXPECT_EQ(copy->GetIDValue(), 42u);
    EXPECT_EQ(copy->GetName(), "柱箍筋");
    EXPECT_EQ(copy->GetCode(), "0201");
    EXPECT_EQ(copy->GetSteelParameterizeType(), sptCustom);
    ASSERT_EQ(copy->GetShapeSteelList()->GetCount(), 1);
    EXPECT_EQ(copy->GetShapeSteelList()->Items(0)->GetCode(), "外侧箍筋");
    EXPECT_TRUE(copy->GetShapeSteelList()->Items(0)->GetOutSteel());
}

TEST(BaseSteelParameterizeShape, IsKeptInAFileOfItsOwnWithABackup)
{
    kvld::test::TTempFolder folder;
    auto shape = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    // The GUID has to exist from construction because the file name is built from it; with an
    // empty one the name would be just ".xml".
    const std::string guid = shape->GetStorageData().GetGUID();
    ASSERT_FALSE(guid.empty());
    EXPECT_EQ(shape->GetStorageFileName(), guid + ".xml") << "the base is named by its GUID";
    shape->SetID("7");
    shape->SetName("柱箍筋");
    shape->SetCode("0301");
    shape->SetSteelParameterizeType(sptNone);
    // Saving takes the folder and the shape adds its own file name, whereas LoadFromFile below
    // takes the full path. Both return 0 on success.
    ASSERT_EQ(shape->SaveToFile(folder.Path()), 0);
    const std::filesystem::path file = folder.Path() / shape->GetStorageFileName();
    ASSERT_TRUE(std::filesystem::exists(file));
    std::stringstream content;
    content << std::ifstream(file).rdbuf();
    EXPECT_NE(content.str().find("<SPS ID=\"7\""), std::string::npos) << content.str();

    auto read = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    EXPECT_EQ(read->GetIDValue(), 7u);
    EXPECT_EQ(read->GetName(), "柱箍筋");
    EXPECT_EQ(read->GetCode(), "0301");
    EXPECT_EQ(read->GetSteelParameterizeType(), sptNone);
    // A missing file is reported by the return value -1, not by an exception.
    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);

    // The backup brings the saved state back over a later save.
    shape->BackupFile(folder.Path());
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".bak"));
    shape->SetName("改过");
    // The file name depends on the GUID and not on the name, so this save overwrites the same file
    // with the changed name and the restore has something to undo.
    ASSERT_EQ(shape->SaveToFolder(folder.Path()), 0);
    shape->RestoreBackupFiles(folder.Path());
    // A fresh object is loaded because the one in memory still carries the changed name; the
    // restore works on files.
    auto restored = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    ASSERT_EQ(restored->LoadFromFile(file), 0);
    EXPECT_EQ(restored->GetName(), "柱箍筋");

    // The storage interface keeps the modified flag in the storage data.
    auto arrangement = kvld::MakeObject<TTestSteelHorParamShape0201>();
    EXPECT_TRUE(arrangement->GetModified());
    arrangement->SetModified(false);
    EXPECT_FALSE(arrangement->GetStorageData().GetIsModified());
}

TEST(BaseSteelParameterizeShape, MakesItsExamplePictureOnceAndKeepsIt)
{
    auto shape = kvld::MakeObject<TCaBaseSteelParameterizeShape>();
    auto line = kvld::MakeObject<TCaParamDrawingLine>();
    // The line runs level through the middle of the 300 by 300 picture, so pixel (150, 150) lies
    // on it while (5, 5) stays background.
    line->GetPointList()->AddXY(nullptr, 10, 150);
    line->GetPointList()->AddXY(nullptr, 290, 150);
    line->SetOwner(shape->GetParamDrawingList());
    shape->GetParamDrawingList()->Add(line.release());
    // The reference is kept so that the second call can be compared by address: the shape must
    // return the same bitmap, not an equal one.
    kvld::TBitmap32& picture = shape->GetExampleImage();
    EXPECT_EQ(picture.Width(), 300);
    EXPECT_EQ(picture.Height(), 300);
    EXPECT_EQ(picture.PixelS(5, 5), 0xFFFFFFFFu);
    EXPECT_NE(picture.PixelS(150, 150), 0xFFFFFFFFu) << "the sketch is drawn on it";
    // With the sketch emptied, a picture drawn anew would be white at (150, 150), so a coloured
    // pixel there shows that the first drawing was kept.
    shape->GetParamDrawingList()->Clear();
    EXPECT_EQ(&shape->GetExampleImage(), &picture);
    EXPECT_NE(picture.PixelS(150, 150), 0xFFFFFFFFu) << "kept, not drawn again";
}
