#include "BusiModel/Render/unCaImageProxy.h"

#include "BusiModel/AxisNet/unCaAxisNetList.h"
#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "Platform/Core/PageMemory/kvldPageRecorder.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Render/unCaCadBufferList.h"
#include "BusiModel/Render/unCaCadPictureList.h"
#include "BusiModel/Render/unCaDrawSetting.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "support/FolderFiles.h"
#include "support/OrthoAxisNet.h"
#include "support/SheetFiles.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ImageProxy : ::testing::Test {
    // The folder outlives the document, so nothing the document does while it
    // goes can land outside it.
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    TCaProject* Project = Context.NewDocument().GetProject();

    fs::path Picture(const std::string& Name, int Width, int Height)
    {
        return kvld::test::WritePicture(Folder.Path(), Name, Width, Height);
    }
    fs::path Drawing(const std::string& Name, double Width, double Height)
    {
        return kvld::test::WriteDrawing(Folder.Path(), Name, Width, Height);
    }
    TCaBluePrint& Sheet(const fs::path& File) { return kvld::test::AddSheet(*Project->GetBluePrintList(), File); }
};

} // namespace

TEST_F(ImageProxy, OpeningARasterSheetTakesItsSizeMarginsAndLoadState)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 1000, 600));
    TCaGeneralImageProxy proxy;
    bool noStoredView = false;
    proxy.OnLoadState = [&](bool NoView, bool) { noStoredView = NoView; };
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    EXPECT_TRUE(sheet.Loaded);
    EXPECT_FALSE(sheet.LoadFailed);
    EXPECT_TRUE(noStoredView);
    EXPECT_EQ(proxy.GetImageWidth(), 1000);
    EXPECT_EQ(proxy.GetMarginX(), 500);
    EXPECT_EQ(proxy.GetMarginY(), 300);
    EXPECT_NE(dynamic_cast<TCaBitmapLoad*>(proxy.GetLoader()), nullptr);
    // A raster picture suggests no scale.
    EXPECT_FALSE(sheet.IsScaleSet());
}

TEST_F(ImageProxy, AFailedOpenFlagsTheSheetInsteadOfRaising)
{
    TCaBluePrint& missing = Sheet(Folder.Path() / "missing.png");
    TCaGeneralImageProxy proxy;
    bool after = false;
    proxy.OnAfterOpenSheet = [&](TCaBluePrint&, bool Result) { after = !Result; };
    EXPECT_FALSE(proxy.OpenBluePrint(&missing));
    EXPECT_TRUE(missing.LoadFailed);
    EXPECT_TRUE(after);

    TCaBluePrint& gif = Sheet(Folder.Path() / "b.gif");
    EXPECT_FALSE(proxy.OpenBluePrint(&gif));
    EXPECT_TRUE(gif.LoadFailed);
    try {
        proxy.SetLoadStateByFileType(gif, true);
        FAIL();
    } catch (const EInvalidGraphic& e) {
        EXPECT_STREQ(e.what(), "不支持的文件扩展名！(.gif)");
    }
}

TEST_F(ImageProxy, ACadSheetTakesTheDrawingsDefaultScaleOnceAndKeepsItsTurn)
{
    TCaBluePrint& sheet = Sheet(Drawing("a.dxf", 100, 50));
    sheet.SetRotation(90);
    TCaGeneralImageProxy proxy;
    bool applied = false;
    proxy.OnLoadState = [&](bool, bool Applied) { applied = Applied; };
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    EXPECT_EQ(proxy.GetImage()->GetRotation(), 90);
    EXPECT_LT(proxy.GetImageWidth(), proxy.GetImageHeight());
    EXPECT_TRUE(applied);
    EXPECT_TRUE(sheet.IsScaleSet());
    EXPECT_FALSE(proxy.ScaleApplied);
    // A sheet with a scale keeps it.
    sheet.SetHorzScale(7);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    EXPECT_EQ(sheet.GetHorzScale(), 7);
}

