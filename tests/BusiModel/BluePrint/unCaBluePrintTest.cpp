/*
 * Saves sheets and their list to a temporary folder, loads them into a second project and compares
 * attributes, children and shapes. Further cases feed hand-written XML to LoadFromFile to fix the
 * defaults, the input that throws and the way a drawing's name is chosen. The tests without the
 * fixture work in memory on the scales, the conversions between picture, model and axis net, the
 * questions a list answers about its sheets, and the matching of floors. A sheet is given its
 * owner before it joins a list, and lookups that need the project depend on that owner.
 */
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/AxisNet/unCaAxisNetListLink.h"
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrintFileList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "support/ElementHolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

// FProject is the side that writes and FRead the side that reads. They share nothing but the
// folder, so whatever FRead holds after a load came from the files.
class BluePrintStorageTest : public ::testing::Test {
protected:
    TCaBluePrintList& Sheets() { return *FProject->GetBluePrintList(); }

    // The sheet joins the list before it gets its name. The returned pointer is for filling in and
    // comparing; callers do not delete it.
    TCaBluePrint* AddSheet(const std::string& Name)
    {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&Sheets());
        Sheets().Add(sheet);
        sheet->SetName(Name);
        return sheet;
    }

    // The list read back into a second project from the folder it was saved to.
    TCaBluePrintList& ReadBack()
    {
        // Nothing creates this subfolder beforehand, so SaveToFolder has to do it, and its name
        // also takes the paths through non-ASCII characters.
        const std::filesystem::path folder = FFolder.Path() / "图纸";
        // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
        // function that returns a reference.
        EXPECT_EQ(Sheets().SaveToFolder(folder), 0);
        EXPECT_EQ(FRead->GetBluePrintList()->LoadFromFile(folder / Sheets().GetFileName()), 0);
        return *FRead->GetBluePrintList();
    }

    // Binary mode keeps the bytes as they were written. A file that cannot be opened gives an
    // empty string, so a search in the result fails instead of the read.
    std::string ReadFile(const std::filesystem::path& Path)
    {
        std::ifstream file(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Declared first and therefore destroyed last, after both projects that worked with files in
    // it.
    kvld::test::TTempFolder FFolder;
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    std::unique_ptr<TCaProject> FRead = kvld::MakeObject<TCaProject>();
};

TEST_F(BluePrintStorageTest, ASheetRoundTripsItsAttributesAndChildrenThroughItsOwnFile)
{
    // The angle brackets and the ampersand must be escaped in the XML and come back unchanged.
    TCaBluePrint* sheet = AddSheet("首层 <A&B>");
    sheet->SetImageFileName("plan.dxf");
    sheet->SetFileIDPath("1\\2\\3");
    // Only the horizontal scale is set. After loading, the vertical one must still count as unset
    // and yet answer 2.5, so the fallback value must not be stored as if it had been entered.
    sheet->SetHorzScale(2.5);
    sheet->SetPrecision(-3);
    sheet->SetLayerText("L1");
    sheet->SetRotation(90);
    sheet->SetMapToFloorIDPath("1\\9");
    sheet->AddAssociatedName("二层");
    // A comma inside a name must not split it: two names go in and two have to come out.
    sheet->AddAssociatedName("a,b");
    sheet->SetBluePrintType("结构");
    sheet->SetBluePrintScale("1:100");
    sheet->SetBaseScale(100);
    sheet->SetDefaultScale(0.5);
    sheet->SetImageKind(1);
    sheet->GetWorkspaceData().HasWorkspace = true;
    sheet->GetWorkspaceData().EndPoint().X = 40;
    sheet->GetSameFloorView().AddItem(kvld::NewObject<TCaBluePrintSameFloorItem>());
    auto* note = kvld::NewObject<TCaNote>();
    note->SetOwner(&sheet->GetNoteList());
    note->SetRectFromCorners(0, 0, 10, 10);
    sheet->GetNoteList().Add(note);
    // The sheet hands out the link by a more general type; the cast reaches the setters for the
    // axis net and its reference point.
    auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    link->SetHasAxisNet(true);
    link->SetRefPoint(12, 34);
    AddSheet("二层");

    TCaBluePrintList& read = ReadBack();
    // The list file refers to a sheet just by its GUID; the attributes checked below are stored in
    // the sheet's own file.
    EXPECT_NE(ReadFile(FFolder.Path() / "图纸" / Sheets().GetFileName()).find("<BluePrint GUID=\"" + sheet->GetGUID() + "\"/>"),
              std::string::npos);
    ASSERT_EQ(read.GetCount(), 2);
    TCaBluePrint* back = read.EntryAt(0);
    EXPECT_EQ(back->GetID(), sheet->GetID());
    EXPECT_EQ(back->GetGUID(), sheet->GetGUID());
    EXPECT_EQ(back->GetName(), "首层 <A&B>");
    EXPECT_EQ(back->GetImageFileName(), "plan.dxf");
    EXPECT_EQ(back->GetFileIDPath(), "1\\2\\3");
    EXPECT_TRUE(back->GetHorzScaleSet());
    EXPECT_FALSE(back->GetVertScaleSet());
    EXPECT_EQ(back->GetHorzScale(), 2.5);
    EXPECT_EQ(back->GetVertScale(), 2.5);
    EXPECT_EQ(back->GetPrecision(), -3);
    EXPECT_EQ(back->GetLayerText(), "L1");
    EXPECT_EQ(back->GetRotation(), 90);
    EXPECT_EQ(back->GetMapToFloorIDPath(), "1\\9");
    ASSERT_EQ(back->GetAssociatedNameCount(), 2);
    EXPECT_EQ(back->GetAssociatedName(1), "a,b");
    EXPECT_EQ(back->GetBluePrintType(), "结构");
    EXPECT_EQ(back->GetBluePrintScale(), "1:100");
    EXPECT_EQ(back->GetBaseScale(), 100);
    EXPECT_EQ(back->GetDefaultScale(), 0.5);
    EXPECT_EQ(back->GetImageKind(), 1);
    EXPECT_TRUE(back->GetWorkspaceData().HasWorkspace);
    EXPECT_EQ(back->GetWorkspaceData().EndPoint().X, 40);
    EXPECT_EQ(back->GetSameFloorView().GetItemCount(), 1);
    EXPECT_EQ(back->GetNoteList().GetCount(), 1);
    // Loading also tells the sheet which folder it came from, which the test never set on it.
    EXPECT_EQ(back->GetFolder(), FFolder.Path() / "图纸");
    auto* backLink = dynamic_cast<TCaAxisNetListLink*>(back->GetAxisNetListLink());
    ASSERT_NE(backLink, nullptr);
    // The link read from the file must belong to the new sheet, not to the one that was saved.
    EXPECT_EQ(backLink->GetOwner(), back);
    EXPECT_TRUE(backLink->GetHasAxisNet());
    EXPECT_EQ(backLink->GetRefX(), 12);
    EXPECT_EQ(backLink->GetRefY(), 34);
    EXPECT_EQ(read.EntryAt(1)->GetName(), "二层");
}

TEST_F(BluePrintStorageTest, ThePlacedShapesRoundTripInTheirOrderAfterTheStorageData)
{
    TCaBluePrint* sheet = AddSheet("首层");
    ASSERT_NE(sheet->GetShapeList(), nullptr);
    EXPECT_EQ(sheet->GetShapeList()->GetOwner(), sheet);
    // The names are deliberately out of alphabetical order, so a list that sorted its shapes on
    // the way would be noticed.
    for (const char* name : {"Z2", "A1", "M3"})
        kvld::test::AddRectShape(*sheet, name, 0, 0, 10, 10);
    const std::string text = kvld::test::Written(*sheet);
    const std::size_t data = text.find("</SData>");
    const std::size_t shapes = text.find("<ShapeList ID=\"" + sheet->GetShapeList()->GetID() + "\"");
    const std::size_t notes = text.find("<NoteList");
    ASSERT_NE(shapes, std::string::npos) << text;
    // The position of each element in the text stands for the order of writing: storage data, then
    // shapes, then notes.
    EXPECT_LT(data, shapes);
    EXPECT_LT(shapes, notes);

    TCaBluePrint* back = ReadBack().EntryAt(0);
    TCaShapeList* list = back->GetShapeList();
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(back->GetDigitizerShapeCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* shape = dynamic_cast<TCaDigitizerShape*>(list->GetItem(i));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->GetName(), (std::array{"Z2", "A1", "M3"}[i]));
        EXPECT_EQ(shape->GetOwner(), list);
        EXPECT_EQ(shape->GetPointCount(), 4);
    }
    const std::string again = kvld::test::Written(*back);
    const std::size_t end = text.find("</ShapeList>");
    // The piece compared runs from the opening ShapeList tag, with its ID, up to the closing one,
    // so IDs and points must also survive the trip exactly.
    ASSERT_NE(again.find(text.substr(shapes, end - shapes)), std::string::npos) << "the shapes are written as read";
    auto* first = dynamic_cast<TCaDigitizerShape*>(list->GetItem(0));
    EXPECT_EQ(FRead->FindByIDPath(first->GetIDPath()), first) << "the project reaches a shape through its sheet";
}

