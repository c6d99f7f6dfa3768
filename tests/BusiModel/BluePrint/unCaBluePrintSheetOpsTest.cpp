// What a sheet gives a copy, and its quarter turns with the shapes on it.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaNote.h"
#include "Platform/Core/kvldAppFolders.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Both sheets stand in the list of one project, so a path or name held by one can be resolved
// against the other. The fixture never deletes them; FSource and FCopy are plain pointers that the
// tests fill, assign and compare.
class BluePrintSheetOps : public ::testing::Test {
protected:
    BluePrintSheetOps()
    {
        // The loop runs over the addresses of the two fields, so each new sheet is stored in the
        // field itself. FProject is already built here, because member initialisers run before the
        // constructor body.
        for (TCaBluePrint** sheet : {&FSource, &FCopy}) {
            *sheet = kvld::NewObject<TCaBluePrint>();
            (*sheet)->SetOwner(FProject->GetBluePrintList());
            FProject->GetBluePrintList()->Add(*sheet);
        }
    }
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    TCaBluePrint* FSource = nullptr;
    TCaBluePrint* FCopy = nullptr;
};

// AssignFull carries the turn and the stored view but no shapes, while Assign, tested next,
// carries the shapes but neither the turn nor the view.
TEST_F(BluePrintSheetOps, ACopyTakesTheDrawingScalesViewAndFloorButNotTheIdentityOrShapes)
{
    FSource->SetName("A");
    FSource->SetImageFileName("plan.dwg");
    FSource->SetFileIDPath("files.1");
    FSource->SetHorzScale(2);
    FSource->SetImageKind(3);
    FSource->SetRotation(90);
    FSource->SetFloorName("2-3");
    FSource->SetFloorIDPath("floors.2");
    FSource->ViewStored = true;
    FSource->StoredZoom = 1.5;
    // The source needs a shape of its own, or the check that the copy has none would prove
    // nothing.
    kvld::test::AddRectShape(*FSource, "s", 0, 0, 10, 10);
    FCopy->AssignFull(*FSource);
    EXPECT_EQ(FCopy->GetName(), "A");
    EXPECT_NE(FCopy->GetID(), FSource->GetID());
    EXPECT_EQ(FCopy->GetImageFileName(), "plan.dwg");
    EXPECT_EQ(FCopy->GetFileIDPath(), "files.1");
    EXPECT_EQ(FCopy->GetHorzScale(), 2);
    // No scale mode is set by the test; 1 is expected after a horizontal scale alone has been set
    // and copied.
    EXPECT_EQ(FCopy->GetScaleMode(), 1);
    EXPECT_EQ(FCopy->GetImageKind(), 3);
    EXPECT_EQ(FCopy->GetRotation(), 90);
    EXPECT_EQ(FCopy->GetFloorName(), "2-3");
    // The floor name also has to arrive in the copy's floor map, not just in the sheet's own
    // getter.
    EXPECT_EQ(FCopy->GetMapToFloor()->GetFloorNo(), "2-3");
    // The floor's ID path stays behind even though the source has one and its floor name is taken
    // over.
    EXPECT_EQ(FCopy->GetFloorIDPath(), "");
    EXPECT_TRUE(FCopy->ViewStored);
    EXPECT_EQ(FCopy->StoredZoom, 1.5);
    // Copying must not move the shapes away from the source.
    EXPECT_TRUE(FSource->HasShape());
    EXPECT_FALSE(FCopy->HasShape());
    EXPECT_FALSE(FCopy->HasNote());
}

