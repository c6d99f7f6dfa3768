/*
 * Checks how a project's sheet list looks up, names, inserts, removes and copies its sheets, and
 * what it reports to its listeners. The in-memory tests build fresh projects, take the list from
 * the project and fill it through AddSheet, so the raw sheet and list pointers they hold are good
 * only while that project lives. The last test goes through disk instead: it saves a document,
 * damages one sheet file, reopens the document and saves it twice more. Two things outlive a
 * single test, the undo manager singleton and the installed notifier, so the tests that touch them
 * compare with or restore the earlier state.
 */
#include "BusiModel/BluePrint/unCaBluePrintList.h"

#include "BusiModel/BluePrint/unCaTempBluePrint.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Adds a new sheet and sets its work area corners exactly as given, without sorting them. The
// owner has to be set before Add, because the list throws for a sheet owned by something else. The
// list owns the result; callers only borrow the pointer.
TCaBluePrint* AddSheet(TCaBluePrintList& List, double X1, double Y1, double X2, double Y2)
{
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(&List);
    List.Add(sheet);
    TCaWorkspaceData& area = sheet->GetWorkspaceData();
    area.BeginPoint().X = X1;
    area.BeginPoint().Y = Y1;
    area.EndPoint().X = X2;
    area.EndPoint().Y = Y2;
    return sheet;
}

TEST(BluePrintList, AWorkAreaCountsWhenItsCornersDifferByMoreThanAHundredthBothWays)
{
    struct TCase {
        double FX1, FY1, FX2, FY2;
        bool FSkewed;
    };
    // Both the width and the height must exceed 0.01 in absolute value. Swapped corners (1000,500
    // to 0,0) therefore count, as does 0.011 by -0.011, while a width of exactly 0.01 fails
    // however tall the area is, and so does a height of 0.005 across a width of 1000.
    const TCase cases[] = {
        {0, 0, 1000, 500, true},     {1000, 500, 0, 0, true},    {0, 0, 0.01, 500, false},
        {0, 0, 1000, 0.005, false},  {0, 0, 0.011, -0.011, true}, {0, 0, 0, 0, false},
    };
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    int skewed = 0;
    for (const TCase& c : cases) {
        const TCaBluePrint* sheet = AddSheet(list, c.FX1, c.FY1, c.FX2, c.FY2);
        EXPECT_EQ(kvld::IsSkewedWorkArea(sheet->GetWorkspaceData()), c.FSkewed) << c.FX2 << "," << c.FY2;
        // A bool adds 0 or 1, so this ends at 3 for the six cases. The sheets pile up in one list,
        // which lets the total be compared once after the loop.
        skewed += c.FSkewed;
    }
    EXPECT_EQ(kvld::CountSkewedWorkAreas(list), skewed);
}

TEST(BluePrintList, TheCurrentSheetIsFoundByItsStoredID)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    EXPECT_EQ(list.GetCurrentBluePrint(), nullptr);
    AddSheet(list, 0, 0, 0, 0);
    TCaBluePrint* second = AddSheet(list, 0, 0, 0, 0);
    // The ID serves as the lookup key below, so the test stops here if adding the sheet left it at
    // "0".
    ASSERT_NE(second->GetID(), "0");
    list.SetCurrentBluePrintID(second->GetID());
    EXPECT_EQ(list.GetCurrentBluePrint(), second);
    list.SetCurrentBluePrintID("");
    EXPECT_EQ(list.GetCurrentBluePrint(), nullptr);

    // Made current again so that Clear runs while the stored ID still refers to a sheet.
    // Afterwards second dangles and must not be dereferenced.
    list.SetCurrentBluePrintID(second->GetID());
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurrentBluePrint(), nullptr) << "a freed sheet is never answered";
}

TEST(BluePrintList, ANewSheetNameFollowsTheHighestNumberedOne)
{
    struct TCase {
        std::vector<std::string> FNames;
        std::string FExpected;
    };
    // The result is the highest number found plus one, and gaps are not filled: with the bare name
    // and 3 present, the answer is 4, not 1. A bare name or a non-numeric tail such as x counts as
    // zero, giving 1. The bare name itself is returned only when no sheet name starts with it.
    const TCase cases[] = {
        {{}, "新图纸"},
        {{"NEW"}, "新图纸"},
        {{"新图纸"}, "新图纸1"},
        {{"新图纸", "新图纸3"}, "新图纸4"},
        {{"新图纸", "新图纸2", "新图纸x"}, "新图纸3"},
        {{"新图纸x"}, "新图纸1"},
    };
    for (const TCase& c : cases) {
        // A new project per case keeps the names of one case from raising the number expected in
        // the next.
        auto project = kvld::MakeObject<TCaProject>();
        TCaBluePrintList& list = *project->GetBluePrintList();
        for (const std::string& name : c.FNames)
            AddSheet(list, 0, 0, 0, 0)->SetName(name);
        EXPECT_EQ(list.GetNewBluePrintName(), c.FExpected) << c.FNames.size();
    }
}