TEST_F(ImageProxy, TheBufferIsKeyedByFileNameAndIgnoredUnderOtherColours)
{
    TCaBluePrint& sheet = Sheet(Drawing("a.dxf", 100, 50));
    TCaGeneralImageProxy shown;
    ASSERT_TRUE(shown.OpenBluePrint(&sheet));
    kvld::TBitmap32 view(80, 40);
    shown.DrawImage(view, 1.0, 0, 0);

    TCaCadBufferList& buffers = Project->GetCadBufferList();
    kvld::SaveViewToBuffer(buffers, shown, sheet.GetImageFileName(), "sheet");
    kvld::SaveViewToBuffer(buffers, shown, sheet.GetImageFileName(), "sheet");
    EXPECT_EQ(buffers.GetCount(), 1);
    kvld::SaveViewToBuffer(buffers, shown, "A.DXF", "other");
    EXPECT_EQ(buffers.GetCount(), 2);

    TCaGeneralImageProxy restored;
    bool fromBuffer = false;
    restored.OnBufferRestored = [&](TCaBluePrint&) { fromBuffer = true; };
    ASSERT_TRUE(restored.OpenBluePrint(&sheet));
    EXPECT_TRUE(fromBuffer);
    EXPECT_EQ(restored.GetImageWidth(), shown.GetImageWidth());

    // Switching the backdrop colour makes the saved caches useless.
    TGraphicSetting& graphic = GetDrawSetting().GraphicsSetting;
    graphic.SetWhiteBackground(!graphic.GetWhiteBackground());
    fromBuffer = false;
    ASSERT_TRUE(restored.OpenBluePrint(&sheet));
    EXPECT_FALSE(fromBuffer);
    EXPECT_TRUE(restored.RemoveBuffer(&sheet));
    EXPECT_FALSE(restored.RemoveBuffer(&sheet));
}

TEST_F(ImageProxy, WithoutTheBackdropOnlyTheImagesRectangleIsPaintedWhite)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 1000, 500));
    GetDrawSetting().GraphicsSetting.LoadBluePrint = false;
    TCaImageProxy proxy;
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    kvld::TBitmap32 view(600, 300);
    view.Clear(0xFF000000);
    proxy.DrawImage(view, 0.5, 10, 20);
    EXPECT_EQ(view.PixelS(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(view.PixelS(489, 229), 0xFFFFFFFFu);
    EXPECT_EQ(view.PixelS(490, 100), 0xFF000000u);
    EXPECT_EQ(view.PixelS(100, 230), 0xFF000000u);
}

TEST_F(ImageProxy, SwitchingBetweenTwoCadSheetsTakesTheDrawingFromTheCache)
{
    TCaBluePrint& a = Sheet(Drawing("a.dxf", 100, 50));
    TCaBluePrint& b = Sheet(Drawing("b.dxf", 60, 40));
    TCaImageProxy proxy;
    int reads = 0;
    proxy.OnBeforeLoad = [&](TCaBaseImageProxy&) { ++reads; };
    ASSERT_TRUE(proxy.OpenBluePrint(&a));
    ASSERT_TRUE(proxy.OpenBluePrint(&b));
    EXPECT_EQ(reads, 2);
    ASSERT_TRUE(proxy.OpenBluePrint(&a));
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(Project->GetCadPictureList().GetCount(), 2);
    EXPECT_EQ(proxy.GetImage(), Project->GetCadPictureList().GetItem(0)->GetCadImage());
    // The proxy forgets a cached drawing without freeing it.
    proxy.Close();
    EXPECT_EQ(Project->GetCadPictureList().GetCount(), 2);
    EXPECT_GT(Project->GetCadPictureList().GetItem(0)->GetCadImage()->GetWidth(), 0);
}

TEST_F(ImageProxy, AReadReportsItsStartAndItsEndOnlyOnceTheFileIsRead)
{
    std::ofstream(Folder.Path() / "junk.dxf") << "not a drawing";
    const struct {
        fs::path File;
        std::vector<int> Heard;
    } cases[] = {
        {Picture("a.png", 100, 50), {0, 100}},
        {Drawing("a.dxf", 100, 50), {0, 100}},
        {Folder.Path() / "junk.dxf", {0}},
    };
    for (const auto& c : cases) {
        TCaGeneralImageProxy proxy;
        std::vector<int> heard;
        proxy.OnProgress = [&](TCaBaseImageProxy&, int Percent) { heard.push_back(Percent); };
        proxy.OpenBluePrint(&Sheet(c.File));
        EXPECT_EQ(heard, c.Heard) << c.File;
    }
}

TEST_F(ImageProxy, CalibrationTurnsByTheLinesAngleAndADeclinedOneIsDiscarded)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 100, 50));
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    double width = 0;
    proxy.CalibrateSheet(0, 0, 0, -10, [&](TCaBluePrint&) {
        width = proxy.GetImageWidth();
        return false;
    });
    // A vertical line turns the picture by a quarter turn.
    EXPECT_EQ(width, 50);
    EXPECT_EQ(proxy.GetImageWidth(), 100);
}