TEST_F(BluePrintStorageTest, AStoredSheetWithOnlyItsRequiredAttributesTakesTheDefaults)
{
    struct TCase {
        const char* FFileName;
        int FImageKind;
    };
    // No image kind is stored, so it is worked out from the extension, whatever its case: plan.DWG
    // gives 3 like plan.dxf, while a picture or an empty name gives 0.
    for (const TCase& c : {TCase{"plan.dxf", 3}, TCase{"plan.DWG", 3}, TCase{"plan.jpg", 0}, TCase{"", 0}}) {
        const auto file = FFolder.Write("one.xml", std::string("<BluePrint ID=\"5\" NM=\"a\" BPFileIDPath=\"\" BPFileName=\"") +
                                                       c.FFileName + "\"></BluePrint>");
        // This sheet has no owner, so loading and its defaults must work without a project.
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        ASSERT_EQ(sheet->LoadFromFile(file), 0);
        EXPECT_EQ(sheet->GetName(), "a");
        EXPECT_EQ(sheet->GetHorzScale(), 1.0);
        EXPECT_EQ(sheet->GetVertScale(), 1.0);
        EXPECT_FALSE(sheet->IsScaleSet());
        EXPECT_EQ(sheet->GetPrecision(), -8);
        EXPECT_EQ(sheet->GetBluePrintScale(), "1:1");
        EXPECT_EQ(sheet->GetBaseScale(), 1.0);
        EXPECT_EQ(sheet->GetDefaultScale(), 1.0);
        EXPECT_EQ(sheet->GetRotation(), 0);
        EXPECT_EQ(sheet->GetImageKind(), c.FImageKind) << c.FFileName;
    }
    // A new sheet starts at -5, but a stored sheet that lacks the attribute reads as -8. The two
    // defaults differ and must not be merged.
    EXPECT_EQ(kvld::MakeObject<TCaBluePrint>()->GetPrecision(), -5);
}

