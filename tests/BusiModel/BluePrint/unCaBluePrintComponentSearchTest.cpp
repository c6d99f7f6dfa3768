// The search of a sheet for the members on other sheets of its floors that a
// sheet component's shape overlaps: the kinds in their order of preference,
// the sheets of the floor text only, and collecting over this sheet too.
#include "BusiModel/BluePrint/BluePrintShapeSupport.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"
#include "support/BluePrintComponentStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using kvld::test::TPlainList;

// A sheet component of a kind, answering its first added shape.
class TSheetComponent : public kvld::test::TTestComponent2, public kvld::test::TBluePrintComponentStub {
public:
    TCaDigitizerShape* Shape = nullptr;
    std::string GetCompCategory() override { return Category; }
    std::string GetCompSubClass() override { return SubClass; }
    double GetLineWidth() override { return 0; }
    TObject* GetAddedDigitizerShape() override { return Shape; }
};

struct BluePrintComponentSearch : ::testing::Test {
    std::unique_ptr<TCaProject> Project = kvld::MakeObject<TCaProject>();
    TPlainList* Components = static_cast<TPlainList*>(Project->AdoptList(kvld::NewObject<TPlainList>()));

    BluePrintComponentSearch() { kvld::RegisterShapeGraphicClasses(); }
    TCaBluePrint* AddSheet(const char* Floors)
    {
        TCaBluePrint* sheet = kvld::test::AddFloorSheet(*Project, Floors);
        kvld::test::LinkToAnAxisNet(*Project, *sheet);
        return sheet;
    }
    TSheetComponent* Place(TCaBluePrint& Sheet, const char* Category, const char* SubClass, double X1, double Y1,
                           double X2, double Y2)
    {
        auto* component = Components->AddNew<TSheetComponent>();
        component->Category = Category;
        component->SubClass = SubClass;
        auto* section = component->AddNew<TPlainList>()->AddNew<kvld::test::TTestSection>();
        component->Shape = kvld::test::AddRectShape(Sheet, Category, X1, Y1, X2, Y2);
        component->Shape->SetSectionShapeIdPath(section->GetIDPath());
        return component;
    }
};

} // namespace

TEST_F(BluePrintComponentSearch, OtherSheetsOfTheFloorAreSearchedByKindInOrder)
{
    TCaBluePrint* own = AddSheet("1");
    TCaBluePrint* other = AddSheet("1");
    TCaBluePrint* upper = AddSheet("3");
    TSheetComponent* pillar = Place(*own, "柱", "砼柱", 0, 0, 400, 400);
    TSheetComponent* slab = Place(*other, "板", "现浇板", -1000, -1000, 1000, 1000);
    TSheetComponent* beam = Place(*other, "梁", "框架梁", 300, 0, 3000, 300);
    Place(*other, "梁", "框架梁", 5000, 5000, 6000, 5300); // apart
    TSheetComponent* upperWall = Place(*upper, "墙", "砼墙", 0, 0, 400, 3000);

    // The kind asked first, then beams before slabs.
    EXPECT_EQ(own->FindComponentOnOtherSheets(pillar, "1", "板"), slab);
    EXPECT_EQ(own->FindComponentOnOtherSheets(pillar, "1", "柱"), beam);
    // Only the sheets of the floor text; a "砼柱" shape also takes a "砼墙".
    EXPECT_EQ(own->FindComponentOnOtherSheets(pillar, "3", "柱"), upperWall);
    EXPECT_EQ(own->FindComponentOnOtherSheets(pillar, "2", "柱"), nullptr);
    EXPECT_EQ(own->FindComponentOnOtherSheets(nullptr, "1", "柱"), nullptr);
}

TEST_F(BluePrintComponentSearch, CollectingTakesThisSheetTooAndEachComponentOnce)
{
    TCaBluePrint* own = AddSheet("1");
    TCaBluePrint* other = AddSheet("1-2");
    TSheetComponent* pillar = Place(*own, "柱", "砼柱", 0, 0, 400, 400);
    TSheetComponent* ownBeam = Place(*own, "梁", "连梁", 200, 0, 2000, 300);
    TSheetComponent* otherBeam = Place(*other, "梁", "框架梁", 300, 100, 3000, 300);
    TCaDigitizerShape* second = kvld::test::AddRectShape(*other, "梁", 100, 100, 300, 300);
    second->SetSectionShapeIdPath(otherBeam->Shape->GetSectionShapeIdPath());

    std::vector<TObject*> found;
    EXPECT_TRUE(own->CollectComponentsOnSheets(pillar, "1", found, "梁"));
    EXPECT_EQ(found, (std::vector<TObject*>{otherBeam, ownBeam}));
    found.clear();
    EXPECT_TRUE(own->CollectComponentsOnSheets(pillar, "1", found, "梁", "连梁"));
    EXPECT_EQ(found, (std::vector<TObject*>{ownBeam}));
    found.clear();
    EXPECT_FALSE(own->CollectComponentsOnSheets(pillar, "1", found, "板"));
}