TEST(BluePrintList, AUniqueNameAppendsOneMarkPerClash)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    AddSheet(list, 0, 0, 0, 0)->SetName("A");
    // MakeUniqueName ignores case, so "a" clashes with "A" but keeps its own spelling; the Exact
    // variant compares case and sees no clash.
    EXPECT_EQ(list.MakeUniqueName("a"), "a[1]");
    EXPECT_EQ(list.MakeUniqueNameExact("a"), "a");
    AddSheet(list, 0, 0, 0, 0)->SetName("A[1]");
    // "A" is taken, then "A[1]" is taken as well, so a second mark is appended rather than the
    // number raised to 2.
    EXPECT_EQ(list.MakeUniqueName("A"), "A[1][1]");
    EXPECT_EQ(list.MakeUniqueName("b"), "b");
    EXPECT_EQ(list.FindByName("A[1]"), list.EntryAt(1));
    EXPECT_EQ(list.FindByName("a"), nullptr);
    EXPECT_EQ(list.FindSheetByIDPath(list.EntryAt(0)->GetIDPath()), list.EntryAt(0));
}

TEST(BluePrintList, TheBeforeEventHearsOnlyOfAChangeTheAfterEventOfEveryCall)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    TCaBluePrint* first = AddSheet(list, 0, 0, 0, 0);
    TCaBluePrint* second = AddSheet(list, 0, 0, 0, 0);
    std::vector<std::string> heard;
    // Writes "-" for a null sheet, since the first change has no sheet before it.
    const auto idOf = [](TCaBluePrint* Sheet) { return Sheet ? Sheet->GetID() : std::string("-"); };
    list.OnBeforeCurrentBluePrintChanged = [&](TCaBluePrintList* List, TCaBluePrint* Current) {
        EXPECT_EQ(List, &list);
        heard.push_back("before " + idOf(Current));
    };
    list.OnAfterCurrentBluePrintChanged = [&](TCaBluePrintList*, TCaBluePrint* Former) {
        heard.push_back("after " + idOf(Former));
    };
    list.SetCurrentBluePrintID(first->GetID());
    list.SetCurrentBluePrintID(first->GetID());
    list.SetCurrentBluePrintID(second->GetID());
    // Traced by call: the first goes from nothing to first and fires both events with "-"; the
    // second repeats first, so only the after event fires, naming first as the former sheet; the
    // third moves to second, and both events name first, the sheet being left.
    const std::vector<std::string> expected = {"before -", "after -", "after " + first->GetID(),
                                               "before " + first->GetID(), "after " + first->GetID()};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(list.GetCurrentBluePrint(), second);
    EXPECT_EQ(list.GetPreviousBluePrint(), first);
}