TEST_F(BluePrintStorageTest, ASheetFileWithoutARequiredAttributeFailsToLoad)
{
    // In turn, the name, the ID and the file ID path are left out; the last element has all three,
    // but its ID is not a number.
    for (const char* element : {"<BluePrint ID=\"5\" BPFileIDPath=\"\"/>", "<BluePrint NM=\"a\" BPFileIDPath=\"\"/>",
                                "<BluePrint ID=\"5\" NM=\"a\"/>", "<BluePrint ID=\"x\" NM=\"a\" BPFileIDPath=\"\"/>"}) {
        const auto file = FFolder.Write("bad.xml", element);
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        // A bad element is reported by an exception, not by a result other than 0, so a caller has
        // to be ready for both.
        EXPECT_ANY_THROW(sheet->LoadFromFile(file)) << element;
    }
}

TEST_F(BluePrintStorageTest, AStoredFileNameThatReachesOutsideTheFolderIsNotTaken)
{
    const auto file =
        FFolder.Write("one.xml", "<BluePrint ID=\"5\" NM=\"a\" BPFileIDPath=\"\" BPFileName=\"../../victim.txt\"/>");
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    // The load itself succeeds; just the file name with its parent steps is dropped, and the sheet
    // is left without a drawing.
    ASSERT_EQ(sheet->LoadFromFile(file), 0);
    EXPECT_EQ(sheet->GetImageFileName(), "");
}