// The sheet's copy: the drawing, the placed shapes, the scales, the floor map
// (by its path), the storage GUID as the parent; neither the ID nor the notes,
// the associations, the turn or the view.
TEST_F(BluePrintSheetOps, TheSheetsCopyTakesItsDrawingShapesScalesAndFloorMapPathOnly)
{
    FSource->SetName("A");
    FSource->SetImageFileName("plan.dwg");
    FSource->SetFileIDPath("files.1");
    FSource->SetHorzScale(2);
    FSource->SetPrecision(-3);
    FSource->SetBluePrintType("结构");
    FSource->SetImageKind(3);
    FSource->SetRotation(90);
    FSource->SetFloorName("2-3");
    FSource->AddAssociatedName("B");
    FSource->ScaleEdited = true;
    FSource->ViewStored = true;
    kvld::test::AddRectShape(*FSource, "s", 0, 0, 10, 10);
    // The note and the associated name are there only to be left behind, so the zero counts below
    // mean something.
    auto* note = kvld::NewObject<TCaNote>();
    note->SetOwner(&FSource->GetNoteList());
    FSource->GetNoteList().Add(note);

    TCaBluePrint* copy = FCopy;
    copy->Assign(FSource);
    EXPECT_NE(copy->GetID(), FSource->GetID());
    EXPECT_TRUE(copy->ScaleEdited);
    EXPECT_TRUE(copy->HasShape());
    // Four texts are joined into one comparison, so a failure shows all of them together.
    EXPECT_EQ(copy->GetName() + "|" + copy->GetImageFileName() + "|" + copy->GetFileIDPath() + "|" +
                  copy->GetBluePrintType(),
              "A|plan.dwg|files.1|结构");
    EXPECT_EQ(copy->GetHorzScale(), 2);
    EXPECT_EQ(copy->GetScaleMode(), 1);
    EXPECT_EQ(copy->GetPrecision(), -3);
    EXPECT_EQ(copy->GetImageKind(), 3);
    EXPECT_EQ(copy->GetMapToFloorIDPath(), FSource->GetMapToFloorIDPath());
    // Both sheets belong to the same project, so the equal path leads to the very same map object
    // and not to an equal one.
    EXPECT_EQ(copy->GetMapToFloor(), FSource->GetMapToFloor());
    // The copy keeps a GUID of its own and records where it came from in the parent ID of its
    // storage data.
    EXPECT_EQ(copy->GetStorageData().GetParentID(), FSource->GetGUID());
    EXPECT_NE(copy->GetGUID(), FSource->GetGUID());
    EXPECT_FALSE(copy->HasNote());
    EXPECT_EQ(copy->GetAssociatedNameCount(), 0);
    EXPECT_EQ(copy->GetRotation(), 0);
    EXPECT_FALSE(copy->ViewStored);
}

// The sheet standing for another one in another project (a copy's target):
// the ID and the header, no shapes; the header takes the floor map path and
// floor name, the other keeps its own map and gives it the source's floors.
TEST_F(BluePrintSheetOps, TheHeaderCopiesTakeTheIDAndEitherTheMapPathOrTheMap)
{
    FSource->SetName("A");
    FSource->SetImageFileName("plan.dwg");
    FSource->SetHorzScale(2);
    FSource->SetPrecision(-3);
    FSource->SetImageKind(3);
    FSource->SetFloorName("2-3");
    FSource->ScaleEdited = true;
    kvld::test::AddRectShape(*FSource, "s", 0, 0, 10, 10);
    // Each pass builds a new target project, so nothing taken over by AssignHeader can show up in
    // the check of AssignWithFloorMap.
    for (const bool header : {true, false}) {
        SCOPED_TRACE(header ? "AssignHeader" : "AssignWithFloorMap");
        auto other = kvld::MakeObject<TCaProject>();
        // Floors first, so that the copy's own map is numbered apart from the source's.
        other->CreateDefaultFloors();
        auto* copy = kvld::NewObject<TCaBluePrint>();
        copy->SetOwner(other->GetBluePrintList());
        other->GetBluePrintList()->Add(copy);
        // A different ID is forced first; if both sheets happened to share one, the check that the
        // ID is taken over would pass without any copying.
        copy->SetID("4000");
        const std::string ownMapPath = copy->GetMapToFloorIDPath();
        ASSERT_NE(copy->GetID(), FSource->GetID());
        ASSERT_NE(ownMapPath, FSource->GetMapToFloorIDPath());
        if (header)
            copy->AssignHeader(*FSource);
        else
            copy->AssignWithFloorMap(*FSource);
        EXPECT_EQ(copy->GetName(), "A");
        EXPECT_EQ(copy->GetID(), FSource->GetID());
        EXPECT_EQ(copy->GetImageFileName(), "plan.dwg");
        EXPECT_EQ(copy->GetHorzScale(), 2);
        EXPECT_EQ(copy->GetPrecision(), -3);
        EXPECT_TRUE(copy->ScaleEdited);
        EXPECT_EQ(copy->GetStorageData().GetParentID(), FSource->GetGUID());
        EXPECT_FALSE(copy->HasShape());
        EXPECT_EQ(copy->GetImageKind(), 0);
        // This is where the two calls part: AssignHeader replaces the map path with the source's,
        // AssignWithFloorMap leaves the target's own path. The floor name reads 2-3 either way.
        EXPECT_EQ(copy->GetMapToFloorIDPath(), header ? FSource->GetMapToFloorIDPath() : ownMapPath);
        EXPECT_EQ(copy->GetFloorName(), "2-3");
        // The sheet was in the list before its ID changed, so the lookup has to follow the new ID
        // and not the one it was added with.
        EXPECT_EQ(other->FindByIDPath(copy->GetIDPath()), copy) << "found by its new ID";
    }
}

