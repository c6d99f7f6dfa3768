// What a sheet gives a copy, and its quarter turns with the shapes on it.
#include "BusiModel/BluePrint/unCaBluePrint.h"

#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/BluePrint/unCaBaseImage.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/BluePrint/unSupportFormats.h"
#include "BusiModel/Project/unCaProject.h"
#include "support/SheetFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class BluePrintSheetOps : public ::testing::Test {
protected:
    BluePrintSheetOps()
    {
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
    kvld::test::AddRectShape(*FSource, "s", 0, 0, 10, 10);
    FCopy->AssignFull(*FSource);
    EXPECT_EQ(FCopy->GetName(), "A");
    EXPECT_NE(FCopy->GetID(), FSource->GetID());
    EXPECT_EQ(FCopy->GetImageFileName(), "plan.dwg");
    EXPECT_EQ(FCopy->GetFileIDPath(), "files.1");
    EXPECT_EQ(FCopy->GetHorzScale(), 2);
    EXPECT_EQ(FCopy->GetScaleMode(), 1);
    EXPECT_EQ(FCopy->GetImageKind(), 3);
    EXPECT_EQ(FCopy->GetRotation(), 90);
    EXPECT_EQ(FCopy->GetFloorName(), "2-3");
    EXPECT_EQ(FCopy->GetMapToFloor()->GetFloorNo(), "2-3");
    EXPECT_EQ(FCopy->GetFloorIDPath(), "");
    EXPECT_TRUE(FCopy->ViewStored);
    EXPECT_EQ(FCopy->StoredZoom, 1.5);
    EXPECT_TRUE(FSource->HasShape());
    EXPECT_FALSE(FCopy->HasShape());
    EXPECT_FALSE(FCopy->HasNote());
}

TEST_F(BluePrintSheetOps, AQuarterTurnCarriesTheShapesAndExchangesBothScales)
{
    kvld::test::TTempFolder folder;
    const auto file = kvld::test::WritePicture(folder.Path(), "a.png", 40, 20);
    std::unique_ptr<TCaBaseImage> image = kvld::NewImageFor(file);
    ASSERT_TRUE(image && image->LoadFromFile(file));
    TCaDigitizerShape* shape = kvld::test::AddRectShape(*FSource, "s", 0, 0, 10, 10);
    FSource->SetHorzScale(2);
    FSource->SetVertScale(3);

    FSource->Rotate(*image, 3);
    EXPECT_EQ(FSource->GetHorzScale(), 2) << "no such turn";

    FSource->Rotate(*image, 1);
    EXPECT_EQ(FSource->GetHorzScale(), 3);
    EXPECT_EQ(FSource->GetVertScale(), 2);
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
