// ifc2json run as the workbench runs it: on IFC files the tests write, its JSON
// read back with nlohmann-json.
#include "Tools/ifc2json/kvldIfcFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace kvld::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Environment is put before the command (the sanitizers' options of a run).
int RunIfc2Json(const fs::path& Ifc, const fs::path& Json, const std::string& Environment = {})
{
    const std::string command =
        Environment + " '" KVLD_IFC2JSON "' '" + Ifc.string() + "' '" + Json.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const json& Product(const json& Storey, const std::string& Name)
{
    const auto& list = Storey.at("ProductList");
    const auto it = std::find_if(list.begin(), list.end(), [&](const json& P) { return P.at("Name") == Name; });
    EXPECT_NE(it, list.end()) << Name;
    return it == list.end() ? list.at(0) : *it;
}

const json& Property(const json& Product, const std::string& Name)
{
    const auto& set = Product.at("PropertySet");
    const auto it = std::find_if(set.begin(), set.end(), [&](const json& P) { return P.at("Name") == Name; });
    EXPECT_NE(it, set.end()) << Name;
    return it == set.end() ? set.at(0) : *it;
}

// The plan corners of a face, in millimetres, with its level.
std::vector<std::vector<double>> Corners(const json& Face)
{
    std::vector<std::vector<double>> corners;
    for (const auto& p : Face)
        corners.push_back({std::round(p.at("x").get<double>() * 1000), std::round(p.at("y").get<double>() * 1000),
                           std::round(p.at("z").get<double>() * 1000)});
    std::sort(corners.begin(), corners.end());
    return corners;
}

// Replaces the one occurrence of From in Text.
std::string Replaced(std::string Text, const std::string& From, const std::string& To)
{
    const auto at = Text.find(From);
    EXPECT_NE(at, std::string::npos) << From;
    return at == std::string::npos ? Text : Text.replace(at, From.size(), To);
}

class TIfc2Json : public testing::Test {
protected:
    TTempFolder FTemp;

    json Convert(const std::string& Step, const std::string& Environment = {})
    {
        const fs::path ifc = FTemp.Write(u8"工程/模型.ifc", Step);
        const fs::path out = ifc.parent_path() / u8"模型.json";
        EXPECT_EQ(RunIfc2Json(ifc, out, Environment), 0);
        return json::parse(TTempFolder::Read(out));
    }

    // The small model with Grid (STEP lines) in place of its grid.
    json ConvertWithGrid(const std::string& Grid)
    {
        std::string step = SmallIfcModel();
        const auto from = step.find("#50=IFCGRID(");
        step.replace(from, step.find("#100=IFCCOLUMN(") - from, Grid);
        return Convert(step);
    }
};

TEST_F(TIfc2Json, StoreysFromTheLowestWithTheirProductsInFileOrder)
{
    const json root = Convert(SmallIfcModel());
    const auto& floors = root.at("FloorList");
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[0].at("Name"), "F1");
    EXPECT_EQ(floors[0].at("Elevation"), 0.0);
    EXPECT_EQ(floors[0].at("GlobalID"), "StoreyOneGuid000000001");
    EXPECT_EQ(floors[1].at("Name"), "F2");
    EXPECT_EQ(floors[1].at("Elevation"), 3600.0);
    std::vector<std::string> classes;
    for (const auto& p : floors[0].at("ProductList"))
        classes.push_back(p.at("ClassName").get<std::string>() + " " + p.at("Name").get<std::string>());
    // The grid goes to "GridList"; the filled opening is its window; the room's desk belongs to
    // the storey; the hole follows the elements.
    EXPECT_EQ(classes, (std::vector<std::string>{"IfcColumn KZ1", "IfcColumn KZ2", "IfcWallStandardCase 内墙200",
                                                  "IfcWindow C1215", "IfcDoor M0921", "IfcSlab B120", "IfcFooting DJ1",
                                                  "IfcBuildingElementProxy Sofa:Big:1", "IfcBuildingElementProxy Desk",
                                                  "IfcOpeningElement Hole"}));
    ASSERT_EQ(floors[1].at("ProductList").size(), 1u);
    const auto& beam = floors[1].at("ProductList")[0];
    EXPECT_EQ(beam.at("Name"), "WKL1 屋面框架梁");
    EXPECT_EQ(beam.at("BeamType"), "BEAM");
    EXPECT_EQ(Property(beam, "b").at("Value"), 300.0);
    EXPECT_EQ(Property(beam, "h").at("Unit"), "mm");
    const auto& others = root.at("Others");
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(others[0].at("Name"), "Lamp");
    EXPECT_EQ(Property(others[0], "体积").at("Value"), 0.36);
    EXPECT_EQ(Property(others[0], "体积").at("Unit"), "m3");
}