TEST_F(BluePrintStorageTest, ASheetOpensByTheNameItsDrawingFileEntryGivesEvenWhenAFullPathWasStored)
{
    // AddFile returns the ID path of the new entry, which the cases below write into the sheet as
    // its BPFileIDPath. An empty result would mean that the file was not taken.
    const std::string entry = FRead->GetBluePrintFileList()->AddFile(FFolder.Write("plan.dxf", "0\nEOF\n"));
    ASSERT_FALSE(entry.empty());
    struct TCase {
        std::string FStored;
        std::string FIDPath;
        const char* FExpected;
    };
    // When the entry is found its name wins, even over a plain other.dxf. When the path 9\9 leads
    // nowhere, the plain stored name is kept. A full path without an entry leaves the name empty.
    for (const TCase& c : {TCase{"/home/u/图纸/plan.dxf", entry, "plan.dxf"}, TCase{"C:\\工程\\plan.dxf", entry, "plan.dxf"},
                           TCase{"other.dxf", entry, "plan.dxf"}, TCase{"kept.dxf", "9\\9", "kept.dxf"},
                           TCase{"/home/u/x.dxf", "", ""}}) {
        const auto file = FFolder.Write("one.xml", "<BluePrint ID=\"5\" NM=\"a\" BPFileIDPath=\"" + c.FIDPath +
                                                       "\" BPFileName=\"" + c.FStored + "\"/>");
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        // The owner links the sheet to the project whose file list holds the entry; it has to be
        // set before loading, because the name is settled during the load.
        sheet->SetOwner(FRead->GetBluePrintList());
        ASSERT_EQ(sheet->LoadFromFile(file), 0);
        EXPECT_EQ(sheet->GetImageFileName(), c.FExpected) << c.FStored;
        // The kind follows the name finally chosen, not the stored one: x.dxf was stored in the
        // last case, but the name ends up empty and the kind 0.
        EXPECT_EQ(sheet->GetImageKind(), *c.FExpected ? 3 : 0) << c.FStored;
    }
}

TEST_F(BluePrintStorageTest, AListNamingAMissingOrMalformedSheetFileLoadsTheOthers)
{
    TCaBluePrint* kept = AddSheet("首层");
    const std::filesystem::path folder = FFolder.Path() / "图纸";
    ASSERT_EQ(Sheets().SaveToFolder(folder), 0);
    std::string text = ReadFile(folder / Sheets().GetFileName());
    const std::string entry = "<BluePrint GUID=\"" + kept->GetGUID() + "\"/>";
    const std::size_t at = text.find(entry);
    ASSERT_NE(at, std::string::npos);
    // Both bad entries go in front of the good one, so the loader has to get past them. The first
    // is a well-formed GUID without a file, the second is a path and no GUID at all.
    text.insert(at, "<BluePrint GUID=\"{00000000-0000-0000-0000-000000000001}\"/><BluePrint GUID=\"../../x\"/>");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the list is loaded.
    std::ofstream(folder / Sheets().GetFileName(), std::ios::binary | std::ios::trunc) << text;
    TCaBluePrintList& read = *FRead->GetBluePrintList();
    ASSERT_EQ(read.LoadFromFile(folder / Sheets().GetFileName()), 0);
    // Exactly one sheet: the entries that fail must not leave empty sheets behind.
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.EntryAt(0)->GetName(), "首层");
}