TEST(BluePrintList, InsertingOutsideTheListAppendsAndForeignOrAlienItemsAreRefused)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    TCaBluePrint* first = AddSheet(list, 0, 0, 0, 0);
    // One index below the range and one above it; both must end up last instead of failing.
    for (const int index : {-1, 7}) {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&list);
        list.Insert(index, sheet);
        EXPECT_EQ(list.IndexOf(sheet), list.GetCount() - 1) << index;
    }
    EXPECT_EQ(list.IndexOf(first), 0);

    // A real sheet, but owned by the project rather than the list. Both calls must throw before
    // taking it in, so the count stays at 3 and stray keeps its ownership.
    auto stray = kvld::MakeObject<TCaBluePrint>();
    stray->SetOwner(project.get());
    EXPECT_THROW(list.Add(stray.get()), kvld::Exception);
    EXPECT_THROW(list.Insert(0, stray.get()), kvld::Exception);
    EXPECT_EQ(list.GetCount(), 3);
    // An object that is no sheet at all is turned down differently: Add answers -1 without
    // throwing, whereas Remove throws.
    EXPECT_EQ(list.Add(project.get()), -1);
    EXPECT_THROW(list.Remove(project.get()), kvld::Exception);

    // Extract takes the sheet out without deleting it and hands ownership to the caller, hence the
    // unique_ptr.
    const std::unique_ptr<TObject> extracted(list.Extract(first));
    EXPECT_EQ(extracted.get(), first);
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(BluePrintList, DeletingASheetTakesItsNameOutOfEveryAssociationClearingDoesNot)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    TCaBluePrint* a = AddSheet(list, 0, 0, 0, 0);
    TCaBluePrint* b = AddSheet(list, 0, 0, 0, 0);
    TCaBluePrint* c = AddSheet(list, 0, 0, 0, 0);
    a->SetName("A");
    b->SetName("B");
    c->SetName("C");
    for (TCaBluePrint* sheet : {a, b}) {
        sheet->AddAssociatedName("C");
        sheet->AddAssociatedName("B");
    }
    // Remove returns the index the sheet had, here 2, and strips its name "C" from the sheets that
    // remain, leaving just "B" in a.
    EXPECT_EQ(list.Remove(c), 2);
    ASSERT_EQ(a->GetAssociatedNameCount(), 1);
    EXPECT_EQ(a->GetAssociatedName(0), "B");
    // The sheet that bears the name is passed over, so a loses "B" while b still lists it.
    list.RemoveAssociatedName("B");
    EXPECT_EQ(a->GetAssociatedNameCount(), 0);
    EXPECT_EQ(b->GetAssociatedNameCount(), 1) << "a sheet keeps its own name";
    auto stray = kvld::MakeObject<TCaBluePrint>();
    // A sheet that is not in the list yields -1, unlike a non-sheet object, which makes Remove
    // throw.
    EXPECT_EQ(list.Remove(stray.get()), -1);

    a->AddAssociatedName("B");
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(BluePrintList, CopyingAListReplacesItsSheetsWithTemporaryCopiesInOrder)
{
    auto source = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& from = *source->GetBluePrintList();
    TCaBluePrint* raster = AddSheet(from, 1, 2, 3, 4);
    raster->SetName("一层");
    raster->SetImageKind(1);
    raster->SetFloorName("1~3");
    raster->SetImageFileName("a.png");
    raster->AddAssociatedName("二层");
    AddSheet(from, 0, 0, 0, 0)->SetName("二层");

    auto target = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *target->GetBluePrintList();
    // Must be gone after the copy; if CopyFrom appended, the count below would be 3.
    AddSheet(list, 0, 0, 0, 0)->SetName("旧");
    // Remembered rather than assumed false, because the manager is shared by the whole process and
    // CopyFrom must leave its state as it found it.
    const bool suspended = TCaUndoRedoManager::GetInstance().Suspended();
    list.CopyFrom(&from);
    // A source that is not a sheet list must change nothing, so the two copies from the previous
    // call survive.
    list.CopyFrom(target.get());
    ASSERT_EQ(list.GetCount(), 2);
    const auto* copy = dynamic_cast<TCaTempBluePrint*>(list.EntryAt(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetOwner(), &list);
    EXPECT_EQ(copy->GetName(), "一层");
    EXPECT_EQ(copy->GetImageKind(), 1);
    EXPECT_EQ(copy->GetFloorName(), "1~3");
    EXPECT_EQ(copy->GetImageFileName(), "a.png");
    EXPECT_EQ(copy->GetWorkspaceData().EndPoint().Y, 4);
    EXPECT_EQ(copy->GetAssociatedNameCount(), 0) << "a sheet's copy leaves its associations";
    EXPECT_FALSE(copy->IsCopyFromBluePrint);
    EXPECT_EQ(copy->NewImageDPI, 0);
    EXPECT_EQ(list.EntryAt(1)->GetName(), "二层");
    EXPECT_EQ(TCaUndoRedoManager::GetInstance().Suspended(), suspended);
}

TEST(BluePrintList, FloorNamesSkipSheetsWithoutOneAndUnselectingAndUnmarkingReachEverySheet)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    for (const char* floor : {"1", "", "2~3"}) {
        TCaBluePrint* sheet = AddSheet(list, 0, 0, 0, 0);
        sheet->SetFloorName(floor);
        sheet->SetSelected(true);
        sheet->NeedAdd = sheet->NeedDelete = true;
    }
    // Starts with a leftover entry to show that GetFloorNames replaces the contents instead of
    // adding to them. A range such as "2~3" comes back as one entry, not expanded.
    std::vector<std::string> names = {"old"};
    list.GetFloorNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2~3"}));
    list.UnselectAll();
    list.ClearAddDeleteFlags();
    for (int i = 0; i < list.GetCount(); ++i) {
        const TCaBluePrint& sheet = *list.EntryAt(i);
        EXPECT_FALSE(sheet.GetSelected() || sheet.NeedAdd || sheet.NeedDelete) << i;
    }
}