TEST_F(ImageProxy, CuttingNormalisesAndClampsTheRectangle)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 200, 120));
    TCaImageProxy proxy;
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    const fs::path part = Folder.Path() / "part.png";
    ASSERT_TRUE(proxy.CropToFile(part, 150, 100, 50, 50));
    kvld::TBitmap32 cut;
    ASSERT_TRUE(kvld::LoadBitmapFromFile(cut, part));
    EXPECT_EQ(cut.Width(), 100);
    EXPECT_EQ(cut.Height(), 50);
    EXPECT_FALSE(proxy.CropToFile(part, 300, 300, 400, 400));
}

TEST_F(ImageProxy, ADrawingFileSharedByTwoSheetsGoesOnlyWithTheLast)
{
    const fs::path file = Picture("a.png", 20, 10);
    TCaBluePrint& first = Sheet(file);
    TCaBluePrint& second = Sheet(file);
    TCaImageProxy proxy;
    EXPECT_TRUE(proxy.DeleteSheetFile(&first));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(Project->GetBluePrintList()->GetCount(), 1);
    EXPECT_TRUE(proxy.DeleteSheetFile(&second));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Project->GetBluePrintList()->GetCount(), 0);
}

TEST_F(ImageProxy, StoringAViewMarksTheFirstViewOnceTheSwitchIsOff)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 20, 10));
    TCaImageProxy proxy;
    proxy.StoreViewState(&sheet, 2, 3, 4);
    EXPECT_TRUE(sheet.ViewStored);
    EXPECT_FALSE(sheet.FirstView);
    proxy.FirstViewSwitch = false;
    proxy.StoreViewState(&sheet, 2, 3, 4);
    EXPECT_TRUE(sheet.FirstView);
    EXPECT_TRUE(proxy.FirstViewSwitch);
    EXPECT_EQ(sheet.StoredOffsetY, 4);
}

TEST_F(ImageProxy, ASheetRemembersTheDrawingsLayersAndAppliesThemWhenOpenedAgain)
{
    kvld::cad::test::TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("WALL", 0, 0, 100, 50);
    w.Line("AXIS", 0, 50, 100, 0);
    w(0, "ENDSEC")(0, "EOF");
    const fs::path file = Folder.Path() / "layers.dxf";
    std::ofstream(file, std::ios::binary) << w.Text();
    TCaBluePrint& sheet = Sheet(file);
    TCaImageProxy proxy;
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    TCaLayersItemList& layers = sheet.GetLayerList();
    ASSERT_EQ(layers.GetCount(), 2);
    ASSERT_NE(layers.FindByName("AXIS"), nullptr);
    EXPECT_TRUE(layers.FindByName("AXIS")->GetVisible());

    layers.FindByName("AXIS")->SetVisible(false);
    auto gone = kvld::MakeObject<TCaLayersItem>();
    gone->SetOwner(&layers);
    gone->SetName("已删除");
    layers.Add(gone.release());
    EXPECT_FALSE(proxy.ApplyLayers(&sheet));
    const auto& document = dynamic_cast<TCaCadImage*>(proxy.GetImage())->GetCadGraphic().GetDocument();
    EXPECT_FALSE(document.Layers[document.FindLayer("AXIS")].Visible);
    EXPECT_TRUE(document.Layers[document.FindLayer("WALL")].Visible);
}