TEST_F(TIfc2Json, FaceListHoldsTheTopFacesSeenFromAboveInMetres)
{
    const json root = Convert(SmallIfcModel());
    const auto& f1 = root.at("FloorList")[0];
    using TCorners = std::vector<std::vector<double>>;
    // Element, the corners of its first face (x, y, z in mm) and the number of faces.
    const struct {
        const char* Name;
        TCorners First;
        std::size_t Faces;
    } cases[] = {
        {"KZ1", {{-250, -300, 3600}, {-250, 300, 3600}, {250, -300, 3600}, {250, 300, 3600}}, 1},
        // the window's sill inside the wall lies under its top and is left out
        {"内墙200", {{0, 4400, 3000}, {0, 4600, 3000}, {6000, 4400, 3000}, {6000, 4600, 3000}}, 1},
        {"B120", {{0, 0, 3600}, {0, 4500, 3600}, {12000, 0, 3600}, {12000, 4500, 3600}}, 1},
        // the lower step lies under the upper one
        {"DJ1", {{11500, -500, 0}, {11500, 500, 0}, {12500, -500, 0}, {12500, 500, 0}}, 1},
    };
    for (const auto& c : cases) {
        const auto& faces = Product(f1, c.Name).at("FaceList");
        ASSERT_EQ(faces.size(), c.Faces) << c.Name;
        EXPECT_EQ(Corners(faces[0]), c.First) << c.Name;
    }
    EXPECT_EQ(Product(f1, "KZ2").at("FaceList")[0].size(), 24u);
    EXPECT_TRUE(Product(f1, "Sofa:Big:1").at("FaceList").empty());
}

TEST_F(TIfc2Json, PropertiesTypesAndSizesOfTheElements)
{
    const json root = Convert(SmallIfcModel());
    const auto& f1 = root.at("FloorList")[0];
    const auto& column = Product(f1, "KZ1");
    EXPECT_EQ(Property(column, "混凝土强度等级").at("Value"), "C35");
    // annotated texts keep the STEP runs at which the workbench splits them
    EXPECT_EQ(Property(column, "标记").at("Value"), "\\X2\\6DF751DD571F5F3A5EA67B497EA7\\X0\\:C35;");
    EXPECT_EQ(Property(Product(f1, "内墙200"), "厚度").at("Value"), 200.0);
    EXPECT_EQ(Product(f1, "C1215").at("OverallHeight"), 1500.0);
    EXPECT_EQ(Product(f1, "C1215").at("OverallWidth"), 1200.0);
    EXPECT_EQ(Product(f1, "B120").at("SlabType"), "FLOOR");
    EXPECT_EQ(Product(f1, "DJ1").at("FootingType"), "PAD_FOOTING");
    EXPECT_FALSE(Product(f1, "Hole").contains("PropertySet"));
}

