/*
 * Checks how a sheet is tied to floors through a floor map, which the project holds for its sheets
 * and a sheet outside a project keeps for itself. Joining the project's list hands the map over,
 * and leaving it clears the sheet and takes away the component sets bound to that map. The map in
 * turn decides the current floor and which component sets the sheet lists. The project's operating
 * state matters: while loading, maps are neither made nor dropped. The last test rewrites a saved
 * sheet file into an earlier layout and follows it through load, save and load again.
 */
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class SheetFloorMaps : public ::testing::Test {
protected:
    SheetFloorMaps()
    {
        for (const char* number : {"1", "2", "3"})
            FProject->GetCompTypeList().GetFloorList().AddNewFloor()->SetFloorNo(number);
    }

    TCaBluePrintList& Sheets() { return *FProject->GetBluePrintList(); }
    TCaBluePrintMapToFloorList& Maps() { return FProject->GetCompTypeList().GetBluePrintMapToFloorList(); }
    TCaBaseFloor* Floor(int Index) { return FProject->GetCompTypeList().GetFloorList().FloorAt(Index); }

    // The floor name is set before the sheet joins the list, so it is first held by the sheet's
    // own map and has to be carried over when Add gives the sheet its map in the project.
    TCaBluePrint* AddSheet(std::string_view FloorName = {})
    {
        auto* sheet = kvld::NewObject<TCaBluePrint>();
        sheet->SetOwner(&Sheets());
        sheet->SetFloorName(FloorName);
        Sheets().Add(sheet);
        return sheet;
    }

    // Makes a component set bound to a floor map by its path. An empty path leaves it unbound, to
    // be tied to a sheet by its path list or by a placed instance.
    TCaComponentSet* AddSet(std::string_view SubClass, std::string_view FloorPath)
    {
        TCaComponentSetList* list = FProject->GetComponentSetList();
        auto made = kvld::MakeObject<TCaComponentSet>();
        made->SetOwner(list);
        made->SetCompSubClass(SubClass);
        made->SetFloorIDPath(FloorPath);
        // The pointer is released only after Add has returned, so the set is still freed if an
        // earlier step throws.
        list->Add(made.get());
        return made.release();
    }

    int IndexOfSet(TCaComponentSet* Set) { return FProject->GetComponentSetList()->IndexOf(Set); }

    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
};

TEST_F(SheetFloorMaps, ANewSheetTakesItsMapFromTheProjectUnlessTheProjectIsLoading)
{
    TCaBluePrint* sheet = AddSheet("2~3");
    const std::string path = sheet->GetMapToFloorIDPath();
    ASSERT_FALSE(path.empty());
    ASSERT_EQ(Maps().GetCount(), 1);
    EXPECT_EQ(sheet->GetMapToFloor(), Maps().EntryAt(0));
    EXPECT_EQ(FProject->FindByIDPath(path), sheet->GetMapToFloor());
    // What was set before the sheet joined the project went with it.
    EXPECT_EQ(Maps().EntryAt(0)->GetFloorNo(), "2~3");
    EXPECT_EQ(sheet->GetFloorName(), "2~3");

    FProject->SetOperState(posLoadingOrCalculating);
    auto* loaded = kvld::NewObject<TCaBluePrint>();
    loaded->SetOwner(&Sheets());
    // As a loader would, this sheet names its map before it is added. Making a new map here would
    // lose that reference, so the count has to stay at 1.
    loaded->SetMapToFloorIDPath(path);
    Sheets().Add(loaded);
    EXPECT_EQ(loaded->GetMapToFloorIDPath(), path);
    EXPECT_EQ(Maps().GetCount(), 1);
    EXPECT_EQ(loaded->GetMapToFloor(), sheet->GetMapToFloor());
}

TEST_F(SheetFloorMaps, ASheetOutsideAProjectKeepsAMapOfItsOwn)
{
    auto sheet = kvld::MakeObject<TCaBluePrint>();
    ASSERT_NE(sheet->GetMapToFloor(), nullptr);
    sheet->SetFloorName("1");
    EXPECT_EQ(sheet->GetFloorName(), "1");
    EXPECT_EQ(sheet->GetMapToFloor()->GetName(), "1");
    // Having a map is not enough: without a project there is no floor to answer with and there are
    // no component sets to list.
    EXPECT_EQ(sheet->GetCurrentFloor(), nullptr);
    EXPECT_TRUE(sheet->GetCompSetList().empty());
}