TEST_F(ImageProxy, ABookmarkOpensItsSheetAtItsView)
{
    TCaBluePrint& a = Sheet(Picture("a.png", 20, 10));
    TCaBluePrint& b = Sheet(Picture("b.png", 30, 10));
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&a);
    EXPECT_TRUE(a.GetSelected());
    ASSERT_TRUE(proxy.GoToBookmark(b.GetID(), 2, 5, 6));
    EXPECT_EQ(proxy.GetCurrentSheet(), &b);
    EXPECT_FALSE(a.GetSelected());
    EXPECT_TRUE(b.GetSelected());
    EXPECT_TRUE(b.ViewStored);
    EXPECT_EQ(b.StoredZoom, 2);
    EXPECT_EQ(proxy.GetImageWidth(), 30);
    EXPECT_FALSE(proxy.GoToBookmark("999", 1, 0, 0));
}

TEST_F(ImageProxy, ARasterCutBecomesASheetOfItsOwnOnlyWhenKept)
{
    Context.GetDocument()->SetFolder(Folder.Path().string() + "/");
    TCaBluePrint& sheet = Sheet(Picture("a.png", 200, 120));
    sheet.SetHorzScale(4);
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    TCaBluePrint* reviewed = nullptr;
    proxy.CropToNewSheet(150, 100, 50, 50, {}, [&](TCaBluePrint& Made) {
        reviewed = &Made;
        return false;
    });
    ASSERT_NE(reviewed, nullptr);
    EXPECT_EQ(Project->GetBluePrintList()->GetCount(), 1);
    EXPECT_EQ(proxy.GetCurrentSheet(), &sheet);

    proxy.CropToNewSheet(50, 50, 150, 100, {}, [](TCaBluePrint&) { return true; });
    ASSERT_EQ(Project->GetBluePrintList()->GetCount(), 2);
    TCaBluePrint* made = proxy.GetCurrentSheet();
    ASSERT_NE(made, &sheet);
    EXPECT_EQ(proxy.GetImageWidth(), 100);
    EXPECT_EQ(proxy.GetImageHeight(), 50);
    // A cut at its own size keeps the scale (crop factor 1).
    EXPECT_EQ(made->GetHorzScale(), 4);
    EXPECT_FALSE(made->GetVertScaleSet());
    EXPECT_EQ(proxy.GetSheetFile(*made), Folder.Path() / "图纸" / "新图纸.jpg");
    EXPECT_TRUE(fs::is_regular_file(proxy.GetSheetFile(*made)));
}

TEST_F(ImageProxy, AStoredNameWithoutAProjectFolderIsNeitherReadNorWrittenBesideTheProgram)
{
    struct TWorkingFolder {
        fs::path Kept = fs::current_path();
        explicit TWorkingFolder(const fs::path& Folder) { fs::current_path(Folder); }
        ~TWorkingFolder() { fs::current_path(Kept); }
    } inFolder(Folder.Path());
    Picture("b.png", 20, 10);
    TCaBluePrint& sheet = Sheet("b.png");
    TCaImageProxy proxy;
    EXPECT_TRUE(proxy.GetSheetFile(sheet).empty());
    EXPECT_FALSE(proxy.OpenBluePrint(&sheet));
    EXPECT_FALSE(sheet.Loaded);

    // The same name in a project with a folder lies in its drawing folder.
    Context.GetDocument()->SetFolder(Folder.Path().string() + "/");
    EXPECT_EQ(proxy.GetSheetFile(sheet), Folder.Path() / "图纸" / "b.png");
}