TEST(BluePrint, OneScaleSetServesBothAxes)
{
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    // With just the vertical scale set, the horizontal getter falls back to it. Once the
    // horizontal one is set to 3, each axis answers for itself and the vertical scale stays 2.
    sheet->SetVertScale(2);
    EXPECT_EQ(sheet->GetHorzScale(), 2);
    EXPECT_EQ(sheet->GetVertScale(), 2);
    sheet->SetHorzScale(3);
    EXPECT_EQ(sheet->GetHorzScale(), 3);
    EXPECT_EQ(sheet->GetVertScale(), 2);
    auto copy = kvld::MakeObject<TCaTempBluePrint>();
    copy->CopyScaleFrom(sheet.get());
    EXPECT_TRUE(copy->GetHorzScaleSet());
    EXPECT_TRUE(copy->GetVertScaleSet());
    EXPECT_EQ(copy->GetHorzScale(), 3);
    EXPECT_EQ(copy->GetVertScale(), 2);
}

TEST(BluePrint, ConversionsGoThroughTheScalesAndTheAxisNetOrigin)
{
    auto project = kvld::MakeObject<TCaProject>();
    project->SetUnit("毫米");
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(&sheets);
    sheets.Add(sheet);
    ICaBluePrint& intf = *sheet;
    // Before any scale or reference point is set, picture and model coordinates are the same.
    EXPECT_EQ(intf.ImageToModelX(15), 15);
    auto* link = dynamic_cast<TCaAxisNetListLink*>(sheet->GetAxisNetListLink());
    ASSERT_NE(link, nullptr);
    link->SetRefPoint(10, 20);
    sheet->SetHorzScale(2);
    sheet->SetVertScale(4);
    // From picture to model, the reference point is taken off and the rest multiplied by the
    // scale: (15 - 10) * 2 = 10 and (25 - 20) * 4 = 20. The way back divides first and then adds:
    // 10 / 2 + 10 = 15 and 20 / 4 + 20 = 25.
    EXPECT_EQ(intf.ImageToModelX(15), 10);
    EXPECT_EQ(intf.ImageToModelY(25), 20);
    EXPECT_EQ(intf.ModelToImageX(10), 15);
    EXPECT_EQ(intf.ModelToImageY(20), 25);
    const GPointF image = intf.ModelToImage({10, 20});
    EXPECT_EQ(image.X, 15);
    EXPECT_EQ(image.Y, 25);
    // The axis net origin is a plain shift without scales: 1 + 10 = 11 and 2 + 20 = 22.
    const GPointF moved = intf.AddAxisNetOrigin({1, 2});
    EXPECT_EQ(moved.X, 11);
    EXPECT_EQ(moved.Y, 22);
    // A coordinate pair at a time: the same conversions, and back from the axes.
    GPointF out{};
    sheet->ImageToModel(15, 25, out.X, out.Y);
    EXPECT_EQ(out, (GPointF{10, 20}));
    sheet->ModelToAxis(11, 22, out.X, out.Y);
    EXPECT_EQ(out, (GPointF{1, 2}));
    sheet->AxisToModel(1, 2, out.X, out.Y);
    EXPECT_EQ(out, (GPointF{11, 22}));
    EXPECT_EQ(intf.GetRoundDigit(), -5);
    EXPECT_EQ(intf.GetUnitCaption(), "毫米");
    EXPECT_EQ(sheet->GetAreaUnitCaption(), "毫米2");
    EXPECT_EQ(intf.GetMapToFloor(), sheet->GetMapToFloor());
    EXPECT_EQ(intf.GetAxisNetListLink(), link);
    // A reference point alone does not count as an axis net, although the conversions above
    // already use it.
    EXPECT_FALSE(sheet->HasAxisNet());
    // The unit belongs to the project, so a sheet without one has an empty caption.
    EXPECT_EQ(kvld::MakeObject<TCaBluePrint>()->GetUnitCaption(), "");
}

