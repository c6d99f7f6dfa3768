// The buildings' shared routines: numbers and grades from annotated values,
// the outline joined from a product's faces, and the registry.
#include "BusiModel/Ifc/unCaBaseBuilding.h"

#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Ifc/unCaIFCBuildingFactory.h"
#include "BusiModel/Ifc/unCaManualInput.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A building whose outline is read from a product given as JSON text.
class TOutlineProbe : public TCaBaseBuilding {
public:
    explicit TOutlineProbe(bool HighestOnly = false) : FHighestOnly(HighestOnly) {}
    bool Read(std::string_view ProductJson)
    {
        FProductJson = kvld::ParseIfcJson(ProductJson);
        Remember(&FProductJson, nullptr);
        return BuildOutline();
    }
    std::vector<std::vector<double>> Points() const
    {
        std::vector<std::vector<double>> points;
        for (const kvld::TIfcPoint& p : GetOutline())
            points.push_back({p.X, p.Y, p.Z});
        return points;
    }

protected:
    bool KeepsHighestFacesOnly() const override { return FHighestOnly; }

private:
    bool FHighestOnly;
    nlohmann::json FProductJson;
};

std::string Point(double X, double Y, double Z = 0)
{
    return R"({"x":)" + std::to_string(X) + R"(,"y":)" + std::to_string(Y) + R"(,"z":)" + std::to_string(Z) + "}";
}

std::string Face(std::initializer_list<std::string> Points)
{
    std::string face = "[";
    for (const std::string& p : Points)
        face += (face.size() > 1 ? "," : "") + p;
    return face + "]";
}

std::string Product(std::initializer_list<std::string> Faces)
{
    std::string list;
    for (const std::string& f : Faces)
        list += (list.empty() ? "" : ",") + f;
    return R"({"ClassName":"IfcSlab","Name":"B1","FaceList":[)" + list + "]}";
}

} // namespace