TEST_F(ImageProxy, ACutHoldingAnAxisCrossingTakesTheLinkWithItsOriginMovedOntoTheCut)
{
    Context.GetDocument()->SetFolder(Folder.Path().string() + "/");
    kvld::test::AddOrthoAxisNet(*Project, "3000", "6000");
    TCaBluePrint& sheet = Sheet(Picture("a.png", 4000, 20));
    auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet.GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    link->SetHasAxisNet(true);
    link->SetRefPoint(100, 0);
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));

    // The crossings lie at (0, 0) and (3000, 0): this cut holds none.
    proxy.CropToNewSheet(10, 5, 20, 10, {}, [](TCaBluePrint&) { return true; });
    TCaBluePrint* without = proxy.GetCurrentSheet();
    ASSERT_NE(without, &sheet);
    auto* none = dynamic_cast<TCaAxisNetListLink*>(without->GetAxisNetListLink());
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(none->GetHasAxisNet());

    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    proxy.CropToNewSheet(2990, 0, 3010, 10, {}, [](TCaBluePrint&) { return true; });
    TCaBluePrint* with = proxy.GetCurrentSheet();
    ASSERT_NE(with, &sheet);
    ASSERT_NE(with, without);
    auto* moved = dynamic_cast<TCaAxisNetListLink*>(with->GetAxisNetListLink());
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(moved->GetHasAxisNet());
    // Factor 1: the origin moves by the cut's left and top corner.
    EXPECT_EQ(moved->GetRefX(), 100 - 2990);
    EXPECT_EQ(moved->GetRefY(), 0);
    EXPECT_EQ(link->GetRefX(), 100);
}

TEST_F(ImageProxy, ANoteRegionStaysOnlyWhenConfirmed)
{
    TCaBluePrint& sheet = Sheet(Picture("a.png", 20, 10));
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&sheet);
    EXPECT_FALSE(proxy.AddNoteRegion(50, 40, 10, 20, [](TCaNote&) { return false; }));
    EXPECT_EQ(sheet.GetNoteList().GetCount(), 0);
    kvld::TNoteBox box{};
    EXPECT_TRUE(proxy.AddNoteRegion(50, 40, 10, 20, [&](TCaNote& Note) {
        box = Note.GetRect();
        return Note.GetVisible();
    }));
    ASSERT_EQ(sheet.GetNoteList().GetCount(), 1);
    EXPECT_EQ(box.Left, 10);
    EXPECT_EQ(box.Bottom, 40);
    EXPECT_FALSE(proxy.AddNoteRegion(10, 20, 10, 60, {}));
}

namespace {

// The project built in the undo pages with the store recording on a backend,
// strict pages on: set-up writes in non-undoable mode until EndSetUp.
struct CropStepOnBackend : ::testing::TestWithParam<kvld::TPageRecorderKind> {
    kvld::test::TTempFolder Folder;
    kvld::test::TFreshAppContext Context;
    bool Recording = StartRecording(GetParam());
    TCaProject* Project = Context.NewDocument().GetProject();