TEST_F(SheetFloorMaps, RemovingASheetClearsItAndTakesItsComponentSetsAndWhileIdleItsMap)
{
    TCaBluePrint* loading = AddSheet("1");
    TCaBluePrint* idle = AddSheet("2");
    const std::string loadingMap = loading->GetMapToFloorIDPath();
    // Two sets bound to the two sheets' maps and one bound to neither: removing a sheet may take
    // only its own, so the third has to remain at the end.
    TCaComponentSet* ofLoading = AddSet("矩形柱", loadingMap);
    TCaComponentSet* ofIdle = AddSet("矩形柱", idle->GetMapToFloorIDPath());
    TCaComponentSet* other = AddSet("矩形柱", "0");
    kvld::test::AddRectShape(*loading, "A", 0, 0, 10, 10);
    auto* note = kvld::NewObject<TCaNote>();
    note->SetOwner(&loading->GetNoteList());
    loading->GetNoteList().Add(note);

    FProject->SetOperState(posLoadingOrCalculating);
    // Extract hands the sheet back alive, so the test must own it. That also lets it look at the
    // emptied shape and note lists afterwards.
    std::unique_ptr<TObject> extracted(Sheets().Extract(loading));
    ASSERT_EQ(extracted.get(), loading);
    EXPECT_EQ(loading->GetShapeList()->GetCount(), 0);
    EXPECT_EQ(loading->GetNoteList().GetCount(), 0);
    EXPECT_EQ(IndexOfSet(ofLoading), -1);
    EXPECT_EQ(loading->GetMapToFloorIDPath(), loadingMap) << "the map stays while the project loads";
    EXPECT_EQ(Maps().GetCount(), 2);

    // The same removal in the idle state also drops the map: of the two maps only that of the
    // sheet extracted while loading remains.
    FProject->SetOperState(posIdle);
    Sheets().Remove(idle);
    EXPECT_EQ(IndexOfSet(ofIdle), -1);
    EXPECT_GE(IndexOfSet(other), 0);
    ASSERT_EQ(Maps().GetCount(), 1);
    EXPECT_EQ(Maps().EntryAt(0)->GetIDPath(), loadingMap);
}

TEST_F(SheetFloorMaps, TheCurrentFloorIsTheChosenOneWhileTheMapListsItElseTheFirstMapped)
{
    TCaBluePrint* sheet = AddSheet("1~2");
    EXPECT_EQ(sheet->GetCurrentFloor(), nullptr);
    // The name "1~2" alone maps nothing. While the map lists no floor, null counts as mapped; once
    // floors are added it no longer does.
    EXPECT_TRUE(sheet->MapsFloor(nullptr));
    sheet->GetMapToFloor()->AddFloor(*Floor(1));
    sheet->GetMapToFloor()->AddFloor(*Floor(2));
    EXPECT_EQ(sheet->GetCurrentFloor(), Floor(1));
    sheet->SetCurrentFloor(Floor(2));
    EXPECT_EQ(sheet->GetFloor(), Floor(2));
    EXPECT_EQ(sheet->GetFloorIDPath(), Floor(2)->GetIDPath());
    EXPECT_TRUE(sheet->MapsFloor(Floor(2)));
    EXPECT_FALSE(sheet->MapsFloor(Floor(0)));
    EXPECT_FALSE(sheet->MapsFloor(nullptr));
    sheet->SetCurrentFloor(Floor(0)); // not mapped: the first mapped floor answers
    EXPECT_EQ(sheet->GetCurrentFloor(), Floor(1));
    sheet->SetCurrentFloor(nullptr);
    // The path is that of the chosen floor only. With the choice cleared it is empty, although the
    // map still lists two floors.
    EXPECT_EQ(sheet->GetFloorIDPath(), "");
}