TEST(BaseBuilding, ExtractNumberTakesTheLeadingNumber)
{
    const struct {
        const char* FText;
        double FNumber;
    } cases[] = {{"C30砼", 30}, {"长度:1200mm", 1200}, {"3..5", 3}, {"2.5.1", 0}, {"12.", 12},
                 {"无", 0},     {"0.12345", 0.123},  {"", 0},
                 {"\\X2\\957F5EA6\\X0\\:1200mm", 1200}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(TCaBaseBuilding::ExtractNumber(c.FText, 3), c.FNumber) << c.FText;
}

TEST(BaseBuilding, StepTextRunsAreDecoded)
{
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(TCaBaseBuilding::SplitStepText(" \\X2\\6DF751DD571F5F3A5EA67B497EA7\\X0\\:C35; "),
              (Pieces{"混凝土强度等级", ":C35;"}));
    EXPECT_EQ(TCaBaseBuilding::SplitStepText("a\\X2\\7816\\X0\\b\\X2\\12\\X0\\c"), (Pieces{"a", "砖", "b", "c"}))
        << "digits beyond the last group of four are ignored";
    EXPECT_EQ(TCaBaseBuilding::NameBeforeLastColon("A:B:1"), "A:B");
    EXPECT_EQ(TCaBaseBuilding::NameBeforeLastColon("Door"), "Door");
    EXPECT_EQ(TCaBaseBuilding::RemoveQuotes("'C30'"), "C30");
}

TEST(BaseBuilding, GradesFromProperties)
{
    const struct {
        const char* FProperties;
        const char* FConcrete;
        const char* FBrick;
    } cases[] = {
        {R"([{"Name":"标记","Value":"\\X2\\6DF751DD571F5F3A5EA67B497EA7\\X0\\:C35;"}])", "C35", "MU10"},
        {R"([{"Name":"混凝土强度等级","Value":"C40"},{"Name":"标记","Value":"\\X2\\7B497EA7\\X0\\:C25;"}])", "C40",
         "MU10"},
        {R"([{"Name":"标记","Value":"\\X2\\78165F3A5EA67B497EA7\\X0\\MU15"}])", "C30", "MU15"},
        {R"([])", "C30", "MU10"},
    };
    for (const auto& c : cases) {
        TOutlineProbe probe;
        probe.Read(std::string(R"({"Name":"x","FaceList":[],"PropertySet":)") + c.FProperties + "}");
        EXPECT_EQ(probe.GetConcreteGrade(), c.FConcrete) << c.FProperties;
        EXPECT_EQ(probe.GetBrickGrade(), c.FBrick) << c.FProperties;
    }
}

TEST(BaseBuilding, OutlineJoinsTrianglesAtSharedEdges)
{
    TOutlineProbe probe;
    ASSERT_TRUE(probe.Read(Product({Face({Point(0, 0), Point(1, 0), Point(1, 1)}),
                                    Face({Point(0, 0), Point(1, 1), Point(0, 1)})})));
    EXPECT_EQ(probe.Points(), (std::vector<std::vector<double>>{
                                  {0, 0, 0}, {1000, 0, 0}, {1000, -1000, 0}, {0, -1000, 0}}));

    probe.SetGridOrigin(500, 250);
    ASSERT_TRUE(probe.Read(Product({Face({Point(0.5, 0.25), Point(1, 0.25), Point(1, 1)})})));
    EXPECT_EQ(probe.Points().front(), (std::vector<double>{0, 0, 0})) << "relative to the grid origin";

    probe.SetGridOrigin(0, 0);
    EXPECT_FALSE(probe.Read(Product({Face({Point(0, 0), Point(1, 0), Point(1, 1)}),
                                     Face({Point(1, 1), Point(2, 1), Point(2, 2)})})))
        << "faces that touch only at a corner";
    EXPECT_TRUE(probe.GetOutline().empty());
    EXPECT_THROW(probe.Read(R"({"Name":"x"})"), kvld::EIfcImportError) << "no FaceList";
    EXPECT_THROW(probe.Read(Product({Face({R"({"x":0,"y":0})"})})), kvld::EIfcImportError) << "a point without z";
}

TEST(BaseBuilding, AFootingKeepsItsHighestFaces)
{
    TOutlineProbe footing(true);
    ASSERT_TRUE(footing.Read(Product({Face({Point(0, 0, 0.6), Point(2, 0, 0.6), Point(2, 2, 0.6), Point(0, 2, 0.6)}),
                                      Face({Point(0.5, 0.5, 1.2), Point(1.5, 0.5, 1.2), Point(1.5, 1.5, 1.2)}),
                                      Face({Point(0.5, 0.5, 1.2), Point(1.5, 1.5, 1.2), Point(0.5, 1.5, 1.2)})})));
    ASSERT_EQ(footing.GetOutline().size(), 4u);
    for (const kvld::TIfcPoint& p : footing.GetOutline())
        EXPECT_DOUBLE_EQ(p.Z, 1200);
}

TEST(BuildingFactory, SortedByClassNameAndEachNameOnce)
{
    const kvld::TClassInfo zInfo{"TCaZBuilding", &TCaBaseBuilding::StaticClassInfo(),
                                 kvld::NewOnHeap<TCaManualInput>, {}};
    const kvld::TClassInfo aInfo{"TCaABuilding", &TCaBaseBuilding::StaticClassInfo(),
                                 kvld::NewOnHeap<TCaManualInput>, {}};
    TCaIFCBuildingFactory factory;
    RegisterIFCBuildings(factory);
    EXPECT_EQ(factory.RegisterClass(zInfo), 8);
    EXPECT_EQ(factory.RegisterClass(aInfo), 0);
    EXPECT_STREQ(factory.GetClass(1)->FName, "TCaBeamBuilding");
    EXPECT_EQ(factory.RegisterClass(TCaManualInput::StaticClassInfo()), -1) << "a name already there";
    ASSERT_EQ(factory.Count(), 10);
    EXPECT_STREQ(factory.GetClass(3)->FName, "TCaManualInput");
    EXPECT_STREQ(factory.GetClass(4)->FName, "TCaOpeningBuilding");
    EXPECT_STREQ(factory.GetClass(8)->FName, "TCaWinDoorBuilding");
    EXPECT_EQ(factory.IndexOf("TCaZBuilding"), 9);
    EXPECT_EQ(factory.FindClass("tcamanualinput"), nullptr) << "ordinal, case-sensitive";
    EXPECT_EQ(factory.GetClass(10), nullptr);
    factory.UnregisterClass(zInfo);
    EXPECT_EQ(factory.IndexOf("TCaZBuilding"), -1);
    UnregisterIFCBuildings(factory);
    EXPECT_EQ(factory.Count(), 1);

    TCaIFCBuildingFactory shipped;
    RegisterIFCBuildings(shipped);
    TCaIfcBuildingList list;
    list.FillFromRegistry(shipped, 12, 34);
    TCaBaseBuilding* building = list.FindByIfcClass("IfcFurnishingElement");
    ASSERT_NE(building, nullptr) << "an IFC class no building lists";
    EXPECT_STREQ(building->ClassName(), "TCaManualInput");
    EXPECT_DOUBLE_EQ(building->GetGridOriginX(), 12);
    EXPECT_EQ(list.FindByClassName("tcamanualinput"), building);
    ASSERT_NE(list.FindByIfcClass("ifccolumn"), nullptr);
    EXPECT_STREQ(list.FindByIfcClass("ifccolumn")->ClassName(), "TCaPillarBuilding");
}