    ~CropStepOnBackend() override
    {
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        if (store.NonUndoable())
            store.EndNonUndoable();
        // The model is freed with the context, outside any transaction.
        store.ClearAll();
        store.BeginNonUndoable();
    }
    static bool StartRecording(kvld::TPageRecorderKind Kind)
    {
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        EXPECT_TRUE(store.SetPageBackend(Kind));
        store.ClearAll();
        store.SetSuspended(false);
        store.SetStrictPages(true);
        store.BeginNonUndoable();
        return true;
    }
    static void EndSetUp()
    {
        TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
        store.ClearHistory();
        store.EndNonUndoable();
    }
    TCaBluePrintList& Sheets() const { return *Project->GetBluePrintList(); }
    // What the cut made: sheets, current sheet, drawing-file entries, floor
    // maps and the files in the drawing folder.
    std::string State() const
    {
        std::set<std::string> names;
        std::error_code missing;
        for (const auto& entry : fs::directory_iterator(Folder.Path() / "图纸", missing))
            if (entry.path().extension() == ".jpg")
                names.insert(entry.path().filename().string());
        std::string files;
        for (const std::string& name : names)
            files += name + " ";
        TCaBluePrint* current = Project->GetBluePrintList()->GetCurrentBluePrint();
        return std::to_string(Sheets().GetCount()) + " sheets, current " + (current ? current->GetName() : "none") +
               ", " + std::to_string(Project->GetBluePrintFileList()->GetCount()) + " file entries, " +
               std::to_string(Project->GetCompTypeList().GetBluePrintMapToFloorList().GetCount()) + " maps, " +
               files;
    }
};

// "抓取" as one undo step: undo takes the new sheet, its floor map, its
// drawing-file entry and its file away and makes the former sheet current
// again; redo gives them all back. A later step drops the undone cut for
// good, and a cut that fails is rolled back, both leaving a sound page heap
// that undoes and redoes further steps.
TEST_P(CropStepOnBackend, ACutIsOneStepThatUndoTakesAwayAndRedoGivesBack)
{
    Context.GetDocument()->SetFolder(Folder.Path().string() + "/");
    TCaBluePrint& sheet = kvld::test::AddSheet(Sheets(), kvld::test::WritePicture(Folder.Path(), "a.png", 200, 120));
    sheet.SetName("一层");
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    EndSetUp();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const auto cut = [&] {
        const kvld::TTransactionScope step("裁剪新图纸");
        proxy.CropToNewSheet(50, 50, 150, 100, {}, [](TCaBluePrint&) { return true; });
    };
    // A file the cut's name would take is another sheet's: it stays as it is.
    fs::create_directories(Folder.Path() / "图纸");
    std::ofstream(Folder.Path() / "图纸" / "新图纸.jpg", std::ios::binary) << "another sheet";
    const std::string before = State();
    cut();
    const std::string after = State();
    EXPECT_EQ(kvld::test::FileBytes(Folder.Path() / "图纸" / "新图纸.jpg"), "another sheet");
    ASSERT_EQ(Sheets().GetCount(), 2);
    TCaBluePrint* made = Sheets().GetCurrentBluePrint();
    ASSERT_NE(made, &sheet);
    EXPECT_EQ(after, "2 sheets, current 新图纸, 1 file entries, 2 maps, 新图纸.jpg 新图纸[1].jpg ") << before;
    const std::string bytes = kvld::test::FileBytes(proxy.GetSheetFile(*made));

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(store.Undo(1), kvld::kUndoDone);
        EXPECT_EQ(State(), before);
        EXPECT_EQ(Sheets().GetCurrentBluePrint(), &sheet);
        ASSERT_EQ(store.Redo(1), kvld::kUndoDone);
        EXPECT_EQ(State(), after);
        EXPECT_EQ(Sheets().GetCurrentBluePrint(), made);
        EXPECT_EQ(kvld::test::FileBytes(proxy.GetSheetFile(*made)), bytes);
    }

    // Undone, then dropped by the next cut, which takes the same name.
    ASSERT_EQ(store.Undo(1), kvld::kUndoDone);
    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    cut();
    EXPECT_EQ(State(), after);
    EXPECT_FALSE(store.CanRedo(1));
    ASSERT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(State(), before);
    ASSERT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(State(), after);

    // A cut whose step fails after it is taken back whole.
    proxy.MakeCurrentSheet(&sheet);
    ASSERT_TRUE(proxy.OpenBluePrint(&sheet));
    const std::string twoSheets = State();
    EXPECT_THROW(
        {
            const kvld::TTransactionScope step("裁剪新图纸");
            proxy.CropToNewSheet(0, 0, 100, 60, {}, [](TCaBluePrint&) { return true; });
            throw std::runtime_error("stopped");
        },
        std::runtime_error);
    EXPECT_EQ(State(), twoSheets);
    ASSERT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(State(), before);
    // Redo gives back the sheet that was current when it was undone.
    ASSERT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(State(), twoSheets);
    EXPECT_EQ(store.GetOpenTransactionSerial(1), 0);
}