TEST(BluePrintList, TheScaleIsSetWhenOneSheetHasEitherScale)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    EXPECT_FALSE(sheets.IsBluePrintListScaleSetted());
    EXPECT_TRUE(sheets.IsDrawingEmpty());
    for (int i = 0; i < 2; ++i) {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
    }
    EXPECT_FALSE(sheets.IsBluePrintListScaleSetted());
    // The second sheet gets only a vertical scale, so the list has to look beyond its first sheet
    // and at both axes.
    sheets.EntryAt(1)->SetVertScale(3);
    EXPECT_TRUE(sheets.IsBluePrintListScaleSetted());
    // A scale does not make the drawing count as filled.
    EXPECT_TRUE(sheets.IsDrawingEmpty());
}

TEST(BluePrintList, TheDrawingIsEmptyUntilASheetOnAnAxisNetHoldsAShape)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    TCaBluePrint* made[2];
    for (TCaBluePrint*& sheet : made) {
        sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
    }
    kvld::test::AddRectShape(*made[0], "KZ1", 0, 0, 1, 1);
    EXPECT_TRUE(sheets.IsDrawingEmpty()) << "a shape on a sheet without an axis net";
    kvld::test::LinkToAnAxisNet(*project, *made[1]);
    ASSERT_TRUE(made[1]->HasAxisNet());
    // By now one sheet has a shape and the other an axis net. That is still empty, since both must
    // be found on the same sheet.
    EXPECT_TRUE(sheets.IsDrawingEmpty()) << "an axis net on a sheet without shapes";
    kvld::test::AddRectShape(*made[1], "KZ2", 0, 0, 1, 1);
    EXPECT_FALSE(sheets.IsDrawingEmpty());
    // Taking the shape away turns the answer back, so it has to follow the present shapes and not
    // remember that there once were some.
    made[1]->GetShapeList()->Clear();
    EXPECT_TRUE(sheets.IsDrawingEmpty());
}

} // namespace

namespace {

TEST(BluePrint, SameFloorSheetsShareTheFloorNumberOrAnOverlappingRange)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& sheets = *project->GetBluePrintList();
    std::vector<TCaBluePrint*> made;
    // Sheet 0 is on floor 2, sheet 1 covers 1 to 3, sheet 2 is on 4, sheet 3 has no floor and
    // sheet 4 repeats floor 2.
    for (const char* floor : {"2", "1-3", "4", "", "2"}) {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
        sheet->SetFloorName(floor);
        made.push_back(sheet);
    }
    // The vector starts with a sheet that does not belong in the result, so the call must replace
    // the contents and not add to them.
    std::vector<TCaBluePrint*> found{made[3]};
    made[0]->GetSameFloorBluePrints(found);
    // The asking sheet is part of its own result, and the order is that of the list. Sheet 1 is in
    // because its range 1 to 3 includes 2.
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{made[0], made[1], made[4]}));
    made[2]->GetSameFloorBluePrints(found);
    EXPECT_EQ(found, (std::vector<TCaBluePrint*>{made[2]}));
    made[3]->GetSameFloorBluePrints(found);
    EXPECT_TRUE(found.empty()) << "a sheet without a floor has no floor mates";
    // This sheet has a floor but stands in no list, so there is nothing to search and not even the
    // sheet itself is returned.
    auto alone = kvld::MakeObject<TCaBluePrint>();
    alone->SetFloorName("2");
    alone->GetSameFloorBluePrints(found);
    EXPECT_TRUE(found.empty());
}

} // namespace
