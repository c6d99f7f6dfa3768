// The steel drawn on a sheet for a girder label: found by its path through the
// project, flagged with the label and gone from the sheet with it.
#include "BusiModel/SteelShapes/unCaSheetSteelShape.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Components/unCaGirderLable.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/SteelShapes/unCaSteelDigitizerShapeList.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A steel shape that records the removal notices it gets.
class TNoticedShape : public TCaSteelDigitizerShape {
public:
    // Takes the log by reference, so the log has to outlive each shape made with it.
    explicit TNoticedShape(std::vector<std::string>& Log) : FLog(Log) {}
    void BeforeRemove(TObject* Sender) override
    {
        // The entry is made before the base class runs, so it holds the ID and the owner as they
        // stood when the notice came.
        FLog.push_back(GetID() + (Sender == GetOwner() ? " by its list" : " by another"));
        TCaSteelDigitizerShape::BeforeRemove(Sender);
    }

private:
    std::vector<std::string>& FLog;
};

class SheetSteelShape : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterSheetSteelShapeClasses();
        FProject = FContext.NewDocument().GetProject();
        auto sheet = kvld::MakeObject<TCaBluePrint>();
        sheet->SetOwner(FProject->GetBluePrintList());
        sheet->SetID("7");
        FProject->GetBluePrintList()->Add(sheet.get());
        FSheet = sheet.release();
        // A fatal failure in SetUp keeps the test body from running, which matters because the
        // tests dereference Steel() without a check.
        ASSERT_NE(Steel(), nullptr) << "a sheet keeps the steel drawn on it";
        Steel()->SetID("1");
    }
    // FLog is declared last and so destroyed first among the members. Closing the document here
    // means that a removal notice sent while it closes still finds the log alive.
    void TearDown() override { FContext.CloseDocument(); }

    TCaBaseItemList* Steel() { return FSheet->GetSteelShapeList(); }
    // A new shape of that ID on the sheet; its path.
    std::string AddShape(const char* ID)
    {
        auto shape = kvld::MakeObject<TNoticedShape>(FLog);
        shape->SetOwner(Steel());
        shape->SetID(ID);
        Steel()->Add(shape.get());
        // The path is read once owner and ID are set. release() leaves the shape to the list that
        // got its pointer in Add.
        return shape.release()->GetIDPath();
    }
    TCaSteelDigitizerShape* ShapeAt(int Index) { return dynamic_cast<TCaSteelDigitizerShape*>(Steel()->GetItem(Index)); }

    kvld::test::TFreshAppContext FContext;
    TCaProject* FProject = nullptr;
    TCaBluePrint* FSheet = nullptr;
    std::vector<std::string> FLog;
};

TEST_F(SheetSteelShape, AShapeFindsTheSheetItLiesOn)
{
    // Without an owner there is no way to a sheet: the lookup gives null and RemoveFromSheet
    // returns without a notice.
    auto loose = kvld::MakeObject<TNoticedShape>(FLog);
    EXPECT_EQ(loose->GetBluePrintIntf(), nullptr);
    loose->RemoveFromSheet();
    EXPECT_TRUE(FLog.empty()) << "off a sheet nothing is removed";

    const std::string path = AddShape("3");
    EXPECT_EQ(FProject->FindByIDPath(path), ShapeAt(0));
    // The cast gives both sides the interface type, so the same subobject address is compared.
    EXPECT_EQ(ShapeAt(0)->GetBluePrintIntf(), static_cast<ICaBluePrint*>(FSheet));
    EXPECT_FALSE(FSheet->RemoveSteelShape(loose.get())) << "not one of the sheet's";
}

TEST_F(SheetSteelShape, TheShapesOfALabelAreFlaggedAndLeaveWithIt)
{
    const std::string hoop = AddShape("1"), hanging = AddShape("2");
    AddShape("3");
    auto lables = kvld::MakeObject<TCaGirderLableList>();
    lables->SetOwner(FProject);
    // The label is owned by this unique_ptr and is not added to the list, so the reset() below
    // really destroys it.
    auto lable = kvld::MakeObject<TCaGirderLable>();
    lable->SetOwner(lables.get());
    lable->SetAdditionalSteelShapePaths({hoop});
    lable->SetHangingSteelShapePaths({hanging});

    lable->FlagSteelShapes(true);
    // The two paths name the shapes with IDs 1 and 2, at indexes 0 and 1; index 2 belongs to no
    // label.
    EXPECT_TRUE(ShapeAt(0)->GetSelected());
    EXPECT_TRUE(ShapeAt(1)->GetSelected());
    EXPECT_FALSE(ShapeAt(2)->GetSelected()) << "not the label's";

    // Destroying the label takes shapes 1 and 2 off the sheet, so shape 3 moves from index 2 to
    // index 0.
    lable.reset();
    ASSERT_EQ(Steel()->GetCount(), 1) << "the label's shapes went with it";
    EXPECT_EQ(ShapeAt(0)->GetID(), "3");
    EXPECT_EQ(FProject->FindByIDPath(hoop), nullptr);
}

TEST_F(SheetSteelShape, ClearingTheListTellsEveryShapeFirstToLast)
{
    AddShape("1");
    AddShape("2");
    AddShape("3");
    Steel()->Clear();
    EXPECT_EQ(Steel()->GetCount(), 0);
    // The log proves two things at once: the order of the notices, and that the sender is the
    // owning list.
    EXPECT_EQ(FLog, (std::vector<std::string>{"1 by its list", "2 by its list", "3 by its list"}));
}

} // namespace