TEST_F(SheetFloorMaps, TheComponentSetListHoldsTheSetsOfTheSheetsMap)
{
    TCaBluePrint* sheet = AddSheet("1");
    const std::string map = sheet->GetMapToFloorIDPath();
    TCaComponentSet* pillar = AddSet("矩形柱", map);
    AddSet("矩形柱", "elsewhere");
    // This door has no map path of its own and matches through the second entry of its path list,
    // so the whole list has to be searched.
    TCaComponentSet* listedDoor = AddSet("门", "");
    listedDoor->AddFloorIDPath("elsewhere");
    listedDoor->AddFloorIDPath(map);
    // The opposite case: its own path names the sheet's map, but its list names only another
    // place. For this set the list decides, and it is left out.
    TCaComponentSet* otherDoor = AddSet("窗", map);
    otherDoor->AddFloorIDPath("elsewhere");
    TCaComponentSet* placedDoor = AddSet("门", "");
    auto instance = kvld::MakeObject<TCaBluePrintComponent>();
    instance->SetOwner(FProject->GetBluePrintComponentList());
    FProject->GetBluePrintComponentList()->Add(instance.get());
    TCaBluePrintComponent* placed = instance.release();
    // The placed door is tied to the sheet only by an instance standing on it, the third way for a
    // set to be found.
    placed->SetBluePrintIDPath(sheet->GetIDPath());
    placedDoor->AddInstance(placed);

    // Asking for the list also writes: a set found through an instance gets the map's path added
    // to its own list, as the checks below show.
    const std::vector<TObject*> sets = sheet->GetCompSetList();
    EXPECT_EQ(sets, (std::vector<TObject*>{pillar, listedDoor, placedDoor}));
    ASSERT_EQ(placedDoor->GetFloorIDPathCount(), 1) << "the placed door's set learns the map";
    EXPECT_EQ(placedDoor->GetFloorIDPathAt(0), map);
}

TEST(SheetScale, AnEditedScaleTextOfACadDrawingSetsTheHorizontalScale)
{
    struct TCase {
        bool FEdited;
        const char* FFile;
        double FExpected;
    };
    // Scale 0.5 with base 100 gives 50, but only if the text was edited and the file is a CAD
    // drawing, whose extension may be in either case. In the other rows the scale stays 1 and does
    // not count as set.
    for (const TCase& c : {TCase{true, "plan.dxf", 50}, TCase{true, "plan.DWG", 50}, TCase{false, "plan.dxf", 1},
                           TCase{true, "plan.jpg", 1}}) {
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetImageFileName(c.FFile);
        sheet->SetDefaultScale(0.5);
        sheet->SetBaseScale(100);
        sheet->ScaleEdited = c.FEdited;
        sheet->ApplyScaleValue();
        EXPECT_EQ(sheet->GetHorzScale(), c.FExpected) << c.FFile << c.FEdited;
        EXPECT_EQ(sheet->GetHorzScaleSet(), c.FExpected != 1);
    }
}