// A turn of a sheet's stored drawing is one step with the entry's content
// digest: undo gives both back. A turn of a drawing two sheets share turns a
// copy, whose entry leaves again with the undo.
TEST_P(CropStepOnBackend, ATurnOfAStoredDrawingGivesItsDigestAndItsCopyBack)
{
    Context.GetDocument()->SetFolder(Folder.Path().string() + "/");
    TCaBluePrint& source = kvld::test::AddSheet(Sheets(), kvld::test::WritePicture(Folder.Path(), "a.png", 200, 120));
    TCaImageProxy proxy;
    proxy.MakeCurrentSheet(&source);
    ASSERT_TRUE(proxy.OpenBluePrint(&source));
    proxy.CropToNewSheet(0, 0, 100, 60, {}, [](TCaBluePrint&) { return true; });
    TCaBluePrint* stored = Sheets().GetCurrentBluePrint();
    ASSERT_NE(stored, &source);
    TcaBluePrintFileList& files = *Project->GetBluePrintFileList();
    TCaBluePrintFile* entry = files.FindByIDPath(stored->GetFileIDPath());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(proxy.OpenBluePrint(stored));
    EndSetUp();
    TCaUndoRedoManager& store = TCaUndoRedoManager::GetInstance();
    const auto turn = [&] {
        const kvld::TTransactionScope step("图纸右旋转");
        proxy.RotateSheetClockwise();
    };
    const fs::path file = proxy.GetSheetFile(*stored);
    const std::string plain = kvld::test::FileBytes(file);
    const std::string digest = entry->GetFielMD5();
    turn();
    const std::string turned = entry->GetFielMD5();
    ASSERT_NE(turned, digest);
    ASSERT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(entry->GetFielMD5(), digest);
    EXPECT_TRUE(kvld::test::FileBytes(file) == plain);
    ASSERT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(entry->GetFielMD5(), turned);
    ASSERT_EQ(store.Undo(1), kvld::kUndoDone);

    // A second sheet showing the same stored drawing: the turn makes a copy.
    TCaBluePrint* twin = nullptr;
    {
        const TCaNonUndoableScope setUp;
        twin = &kvld::test::AddSheet(Sheets(), stored->GetImageFileName());
        twin->SetFileIDPath(stored->GetFileIDPath());
    }
    const std::string name = stored->GetImageFileName();
    ASSERT_TRUE(proxy.OpenBluePrint(stored));
    turn();
    EXPECT_EQ(files.GetCount(), 2);
    EXPECT_NE(stored->GetImageFileName(), name);
    ASSERT_EQ(store.Undo(1), kvld::kUndoDone);
    EXPECT_EQ(files.GetCount(), 1);
    EXPECT_EQ(stored->GetImageFileName(), name);
    EXPECT_EQ(entry->GetFielMD5(), digest);
    ASSERT_EQ(store.Redo(1), kvld::kUndoDone);
    EXPECT_EQ(files.GetCount(), 2);
    EXPECT_EQ(files.FindByIDPath(stored->GetFileIDPath())->GetFielMD5(), turned);
}

std::string BackendName(const ::testing::TestParamInfo<kvld::TPageRecorderKind>& Info)
{
    return Info.param == kvld::TPageRecorderKind::WriteFaults ? "WriteFaults" : "Snapshots";
}

INSTANTIATE_TEST_SUITE_P(Backends, CropStepOnBackend,
                         ::testing::Values(kvld::TPageRecorderKind::WriteFaults, kvld::TPageRecorderKind::Snapshots),
                         BackendName);

} // namespace