TEST(BluePrintList, OnlyTheCurrentSheetsShapesAreAnnouncedBeforeDeletion)
{
    auto project = kvld::MakeObject<TCaProject>();
    TCaBluePrintList& list = *project->GetBluePrintList();
    TCaBluePrint* current = AddSheet(list, 0, 0, 0, 0);
    TCaBluePrint* other = AddSheet(list, 0, 0, 0, 0);
    const auto shape = kvld::MakeObject<TCaDrawingShape>();
    ICaShapeDeleteNotify& notify = list;
    notify.NotifyShapeBeforeDelete(current, shape.get()); // nobody listens yet
    std::vector<std::pair<TCaBluePrint*, TCaBaseShape*>> heard;
    list.OnCurBluePrintShapeBeforeDele = [&](TCaBluePrint* Sheet, TCaBaseShape* Shape) {
        heard.emplace_back(Sheet, Shape);
    };
    list.SetCurrentBluePrintID(current->GetID());
    notify.NotifyShapeBeforeDelete(current, shape.get());
    notify.NotifyShapeBeforeDelete(other, shape.get());
    // A sheet passed in the shape's place is not announced, even though the first argument is the
    // current sheet. Of the three calls made with a listener, only the first gets through.
    notify.NotifyShapeBeforeDelete(current, other);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, current);
    EXPECT_EQ(heard[0].second, shape.get());
}

// Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string, which makes the checks below fail rather than crash.
std::string FileText(const std::filesystem::path& Path)
{
    std::ifstream file(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A sheet file that cannot be read is named to the user when the project opens;
// it is not shown, but every later save keeps its entry and its file, also when
// the project is saved into another folder.
TEST(BluePrintListFiles, ASheetFileThatCannotBeReadKeepsItsEntryAndItsFileThroughSaves)
{
    // Declared first so that it is destroyed last, after both documents that work in the folder.
    kvld::test::TTempFolder temp;
    TCaDocument document;
    document.SetFolder((temp.Path() / "a").string());
    TCaBluePrintList& sheets = *document.GetProject()->GetBluePrintList();
    for (const char* name : {"首层", "二层"}) {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&sheets);
        sheets.Add(sheet);
        sheet->SetName(name);
    }
    const std::string lostGUID = sheets.EntryAt(1)->GetGUID();
    int result = -1;
    document.Save(result);
    ASSERT_EQ(result, 0);
    const std::filesystem::path lost = temp.Path() / "a" / "图纸" / (lostGUID + ".xml");
    const std::string broken = "<BluePrint ID=\"12\" NM=\"二层\" BPFileIDPath=\"\"><ShapeList";
    // The temporary stream closes at the end of this statement, so the truncated XML is on disk
    // before the document is reopened.
    std::ofstream(lost, std::ios::binary | std::ios::trunc) << broken;

    kvld::TRecordingNotifier notifier;
    kvld::INotifier* previous = kvld::SetNotifier(&notifier);
    TCaDocument reopened;
    reopened.LoadFromFile(document.GetMainFilePath(), result);
    // Restored before any assertion, since a failing ASSERT returns at once and would leave the
    // global pointer aimed at a destroyed local.
    kvld::SetNotifier(previous);
    ASSERT_EQ(result, 0);
    TCaBluePrintList& read = *reopened.GetProject()->GetBluePrintList();
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.EntryAt(0)->GetName(), "首层");
    // The unreadable sheet is left out of the count, but its GUID is kept apart; the saves below
    // must still write an entry for it.
    EXPECT_EQ(read.GetUnreadSheetGUIDs(), std::vector<std::string>{lostGUID});
    ASSERT_EQ(notifier.FMessages.size(), 1u);
    EXPECT_EQ(notifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_NE(notifier.FMessages[0].FText.find("图纸文件无法读取"), std::string::npos);
    EXPECT_NE(notifier.FMessages[0].FText.find(lost.string()), std::string::npos);

    const std::string entry = "<BluePrint GUID=\"" + lostGUID + "\"/>";
    // Folder "a" already holds the broken file, so saving must not overwrite or drop it; "b"
    // starts without it, so saving has to carry it across unchanged.
    for (const char* folder : {"a", "b"}) {
        reopened.SetFolder((temp.Path() / folder).string());
        reopened.GetProject()->SetDirty(true);
        reopened.Save(result);
        ASSERT_EQ(result, 0) << folder;
        const std::filesystem::path sheetFolder = temp.Path() / folder / "图纸";
        EXPECT_EQ(FileText(sheetFolder / (lostGUID + ".xml")), broken) << folder;
        // The list's own file sits beside the sheet files and is named by the list's GUID; it must
        // still refer to the lost sheet.
        EXPECT_NE(FileText(sheetFolder / (read.GetGUID() + ".xml")).find(entry), std::string::npos) << folder;
    }
}

} // namespace