std::string ReadText(const fs::path& Path)
{
    std::ifstream file(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteText(const fs::path& Path, const std::string& Text)
{
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next read or load.
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Text;
}

// Replaces the first occurrence only. If the text is not found the test is marked failed and the
// text comes back unchanged, so a change in the saved form does not pass unnoticed.
std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
    const std::size_t at = Text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    return at == std::string::npos ? Text : Text.replace(at, From.size(), To);
}

// A project saved in the present form, its sheet file then rewritten as the
// earlier form wrote it: the map inside the sheet ("BPF"), BPFIP naming the
// chosen floor and the floor name as BPFN; a component set bound to that map.
TEST(SheetFloorMapFiles, ASheetOfTheEarlierFormLoadsWithItsMapAdoptedAndWritesThePresentForm)
{
    kvld::test::TTempFolder temp;
    TCaDocument document;
    document.SetFolder(temp.Path().string());
    TCaProject& out = *document.GetProject();
    for (const char* number : {"1", "2", "3"})
        out.GetCompTypeList().GetFloorList().AddNewFloor()->SetFloorNo(number);
    TCaBluePrintList& sheets = *out.GetBluePrintList();
    auto* sheet = kvld::NewObject<TCaBluePrint>();
    sheet->SetOwner(&sheets);
    sheets.Add(sheet);
    sheet->SetName("二层");
    TCaBaseFloor* chosen = out.GetCompTypeList().GetFloorList().FloorAt(2);
    TCaBaseFloor* mapped = out.GetCompTypeList().GetFloorList().FloorAt(1);
    // The path of a map inside the sheet is the sheet's path plus the map's ID. The 77 has to
    // match the ID written into the BPF element below, or the set's link would lead nowhere.
    const std::string inlineMap = sheet->GetIDPath() + "\\77";
    auto set = kvld::MakeObject<TCaComponentSet>();
    set->SetOwner(out.GetComponentSetList());
    set->SetCompSubClass("矩形柱");
    set->SetFloorIDPath(inlineMap);
    out.GetComponentSetList()->Add(set.get());
    set.release();
    int result = -1;
    document.Save(result);
    ASSERT_EQ(result, 0);

    const fs::path file = temp.Path() / "图纸" / (sheet->GetGUID() + ".xml");
    std::string text = ReadText(file);
    // In the present form BPFIP holds the map's path, in the earlier one the chosen floor's, so
    // the same attribute has to be told apart when it is read.
    text = Replaced(text, "BPFIP=\"" + sheet->GetMapToFloorIDPath() + "\"",
                    "BPFIP=\"" + chosen->GetIDPath() + "\" BPFN=\"2~3\"");
    // The chosen floor is listed second on purpose: if the load lost the choice, the first mapped
    // floor would answer instead and the check on the current floor would fail.
    text = Replaced(text, "</BluePrint>",
                    "<BPF FR=\"2~3\" ID=\"77\" FN=\"2~3\" HT=\"3000\"><FItem IDPATH=\"" + mapped->GetIDPath()
                        + "\"></FItem><FItem IDPATH=\"" + chosen->GetIDPath() + "\"></FItem></BPF></BluePrint>");
    WriteText(file, text);
    // The map list of the earlier form held no entries.
    out.GetCompTypeList().GetBluePrintMapToFloorList().Clear();
    document.Save(result); // the sheet is unchanged in memory: its file stays as rewritten
    ASSERT_EQ(result, 0);
    // Written a second time after the save, so that the earlier form is what gets loaded whatever
    // that save did to the file.
    WriteText(file, text);

    TCaDocument reopened;
    reopened.LoadFromFile(document.GetMainFilePath(), result);
    ASSERT_EQ(result, 0);
    TCaProject& in = *reopened.GetProject();
    ASSERT_EQ(in.GetBluePrintList()->GetCount(), 1);
    TCaBluePrint* back = in.GetBluePrintList()->EntryAt(0);
    TCaBluePrintMapToFloorList& maps = in.GetCompTypeList().GetBluePrintMapToFloorList();
    ASSERT_EQ(maps.GetCount(), 1);
    // The map has moved out of the sheet into the project's list, where it is the only entry and
    // carries a path of its own.
    EXPECT_EQ(back->GetMapToFloor(), maps.EntryAt(0));
    EXPECT_EQ(back->GetMapToFloorIDPath(), maps.EntryAt(0)->GetIDPath());
    EXPECT_EQ(back->GetFloorName(), "2~3");
    EXPECT_EQ(back->GetMapToFloor()->GetFloorList().size(), 2u);
    EXPECT_EQ(back->GetCurrentFloor()->GetIDPath(), chosen->GetIDPath());
    ASSERT_EQ(in.GetComponentSetList()->GetCount(), 1);
    // The set was saved with the inline map's path, so adopting the map has to redirect the set as
    // well, or it would no longer belong to the sheet.
    EXPECT_EQ(dynamic_cast<TCaComponentSet*>(in.GetComponentSetList()->GetItem(0))->GetFloorIDPath(),
              back->GetMapToFloorIDPath());

    // Saving the loaded project must leave no trace of the earlier form, and the third document
    // shows that what was written loads with the same floors and the same link.
    reopened.Save(result);
    ASSERT_EQ(result, 0);
    const std::string written = ReadText(file);
    EXPECT_EQ(written.find("<BPF "), std::string::npos);
    EXPECT_EQ(written.find("BPFN="), std::string::npos);
    EXPECT_NE(written.find("BPFIP=\"" + back->GetMapToFloorIDPath() + "\""), std::string::npos);
    TCaDocument third;
    third.LoadFromFile(reopened.GetMainFilePath(), result);
    ASSERT_EQ(result, 0);
    TCaBluePrint* present = third.GetProject()->GetBluePrintList()->EntryAt(0);
    EXPECT_EQ(present->GetFloorName(), "2~3");
    EXPECT_EQ(present->GetMapToFloor()->GetFloorList().size(), 2u);
    EXPECT_EQ(dynamic_cast<TCaComponentSet*>(third.GetProject()->GetComponentSetList()->GetItem(0))->GetFloorIDPath(),
              present->GetMapToFloorIDPath());
}

} // namespace
