/*
 * Checks how a digitizer shape is copied for a paste target and how ID paths lead through it to
 * its data. The shape asks the sheet that holds it to place the copy, and the target remembers
 * which copy belongs to which source. TPasteSheet and TCopyTarget stand in for those two roles, so
 * a test can refuse the paste or look into the map. An accepted copy lands in the list that Into
 * points to, which the fixture hangs below the target.
 */
#include "BusiModel/Shapes/unCaDigitizerShape.h"

#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace kvld::test {

// A sheet that pastes a copy for a target into the target's list, or refuses.
class TPasteSheet : public TPlainList {
    KVLD_CLASS(TPasteSheet, TPlainList)

public:
    bool Accept = true;
    // Borrowed: the fixture's constructor points it at a list owned by the target. While it is
    // null, every paste is refused.
    TPlainList* Into = nullptr;

    TObject* CreateCopyFor(TObject*, TObject*, TObject* Item) override
    {
        auto* item = dynamic_cast<TCaBaseItem*>(Item);
        // Null means refusal. Nothing has been changed by then, so the copy has neither a new
        // owner nor a place in a list.
        if (!Accept || !item || !Into)
            return nullptr;
        item->SetOwner(Into);
        Into->Add(item);
        return item;
    }
};

// The target of a paste, which remembers the copies made for it.
class TCopyTarget : public TPlainList, public ICaCopyMap {
    KVLD_CLASS(TCopyTarget, TPlainList)

public:
    std::map<TObject*, TObject*> Copies;
    // emplace keeps the first copy recorded for a source; a second registration for the same
    // source changes nothing.
    void RegisterCopy(TObject* Source, TObject* Copy) override { Copies.emplace(Source, Copy); }
    TObject* FindCopy(TObject* Source) override
    {
        const auto it = Copies.find(Source);
        return it != Copies.end() ? it->second : nullptr;
    }
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TPasteSheet, kvld::test::TPlainList, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TCopyTarget, kvld::test::TPlainList, nullptr, {})

namespace {

using kvld::test::TCopyTarget;
using kvld::test::TPasteSheet;
using kvld::test::TPlainList;
using kvld::test::TTestSection;

struct CopyFixture : kvld::test::FloorWorldTest {
    // The order of these members matters, because Shape is added to Sheet while the members are
    // being initialized. Root comes from the base and is ready before them.
    TPasteSheet* Sheet = Root->AddNew<TPasteSheet>();
    TCopyTarget* Target = Root->AddNew<TCopyTarget>();
    TCaDigitizerShape* Shape = AddShape(Sheet, "现浇板", 0, 0, 10, 10);

    CopyFixture() { Sheet->Into = Target->AddNew<TPlainList>(); }
};

TEST_F(CopyFixture, ARefusedPasteLeavesTheShapeAndMakesNoCopy)
{
    Sheet->Accept = false;
    const std::string path = Shape->GetSectionShapeIdPath();
    EXPECT_EQ(Shape->CreateCopyFor(Target, nullptr, nullptr), nullptr);
    EXPECT_EQ(Sheet->IndexOf(Shape), 0);
    // The link to the section shape is compared as well, since a refused paste must not leave the
    // source pointing elsewhere.
    EXPECT_EQ(Shape->GetSectionShapeIdPath(), path);
    EXPECT_EQ(Sheet->Into->GetCount(), 0);
    EXPECT_TRUE(Target->Copies.empty());
}

TEST_F(CopyFixture, APastedCopyTakesTheStateAndIsFoundAgain)
{
    Shape->SetInsertPoint(4, 5);
    TObject* copy = Shape->CreateCopyFor(Target, nullptr, nullptr);
    auto* shape = dynamic_cast<TCaDigitizerShape*>(copy);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(Sheet->Into->IndexOf(copy), 0);
    EXPECT_EQ(shape->GetBPX(), 4);
    EXPECT_EQ(shape->GetPointCount(), 4);
    // Asking again for the same target gives the copy already made, which is what the target's map
    // is for.
    EXPECT_EQ(Shape->CreateCopyFor(Target, nullptr, nullptr), copy);

    // The section shape is the relative; linking names the copy and the section
    // to each other.
    TObject* section = Shape->GetNextRelative(Shape);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(Shape->GetNextRelative(nullptr), nullptr);
    auto* newSection = Sheet->Into->AddNew<TTestSection>();
    shape->LinkRelative(newSection);
    EXPECT_EQ(newSection->DrawShapePath, shape->GetIDPath());
    EXPECT_EQ(shape->GetSectionShapeIdPath(), newSection->GetIDPath());
}

TEST_F(CopyFixture, PathsThroughTheShapeReachItsData)
{
    EXPECT_EQ(Shape->FindByIDPath(Shape->GetID()), Shape);
    TCaShapeData* data = Shape->GetShapeData();
    TCaPoint* point = Shape->GetPointList()->GetPoint(2);
    // A path begins with the shape's own ID and names one level after another, separated by
    // backslashes: shape, data, point list, point.
    const std::string inside = Shape->GetID() + "\\" + data->GetID();
    EXPECT_EQ(Shape->FindByIDPath(inside), data);
    EXPECT_EQ(Shape->FindByIDPath(inside + "\\" + Shape->GetPointList()->GetID() + "\\" + point->GetID()), point);
    EXPECT_EQ(Shape->FindByIDPath("999"), nullptr);
    // The data's bare ID finds nothing from the shape, although the full path above reaches the
    // same object.
    EXPECT_EQ(Shape->FindByID(data->GetID()), nullptr);
}

} // namespace