TEST_F(BluePrintSheetOps, AssociationsGoByNameOrAllAtOnceFromEverySheet)
{
    FSource->SetName("A");
    FCopy->SetName("B");
    FSource->AddAssociatedName("B");
    FSource->AddAssociatedName("C");
    FCopy->AddAssociatedName("A");
    // The source holds B and C, so removing C leaves B. Removing D, which it never had, changes
    // nothing, and neither call touches the other sheet.
    FSource->RemoveAssociation("C");
    FSource->RemoveAssociation("D");
    ASSERT_EQ(FSource->GetAssociatedNameCount(), 1);
    EXPECT_EQ(FSource->GetAssociatedName(0), "B");
    EXPECT_EQ(FCopy->GetAssociatedNameCount(), 1);
    // An empty name means all: the source loses its whole list, and its own name A is also struck
    // from the other sheets.
    FSource->RemoveAssociation("");
    EXPECT_EQ(FSource->GetAssociatedNameCount(), 0);
    EXPECT_EQ(FCopy->GetAssociatedNameCount(), 0) << "B forgets A";
}

TEST_F(BluePrintSheetOps, ACadDrawingIsKnownByItsFilesExtension)
{
    for (const auto& [name, cad] : std::vector<std::pair<const char*, bool>>{
             {"plan.dwg", true}, {"plan.dxf", true}, {"plan.png", false}, {"", false}}) {
        FSource->SetImageFileName(name);
        EXPECT_EQ(FSource->IsCadFile(), cad) << name;
    }
}

TEST_F(BluePrintSheetOps, ASheetOfTheCreationProcessLivesInTheTemporaryFolder)
{
    FSource->SetFolder("/sheets");
    EXPECT_EQ(FSource->GetFolder(), "/sheets");
    // The flag outranks the folder set above, which is why the same getter now answers
    // differently.
    FSource->IsTempBluePrint = true;
    EXPECT_EQ(FSource->GetFolder(), kvld::TempFolder());
    EXPECT_NE(kvld::TempFolder(), "/sheets");
}

TEST_F(BluePrintSheetOps, AQuarterTurnCarriesTheShapesAndExchangesBothScales)
{
    kvld::test::TTempFolder folder;
    const auto file = kvld::test::WritePicture(folder.Path(), "a.png", 40, 20);
    std::unique_ptr<TCaBaseImage> image = kvld::NewImageFor(file);
    // The picture has to be loaded before the turns, since Rotate works on the image together with
    // the sheet's shapes.
    ASSERT_TRUE(image && image->LoadFromFile(file));
    TCaDigitizerShape* shape = kvld::test::AddRectShape(*FSource, "s", 0, 0, 10, 10);
    FSource->SetHorzScale(2);
    FSource->SetVertScale(3);

    // Turn 3 is not a known one, so the scales must stay 2 and 3 rather than be exchanged.
    FSource->Rotate(*image, 3);
    EXPECT_EQ(FSource->GetHorzScale(), 2) << "no such turn";

    FSource->Rotate(*image, 1);
    EXPECT_EQ(FSource->GetHorzScale(), 3);
    EXPECT_EQ(FSource->GetVertScale(), 2);
    // With both scales at 1, the region can be compared with plain picture coordinates. The
    // picture was 40 by 20, so a right turn sends y to 20 - y as the new x: 0 to 10 becomes 10 to
    // 20, and the old x becomes the new y.
    FSource->SetHorzScale(1);
    FSource->SetVertScale(1);
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    shape->GetRegion(minX, minY, maxX, maxY);
    // Turned right: the top-left square of the picture is now its top-right one.
    EXPECT_NEAR(minX, 10, 1e-3);
    EXPECT_NEAR(maxX, 20, 1e-3);
    EXPECT_NEAR(minY, 0, 1e-3);
}

} // namespace