TEST_F(TIfc2Json, OpeningsDoorsAndWindowsCarryTheirBottomAboveTheStoreyAndAHoleItsHeight)
{
    std::string step = SmallIfcModel();
    // the ground storey raised to 1000 mm: the levels stay relative to it
    step = Replaced(step, "'F1',$,$,#41,$,$,.ELEMENT.,0.);", "'F1',$,$,#41,$,$,.ELEMENT.,1000.);");
    step = Replaced(step, "#41=IFCLOCALPLACEMENT(#23,#11);", "#41=IFCLOCALPLACEMENT(#23,#42);\n"
                                                             "#42=IFCAXIS2PLACEMENT3D(#43,$,$);\n"
                                                             "#43=IFCCARTESIANPOINT((0.,0.,1000.));");
    const json root = Convert(step);
    const auto& f1 = root.at("FloorList")[0];
    const struct {
        const char* Name;
        double Sill;
    } cases[] = {{"Hole", 1000}, {"C1215", 900}, {"M0921", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Product(f1, c.Name).at("SillHeight"), c.Sill) << c.Name;
    EXPECT_EQ(Product(f1, "Hole").at("OverallHeight"), 400.0);
    EXPECT_EQ(Product(f1, "C1215").at("OverallHeight"), 1500.0) << "a window's own height stays";
    EXPECT_FALSE(Product(f1, "KZ1").contains("SillHeight"));
}

TEST_F(TIfc2Json, GridAxesInWorldMillimetresWithTheirTags)
{
    const json root = Convert(SmallIfcModel());
    ASSERT_EQ(root.at("GridList").size(), 1u);
    const auto& grid = root.at("GridList")[0];
    EXPECT_EQ(grid.at("GridType"), "Rectangular");
    EXPECT_EQ(grid.at("Name"), "Main");
    EXPECT_EQ(grid.at("MinX"), -1000.0);
    EXPECT_EQ(grid.at("MaxX"), 13000.0);
    EXPECT_EQ(grid.at("MinY"), -1000.0);
    EXPECT_EQ(grid.at("MaxY"), 5500.0);
    std::vector<std::string> tags;
    for (const auto& axis : grid.at("VAxes"))
        tags.push_back(axis.at("AxisTag").get<std::string>() + "@" +
                       std::to_string(static_cast<int>(axis.at("Polyline")[0].at("x").get<double>())));
    EXPECT_EQ(tags, (std::vector<std::string>{"3@12000", "1@0", "2@6000"}));
    EXPECT_EQ(grid.at("UAxes")[1].at("Polyline")[1], (json{{"x", 13000.0}, {"y", 4500.0}}));
}

TEST_F(TIfc2Json, LengthsInMetresBecomeMillimetres)
{
    std::string step = Replaced(SmallIfcModel(), "IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)", "IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.)");
    step = Replaced(step, "'F2',$,$,#31,$,$,.ELEMENT.,3600.)", "'F2',$,$,#31,$,$,.ELEMENT.,3.6)");
    step = Replaced(step, "IFCLENGTHMEASURE(300.)", "IFCLENGTHMEASURE(0.3)");
    const json root = Convert(step);
    EXPECT_EQ(root.at("FloorList")[1].at("Elevation"), 3600.0);
    EXPECT_EQ(Property(root.at("FloorList")[1].at("ProductList")[0], "b").at("Value"), 300.0);
}

TEST_F(TIfc2Json, CyclicPlacementsAndDecompositionsStillConvert)
{
    std::string step = Replaced(SmallIfcModel(), "#101=IFCLOCALPLACEMENT(#41,#11);", "#101=IFCLOCALPLACEMENT(#101,#11);");
    step = Replaced(step, "#22,(#30,#40));", "#22,(#30,#40,#1,#22));");
    // The library's entities of a cyclic file own each other and outlive the
    // program, which ends right after: only the leak check would mind.
    const json root = Convert(step, "ASAN_OPTIONS=\"${ASAN_OPTIONS}:detect_leaks=0\"");
    EXPECT_EQ(root.at("FloorList").size(), 2u);
}

// Files of the older schema, whose columns, walls and beams have no type field.
TEST_F(TIfc2Json, AnIfc2x3FileConverts)
{
    std::string step = Replaced(SmallIfcModel(), "FILE_SCHEMA(('IFC4'));", "FILE_SCHEMA(('IFC2X3'));");
    for (const char* type : {",$,.COLUMN.);", ",$,.STANDARD.);", ",$,.BEAM.);"})
        for (auto at = step.find(type); at != std::string::npos; at = step.find(type))
            step.replace(at, std::string(type).size(), ",$);");
    const json root = Convert(step);
    const auto& f1 = root.at("FloorList")[0];
    EXPECT_EQ(Product(f1, "KZ1").at("FaceList")[0].size(), 4u);
    EXPECT_EQ(Product(f1, "内墙200").at("ClassName"), "IfcWallStandardCase");
    EXPECT_EQ(root.at("FloorList")[1].at("ProductList")[0].at("Name"), "WKL1 屋面框架梁");
}

TEST_F(TIfc2Json, RadialGridArcsWithRadiusAndCentre)
{
    const std::string grid =
        "#50=IFCGRID('0GridGuid0000000000001',$,'Ring',$,$,#41,$,(#51,#52),(#53,#54),$,.RADIAL.);\n"
        "#51=IFCGRIDAXIS('A',#61,.T.);\n#52=IFCGRIDAXIS('B',#62,.T.);\n"
        "#53=IFCGRIDAXIS('1',#63,.T.);\n#54=IFCGRIDAXIS('2',#64,.T.);\n"
        "#61=IFCTRIMMEDCURVE(#65,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);\n"
        "#62=IFCCIRCLE(#66,8000.);\n#65=IFCCIRCLE(#66,5000.);\n"
        "#66=IFCAXIS2PLACEMENT2D(#67,$);\n#67=IFCCARTESIANPOINT((1000.,2000.));\n"
        "#63=IFCPOLYLINE((#67,#68));\n#68=IFCCARTESIANPOINT((9000.,2000.));\n"
        "#64=IFCLINE(#67,#69);\n#69=IFCVECTOR(#70,8000.);\n#70=IFCDIRECTION((0.,1.));\n";
    const json root = ConvertWithGrid(grid);
    const auto& ring = root.at("GridList").at(0);
    EXPECT_EQ(ring.at("GridType"), "Radial");
    EXPECT_EQ(ring.at("UAxes")[0], (json{{"AxisTag", "A"}, {"Radius", 5000.0}, {"Position", {{"x", 1000.0}, {"y", 2000.0}}}}));
    EXPECT_EQ(ring.at("UAxes")[1].at("Radius"), 8000.0);
    EXPECT_EQ(ring.at("VAxes")[1].at("Polyline"), (json::array({{{"x", 1000.0}, {"y", 2000.0}}, {{"x", 1000.0}, {"y", 10000.0}}})));
    EXPECT_EQ(ring.at("MinX"), -7000.0);
    EXPECT_EQ(ring.at("MaxY"), 10000.0);
}

TEST_F(TIfc2Json, PartsOfAnElementFollowItInItsStoreyOrAmongTheOthers)
{
    // A stair on F1 made of a flight and a landing, the flight naming the stair
    // as its own part; a truss in the building only, made of a chord.
    std::string step = Replaced(SmallIfcModel(), "#170,#190),#40);", "#170,#190,#600),#40);");
    step = Replaced(step, "ENDSEC;\nEND-ISO",
                    "#600=IFCSTAIR('0StairGuid000000000001',$,'LT1',$,$,#601,$,$,.STRAIGHT_RUN_STAIR.);\n"
                    "#601=IFCLOCALPLACEMENT(#41,#602);\n#602=IFCAXIS2PLACEMENT3D(#603,$,$);\n"
                    "#603=IFCCARTESIANPOINT((20000.,0.,0.));\n"
                    "#604=IFCRELAGGREGATES('0RelGuid00000000000010',$,$,$,#600,(#610,#620));\n"
                    "#610=IFCSTAIRFLIGHT('0FlightGuid00000000001',$,'TB1',$,$,#611,#104,$,10,9,150.,260.,.STRAIGHT.);\n"
                    "#611=IFCLOCALPLACEMENT(#601,#11);\n"
                    "#620=IFCSLAB('0LandingGuid0000000001',$,'PTB1',$,$,#611,#164,$,.LANDING.);\n"
                    "#621=IFCRELAGGREGATES('0RelGuid00000000000011',$,$,$,#610,(#600));\n"
                    "#630=IFCELEMENTASSEMBLY('0AssemblyGuid00000001',$,'HJ1',$,$,#23,$,$,.FACTORY.,.TRUSS.);\n"
                    "#631=IFCMEMBER('0MemberGuid00000000001',$,'XG1',$,$,#23,$,$,.CHORD.);\n"
                    "#632=IFCRELAGGREGATES('0RelGuid00000000000012',$,$,$,#630,(#631));\n"
                    "#633=IFCRELCONTAINEDINSPATIALSTRUCTURE('0ContGuid0000000000010',$,$,$,(#630),#22);\n"
                    "ENDSEC;\nEND-ISO");
    const json root = Convert(step);
    const auto names = [](const json& List) {
        std::vector<std::string> out;
        for (const auto& p : List)
            out.push_back(p.at("ClassName").get<std::string>() + " " + p.at("Name").get<std::string>());
        return out;
    };
    const auto& f1 = root.at("FloorList")[0];
    const auto f1Names = names(f1.at("ProductList"));
    const std::vector<std::string> stair{"IfcStair LT1", "IfcStairFlight TB1", "IfcSlab PTB1"};
    EXPECT_NE(std::search(f1Names.begin(), f1Names.end(), stair.begin(), stair.end()), f1Names.end());
    EXPECT_EQ(std::count(f1Names.begin(), f1Names.end(), "IfcStair LT1"), 1);
    EXPECT_EQ(names(root.at("Others")),
              (std::vector<std::string>{"IfcBuildingElementProxy Lamp", "IfcElementAssembly HJ1", "IfcMember XG1"}));
    // the parts are shaped where their whole stands
    EXPECT_EQ(Corners(Product(f1, "TB1").at("FaceList")[0]),
              (std::vector<std::vector<double>>{{19750, -300, 3600}, {19750, 300, 3600}, {20250, -300, 3600}, {20250, 300, 3600}}));
    EXPECT_EQ(Product(f1, "PTB1").at("SlabType"), "LANDING");
    EXPECT_TRUE(Product(f1, "PTB1").at("PropertySet").empty());
}

TEST_F(TIfc2Json, AreasAndVolumesInTheFilesUnitsBecomeSquareAndCubicMetres)
{
    const std::string squareFoot = "#700=IFCCONVERSIONBASEDUNIT(#701,.AREAUNIT.,'square foot',#702);\n"
                                   "#701=IFCDIMENSIONALEXPONENTS(2,0,0,0,0,0,0);\n"
                                   "#702=IFCMEASUREWITHUNIT(IFCAREAMEASURE(0.09290304),#703);\n"
                                   "#703=IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.);\n";
    const std::string cubicFoot = "#710=IFCCONVERSIONBASEDUNIT(#711,.VOLUMEUNIT.,'cubic foot',#712);\n"
                                  "#711=IFCDIMENSIONALEXPONENTS(3,0,0,0,0,0,0);\n"
                                  "#712=IFCMEASUREWITHUNIT(IFCVOLUMEMEASURE(0.028316846592),#713);\n"
                                  "#713=IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.);\n";
    // A unit based on itself says nothing: the SI unit is kept.
    const std::string cyclic = "#720=IFCCONVERSIONBASEDUNIT(#701,.VOLUMEUNIT.,'loop',#721);\n"
                               "#701=IFCDIMENSIONALEXPONENTS(3,0,0,0,0,0,0);\n"
                               "#721=IFCMEASUREWITHUNIT(IFCVOLUMEMEASURE(2.),#720);\n";
    const struct {
        const char* Case;
        std::string Units;    // the project's unit list after its length unit
        std::string Entities; // the units themselves
        double Area, Volume;  // the quantities as the file writes them
        double SquareMetres, CubicMetres;
    } cases[] = {
        {"SI", "", "", 2.5, 0.36, 2.5, 0.36},
        {"millimetre based", ",#700,#710",
         "#700=IFCSIUNIT(*,.AREAUNIT.,.MILLI.,.SQUARE_METRE.);\n#710=IFCSIUNIT(*,.VOLUMEUNIT.,.MILLI.,.CUBIC_METRE.);\n",
         2500000, 360000000, 2.5, 0.36},
        {"feet", ",#700,#710", squareFoot + cubicFoot, 10, 10, 0.9290304, 0.28316846592},
        {"cyclic", ",#720", cyclic, 2.5, 0.36, 2.5, 0.36},
    };
    for (const auto& c : cases) {
        std::string step = Replaced(SmallIfcModel(), "IFCUNITASSIGNMENT((#6));", "IFCUNITASSIGNMENT((#6" + c.Units + "));");
        step = Replaced(step, "IFCQUANTITYVOLUME('\\X2\\4F5379EF\\X0\\',$,$,0.36,$);",
                        "IFCQUANTITYVOLUME('\\X2\\4F5379EF\\X0\\',$,$," + std::to_string(c.Volume) + ",$);");
        step = Replaced(step, "(#341));", "(#341,#343));\n#343=IFCQUANTITYAREA('S',$,$," + std::to_string(c.Area) +
                                              ",$);\n" + c.Entities);
        const json root = Convert(step);
        const auto& lamp = root.at("Others").at(0);
        EXPECT_NEAR(Property(lamp, "S").at("Value").get<double>(), c.SquareMetres, 1e-9) << c.Case;
        EXPECT_EQ(Property(lamp, "S").at("Unit"), "m2") << c.Case;
        EXPECT_NEAR(Property(lamp, "体积").at("Value").get<double>(), c.CubicMetres, 1e-9) << c.Case;
    }
}

TEST_F(TIfc2Json, GridAxesOfIndexedAndCompositeCurves)
{
    const std::string grids =
        "#50=IFCGRID('0GridGuid0000000000001',$,'Main',$,$,#41,$,(#51,#52),(#53,#54),$,.RECTANGULAR.);\n"
        "#51=IFCGRIDAXIS('A',#61,.T.);\n#52=IFCGRIDAXIS('B',#62,.T.);\n"
        "#53=IFCGRIDAXIS('3',#63,.T.);\n#54=IFCGRIDAXIS('1',#64,.T.);\n"
        "#61=IFCINDEXEDPOLYCURVE(#65,$,.F.);\n#65=IFCCARTESIANPOINTLIST2D(((-1000.,0.),(13000.,0.)));\n"
        // two polylines, the second walked backwards
        "#62=IFCCOMPOSITECURVE((#66,#67),.F.);\n"
        "#66=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#68);\n#67=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.F.,#69);\n"
        "#68=IFCPOLYLINE((#71,#72));\n#69=IFCPOLYLINE((#74,#72));\n"
        "#71=IFCCARTESIANPOINT((-1000.,4500.));\n#72=IFCCARTESIANPOINT((6000.,4500.));\n"
        "#74=IFCCARTESIANPOINT((13000.,4500.));\n"
        "#63=IFCINDEXEDPOLYCURVE(#75,$,.F.);\n#75=IFCCARTESIANPOINTLIST3D(((12000.,-1000.,0.),(12000.,5500.,0.)));\n"
        // a composite made of itself
        "#64=IFCCOMPOSITECURVE((#76),.F.);\n#76=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#64);\n";
    const json root = ConvertWithGrid(grids);
    ASSERT_EQ(root.at("GridList").size(), 1u);
    const auto& main = root.at("GridList")[0];
    const auto line = [](std::initializer_list<std::pair<double, double>> Points) {
        auto out = json::array();
        for (const auto& [x, y] : Points)
            out.push_back({{"x", x}, {"y", y}});
        return out;
    };
    EXPECT_EQ(main.at("UAxes")[0].at("Polyline"), line({{-1000, 0}, {13000, 0}}));
    EXPECT_EQ(main.at("UAxes")[1].at("Polyline"), line({{-1000, 4500}, {6000, 4500}, {13000, 4500}}));
    ASSERT_EQ(main.at("VAxes").size(), 1u);
    EXPECT_EQ(main.at("VAxes")[0], (json{{"AxisTag", "3"}, {"Polyline", line({{12000, -1000}, {12000, 5500}})}}));
}

// References the geometry converter follows without looking, left empty or
// naming an entity of the wrong kind: the element keeps its place with no
// faces and a note why, and the others convert as before.
TEST_F(TIfc2Json, AnElementWhoseShapeDataAreIncompleteIsListedWithoutFacesAndSaysWhy)
{
    const std::string good = SmallIfcModel();
    const struct {
        const char* Case;
        std::string From;
        std::string To;
        const char* Storey;
        const char* Element;
        const char* Note;
    } cases[] = {
        {"a property without its name", "#301=IFCPROPERTYSINGLEVALUE('\\X2\\6DF751DD571F5F3A5EA67B497EA7\\X0\\',",
         "#301=IFCPROPERTYSINGLEVALUE($,", "F1", "KZ1", "属性集中的属性没有名称"},
        {"an opening without its placement", "'WinHole',$,$,#131,#134,", "'WinHole',$,$,$,#134,", "F1",
         "内墙200", "洞口没有定位"},
        {"a representation of another kind", "#104=IFCPRODUCTDEFINITIONSHAPE($,$,(#105));",
         "#104=IFCPRODUCTDEFINITIONSHAPE($,$,(#105,#1));", "F1", "KZ1", "构件的形状表示为空或类型不符"},
        {"an item of another kind", "#115=IFCSHAPEREPRESENTATION(#10,'Body','SweptSolid',(#116));",
         "#115=IFCSHAPEREPRESENTATION(#10,'Body','SweptSolid',(#116,#1));", "F2", "WKL1 屋面框架梁",
         "形状表示含有空的或类型不符的几何项"},
        {"an outline whose first point is of another kind", "#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#14,500.,600.);",
         "#107=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#108);\n#108=IFCPOLYLINE((#1,#72,#73,#1));", "F1", "KZ1",
         "折线含有空的或类型不符的点"},
        {"an outline with a segment of another kind", "#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#14,500.,600.);",
         "#107=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#108);\n#108=IFCCOMPOSITECURVE((#109,#1),.F.);\n"
         "#109=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#61);",
         "F1", "KZ1", "组合曲线含有空的或类型不符的段"},
        {"an outline that is its own segment", "#107=IFCRECTANGLEPROFILEDEF(.AREA.,$,#14,500.,600.);",
         "#107=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#108);\n#108=IFCCOMPOSITECURVE((#109),.F.);\n"
         "#109=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#108);",
         "F1", "KZ1", "曲线引用了自身"},
    };
    for (const auto& c : cases) {
        const json root = Convert(Replaced(good, c.From, c.To));
        const auto& storeys = root.at("FloorList");
        const auto storey =
            std::find_if(storeys.begin(), storeys.end(), [&](const json& S) { return S.at("Name") == c.Storey; });
        ASSERT_NE(storey, storeys.end()) << c.Case;
        const json& product = Product(*storey, c.Element);
        EXPECT_EQ(product.value("ShapeNote", ""), c.Note) << c.Case;
        EXPECT_TRUE(product.at("FaceList").empty()) << c.Case;
        EXPECT_FALSE(Product(storeys[0], "B120").contains("ShapeNote")) << c.Case;
        EXPECT_FALSE(Product(storeys[0], "B120").at("FaceList").empty()) << c.Case;
    }
}

// Exporters that leave out the storeys put the elements in the building
// itself: the building becomes the one storey, at its own level.
TEST_F(TIfc2Json, ElementsContainedInTheBuildingItselfMakeItsOneStorey)
{
    const json root = Convert(StepFile(R"STEP(#1=IFCPROJECT('0ProjectGuid0000000001',$,'NoStoreys',$,$,$,$,(#10),#5);
#5=IFCUNITASSIGNMENT((#6));
#6=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#10=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#11,$);
#11=IFCAXIS2PLACEMENT3D(#12,$,$);
#12=IFCCARTESIANPOINT((0.,0.,0.));
#13=IFCDIRECTION((0.,0.,1.));
#14=IFCAXIS2PLACEMENT2D(#15,$);
#15=IFCCARTESIANPOINT((2500.,135.));
#22=IFCBUILDING('0BuildingGuid000000001',$,'Building',$,$,#23,$,$,.ELEMENT.,$,$,$);
#23=IFCLOCALPLACEMENT($,#11);
#24=IFCRELAGGREGATES('0RelGuid00000000000001',$,$,$,#1,(#22));
#120=IFCWALL('0WallGuid0000000000001',$,'Q270',$,$,#121,#124,$,.STANDARD.);
#121=IFCLOCALPLACEMENT(#23,#11);
#124=IFCPRODUCTDEFINITIONSHAPE($,$,(#125));
#125=IFCSHAPEREPRESENTATION(#10,'Body','SweptSolid',(#126));
#126=IFCEXTRUDEDAREASOLID(#127,#11,#13,2000.);
#127=IFCRECTANGLEPROFILEDEF(.AREA.,$,#14,5000.,270.);
#200=IFCRELCONTAINEDINSPATIALSTRUCTURE('0ContGuid0000000000001',$,$,$,(#120),#22);
)STEP"));
    const auto& storeys = root.at("FloorList");
    ASSERT_EQ(storeys.size(), 1u);
    EXPECT_EQ(storeys[0].at("Name"), "Building");
    EXPECT_EQ(storeys[0].at("GlobalID"), "0BuildingGuid000000001");
    EXPECT_EQ(storeys[0].at("Elevation"), 0.0);
    const json& wall = Product(storeys[0], "Q270");
    EXPECT_EQ(wall.at("ClassName"), "IfcWall");
    ASSERT_FALSE(wall.at("FaceList").empty());
    // The top face, 5 m by 0.27 m at 2 m; the body's height, which the
    // workbench takes when no property names it.
    EXPECT_EQ(Corners(wall.at("FaceList")[0]),
              (std::vector<std::vector<double>>{{0, 0, 2000}, {0, 270, 2000}, {5000, 0, 2000}, {5000, 270, 2000}}));
    EXPECT_EQ(wall.at("OverallHeight"), 2000.0);
    EXPECT_FALSE(root.contains("Others"));
}

// The plan extents (m) and upward area (m²) of a product's faces.
struct TPlan {
    double MinX = 1e300, MaxX = -1e300, MinY = 1e300, MaxY = -1e300, Area = 0;
};
TPlan PlanOf(const json& Product)
{
    TPlan plan;
    for (const auto& face : Product.at("FaceList")) {
        double twice = 0;
        for (std::size_t i = 0; i < face.size(); ++i) {
            const json& p = face[i];
            const json& q = face[(i + 1) % face.size()];
            twice += p.at("x").get<double>() * q.at("y").get<double>() - q.at("x").get<double>() * p.at("y").get<double>();
            plan.MinX = std::min(plan.MinX, p.at("x").get<double>());
            plan.MaxX = std::max(plan.MaxX, p.at("x").get<double>());
            plan.MinY = std::min(plan.MinY, p.at("y").get<double>());
            plan.MaxY = std::max(plan.MaxY, p.at("y").get<double>());
        }
        plan.Area += std::abs(twice) / 2;
    }
    return plan;
}

std::string DataFile(const std::string& Name)
{
    return TTempFolder::Read(fs::path(KVLD_TEST_DATA) / "ifc" / Name);
}

// A 200 mm slab outlined by an indexed curve of two lines and two half
// circles (radius 2 m), as exporters write it with its point list's tags,
// with a round opening through it and a recess 50 deep.
TEST_F(TIfc2Json, AnIndexedOutlineWithArcsGivesTheSlabItsFacesAndEachOpeningItsDepth)
{
    const json root = Convert(DataFile("slab_arcs_hole_recess.ifc"));
    const auto& f1 = root.at("FloorList")[0];
    const json& slab = Product(f1, "Floor:200");
    ASSERT_FALSE(slab.at("FaceList").empty());
    EXPECT_FALSE(slab.contains("ShapeNote"));
    const TPlan plan = PlanOf(slab);
    EXPECT_NEAR(plan.MinX, -2, 1e-3) << "the left arc";
    EXPECT_NEAR(plan.MaxX, 8, 1e-3) << "the right arc";
    EXPECT_NEAR(plan.MinY, 0, 1e-6);
    EXPECT_NEAR(plan.MaxY, 4, 1e-6);
    const double pi = 3.14159265358979;
    EXPECT_NEAR(plan.Area, 6 * 4 + pi * 2 * 2 - pi * 0.3 * 0.3, 0.2) << "the recess's floor faces up too";
    EXPECT_EQ(slab.at("OverallHeight"), 200.0);
    EXPECT_EQ(Product(f1, "Round").at("OverallHeight"), 200.0);
    EXPECT_EQ(Product(f1, "Recess").at("OverallHeight"), 50.0);
    EXPECT_EQ(Product(f1, "Recess").at("SillHeight"), 150.0);
}

// A slab too thin for the geometry library to cut its openings from: the
// library gives up on the cut (and loses a little of its own memory, which the
// sanitizer run's leak list names), the slab keeps its uncut top face and its
// openings are listed as ever.
TEST_F(TIfc2Json, ASlabWhoseOpeningsCannotBeCutKeepsItsFaceAndItsOpenings)
{
    const json root = Convert(Replaced(DataFile("slab_arcs_hole_recess.ifc"), "#44=IFCEXTRUDEDAREASOLID(#45,#11,#13,200.);",
                                       "#44=IFCEXTRUDEDAREASOLID(#45,#11,#13,1.E-7);"));
    const auto& f1 = root.at("FloorList")[0];
    const json& slab = Product(f1, "Floor:200");
    EXPECT_FALSE(slab.contains("ShapeNote"));
    const double pi = 3.14159265358979;
    EXPECT_NEAR(PlanOf(slab).Area, 6 * 4 + pi * 2 * 2, 0.2);
    EXPECT_EQ(Product(f1, "Round").at("OverallHeight"), 200.0);
    EXPECT_EQ(Product(f1, "Recess").at("OverallHeight"), 50.0);
}

// An I-section steel beam 10 m long in a model in metres, its exporter naming
// no sizes: its top face, the depth of its body and its I section in mm; an
// asymmetric profile gives its wider flange.
TEST_F(TIfc2Json, ASteelBeamInMetresGivesItsTopFaceDepthAndISection)
{
    const std::string file = DataFile("steel_i_beam_metres.ifc");
    const json root = Convert(file);
    const json& beam = Product(root.at("FloorList")[0], "HN400x200");
    EXPECT_TRUE(beam.at("PropertySet").empty());
    const TPlan plan = PlanOf(beam);
    EXPECT_NEAR(plan.MaxX - plan.MinX, 10, 1e-6);
    EXPECT_NEAR(plan.MaxY - plan.MinY, 0.2, 1e-6);
    EXPECT_EQ(beam.at("OverallHeight"), 400.0);
    const auto near = [](const json& Section, const json& Expected) {
        for (const auto& [key, value] : Expected.items())
            EXPECT_NEAR(Section.at(key).get<double>(), value.get<double>(), 1e-9) << key;
    };
    near(beam.at("ISection"), {{"Width", 200}, {"Depth", 400}, {"WebThickness", 8}, {"TopFlangeThickness", 13},
                               {"BottomFlangeThickness", 13}});

    const json asymmetric = Convert(Replaced(
        file, "IFCISHAPEPROFILEDEF(.AREA.,'HN400x200',#48,0.2,0.4,0.008,0.013,0.016,$,$)",
        "IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,'HN400x200',#48,0.2,0.4,0.008,0.013,$,0.25,0.016,$,$,$,$,$)"));
    near(Product(asymmetric.at("FloorList")[0], "HN400x200").at("ISection"),
         {{"Width", 250}, {"Depth", 400}, {"WebThickness", 8}, {"TopFlangeThickness", 16},
          {"BottomFlangeThickness", 13}});

    // Flanges without thickness, which the geometry library fails to
    // triangulate: the beam still converts, its section as the file gives it
    // (the workbench takes no I section of it).
    const json flat = Convert(Replaced(file, "0.2,0.4,0.008,0.013,0.016", "0.2,0.4,0.008,0.,0.016"));
    near(Product(flat.at("FloorList")[0], "HN400x200").at("ISection"),
         {{"Width", 200}, {"Depth", 400}, {"TopFlangeThickness", 0}, {"BottomFlangeThickness", 0}});
}

TEST_F(TIfc2Json, AFileThatCannotBeConvertedLeavesNoJson)
{
    const std::string good = SmallIfcModel();
    const struct {
        const char* Case;
        std::string Content;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"no end marker", good.substr(0, good.find("ENDSEC;\nEND-ISO"))},
        {"not STEP", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"empty", ""},
        {"no project", StepFile("#1=IFCCARTESIANPOINT((0.,0.,0.));\n")},
        {"hostile", StepFile("#1=IFCPROJECT(#1,#1,#1,(#1,#1),$,$,$,(#1),#1);\n#2=IFCWALL((((((((('\\X2\\D8\\X0\\;\n"
                             "#3=IFCRELAGGREGATES('x',$,$,$,#3,(#3,#9999999999));\n")},
    };
    for (const auto& c : cases) {
        const TTempFolder folder;
        const fs::path ifc = folder.Write("in.ifc", c.Content);
        const fs::path out = folder.Path() / "in.json";
        EXPECT_NE(RunIfc2Json(ifc, out), 0) << c.Case;
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1) << c.Case;
    }
    const TTempFolder folder;
    EXPECT_NE(RunIfc2Json(folder.Path() / "missing.ifc", folder.Path() / "missing.json"), 0);
    EXPECT_FALSE(fs::exists(folder.Path() / "missing.json"));
}

} // namespace
} // namespace kvld::test
