// Cost of making a project from the exchange file of an IFC model: storeys
// each with 300 products (200 columns of 400 x 400 with their sizes "b" and "h"
// at the crossings of a 20 x 10 grid, 80 walls along its lines, 20 products of
// a class no building handles), one grid; the maker reads the file, makes the
// storeys, one blank sheet per storey, the axis net, places every column and
// wall (equal columns share a definition, compared through the shipped section
// shapes the program's folder holds) and records the rest as manual-input
// items, then calculates the project once. Sizes: 3, 10 and 30 storeys (900,
// 3,000 and 9,000 products): 840 instances and 6 definitions, 2,800 and 20,
// 8,400 and 60. Measured with the ci preset on a busy machine (load about
// 22), the parameter synchronisation's and the owner walks' casts remembered
// per class (kvld::FastCast), against the same tree with plain dynamic
// casts in the same run: 3 storeys 0.77 s (1.16), 10 storeys 2.9 s (4.2),
// 30 storeys 11.8 s (15.0).
// With the blank page of a storey encoded once for all storeys of its size,
// a component appended to the project's list answered at its place instead
// of searched from the head, and the storeys asked for in order left unsorted
// when already sorted, same machine under a load of about 15 (the old tree
// measured beside it): 3 storeys 0.59 s (0.90), 10 storeys 1.83 s (3.04),
// 30 storeys 7.5 s (11.2). Left (perf at 30): the recalculation at the end
// (a third), the three change notices of each placed shape (a quarter; the
// foundation links each asks the first two storeys and every shape of the
// first storey's sheet for), the section copied for each instance (a tenth)
// and the kernel's zeroing of fresh memory (an eighth).
// A pillar of a storey above the second (all of the second's type) no longer
// asks every shape of the first storey's sheet for its kind to link none of
// them, the whole recalculation rebuilds the links of footings and pillars
// once instead of once per sheet, and storeys standing in order are no
// longer sorted again: measured beside the tree before, one after the other
// on the same machine (ms, new against old, two pairs at a load of 13 to 14):
// 3 storeys 716 and 792 (648 and 619), 10 storeys 2,093 and 1,961 (2,784 and
// 2,173), 30 storeys 6,642 and 6,407 (8,516 and 7,133); under a load of 25,
// 30 storeys 6,095 (8,065). From 3 to 30 storeys the time now grows as
// n^0.95 to n^0.97 (n^1.06 to n^1.12 before); at 3 storeys, where the
// foundation sheet holds few shapes, the two are the same within the noise.
// Not 5 s yet. Left (perf at 30): the recalculation at the end (three tenths,
// its quantity pass and ID-path look-ups), the change notices of each placed
// shape (a sixth: each recalculates the component's parameters and rebuilds
// its polygons; the three of a shape being built are not merged, since the
// neighbours each one marks are not shown to be those of the last), the
// section copied for each instance (a tenth: the copy first builds the
// class's own steel rows and drawings and then replaces them) and the
// kernel's zeroing of fresh memory.
// An instance's section copied without first laying out the class's own
// steel rows (rectangular pillars, concrete walls, rectangular beams), the
// sheets of a floor and the first two storeys read once while the products
// are placed, and a text within its byte limit left whole without opening a
// converter: measured beside the tree before in one session, one process
// after the other, six pairs at a load of 11 to 12 (ms, new against old),
// three with the old tree first: 3 storeys 487, 501, 512 (553, 547, 540);
// 10 storeys 1,459, 1,347, 1,386 (2,003, 1,533, 1,596); 30 storeys 5,874,
// 6,001, 6,027 (5,966, 6,198, 6,196); three with the new tree first: 3
// storeys 694, 560, 539 (518, 551, 522); 10 storeys 1,964, 1,370, 1,684
// (1,391, 1,563, 1,451); 30 storeys 6,020, 5,900, 6,441 (6,035, 6,485,
// 6,481). The first process of a pair is the slower one at 3 and 10
// storeys, so there the two are the same within the noise; at 30 storeys the
// new tree takes about 3 % less (medians 6,010 and 6,197). Still not 5 s.
// Of the placing, the kernel's zeroing of fresh memory for the objects kept
// (about 1 GB of pool blocks at 30 storeys) is now the largest share, and the
// copies are mostly that. The parameters are still recalculated in each of a
// shape's three change notices: the neighbours the first two reach are
// chosen by the elevations that recalculation works out, so leaving it to the
// last notice is not shown to change nothing (and leaving it out of the first
// two gave no time beyond the noise in a trial).
// The dependency order of a parameter list answered from the order worked
// out before for a list of the same codes and expressions (the sections'
// lists were ordered anew in each calculation, the components' once per
// list), and the other section classes whose construction only lays steel
// rows copied without them: measured beside the tree before in one session,
// one process after the other, twenty pairs at a load of 6.5 to 17 (medians
// in ms, new against old): 3 storeys 592 (611), 10 storeys 1,778 (1,779),
// 30 storeys 6,539 (6,540); single runs of 30 storeys spread from 5.4 to
// 7.8 s either way, so the two are the same within the noise. In the
// profile at 30 storeys the orders fell from 5.3 % of the samples to 4.2 %.
// Still not 5 s. Left (perf at 30): the kernel's zeroing of the fresh pages
// of kept objects, about a quarter of the samples and a third of the
// placing; the closing recalculation, a third, of which the steel drawings
// of the instances' sections are a tenth; and the change notices of each
// placed shape. After the import an instance keeps about 100 KB of model
// objects; half of it is about 56 parameter objects of 740 to 1,000 bytes
// (the component's 19 parameters and 8 drawn measures copied from its
// template, the section's 12 inputs, results and outline points and its 10
// steel rows, the drawn section's 7); the component's and the section's are
// written with the instance in the saved project, so they are no copies the
// instance could go without.
//
// The steel drawing of each instance's section is generated once in the
// closing recalculation (counted at 10 storeys: 2,800 generations for 2,800
// instances, none repeated; the 2,000 columns lay four placeholder bars each,
// the walls none), so there is no repeat to leave out. Its seven refreshes
// each asked the component for the cover twice (a search for the current
// floor's floor component) and parsed both notations again; a generation now
// asks each once. perf at 30 storeys, same bench binary, old and new
// libraries, load about 24: the refreshes 2.8 % -> 0.9 % of the run, the
// cover's questions 1.4 % -> below 0.3 %, the whole generation 7.2 % -> 6.9 %
// (it is mostly the placeholder bars' shapes being made); wall time in three
// alternating pairs, 10 storeys 2,018, 2,114, 1,807 ms (1,766, 1,701, 2,185),
// 30 storeys 5,811, 6,240, 6,328 (6,012, 5,454, 6,835): the same within the
// noise of that load. Still not 5 s.
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/kvldComponentStores.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kColumns = 20;
constexpr int kRows = 10;
constexpr double kBay = 6000;

std::string Point(double X, double Y, double Z)
{
    return "{\"x\":" + std::to_string(X / 1000) + ",\"y\":" + std::to_string(Y / 1000) + ",\"z\":" +
           std::to_string(Z / 1000) + "}";
}

// A rectangle in millimetres as two triangles, metres in the file.
std::string Faces(double X, double Y, double W, double D, double Z)
{
    return "[[" + Point(X, Y, Z) + "," + Point(X + W, Y, Z) + "," + Point(X + W, Y + D, Z) + "],[" +
           Point(X, Y, Z) + "," + Point(X + W, Y + D, Z) + "," + Point(X, Y + D, Z) + "]]";
}

std::string Product(const char* ClassName, const std::string& Name, const std::string& Faces,
                    const std::string& Properties)
{
    return std::string("{\"ClassName\":\"") + ClassName + "\",\"Name\":\"" + Name + "\",\"FaceList\":" + Faces +
           ",\"PropertySet\":[" + Properties + "]}";
}

std::string Axis(const std::string& Tag, double X1, double Y1, double X2, double Y2)
{
    return "{\"AxisTag\":\"" + Tag + "\",\"Polyline\":[{\"x\":" + std::to_string(X1) + ",\"y\":" +
           std::to_string(Y1) + "},{\"x\":" + std::to_string(X2) + ",\"y\":" + std::to_string(Y2) + "}]}";
}

std::string ExchangeFile(int Storeys)
{
    std::string floors;
    for (int s = 0; s < Storeys; ++s) {
        const double z = s * 3000.0;
        std::string products;
        const auto add = [&](const std::string& Text) { products += (products.empty() ? "" : ",") + Text; };
        for (int i = 0; i < kColumns; ++i)
            for (int j = 0; j < kRows; ++j)
                // Sized as a file states them: equal columns share one definition.
                add(Product("IfcColumn", "KZ1", Faces(i * kBay - 200, j * kBay - 200, 400, 400, z + 3000),
                            "{\"Name\":\"b\",\"Value\":\"400\"},{\"Name\":\"h\",\"Value\":\"400\"}"));
        for (int k = 0; k < 80; ++k) {
            const int row = k % kRows;
            const int bay = k / kRows;
            add(Product("IfcWallStandardCase", "外墙200", Faces(bay * kBay + 200, row * kBay - 100, kBay - 400, 200, z),
                        "{\"Name\":\"厚度\",\"Value\":\"200\"}"));
        }
        for (int k = 0; k < 20; ++k)
            add(Product("IfcFurnishingElement", "Desk:" + std::to_string(k), "[]", "{\"Name\":\"体积\",\"Value\":\"0.5\"}"));
        floors += (floors.empty() ? "" : ",") + std::string("{\"Name\":\"S") + std::to_string(s) +
                  "\",\"GlobalID\":\"G" + std::to_string(s) + "\",\"Elevation\":" + std::to_string(z) +
                  ",\"ProductList\":[" + products + "]}";
    }
    std::string u;
    std::string v;
    for (int j = 0; j < kRows; ++j)
        u += (u.empty() ? "" : ",") + Axis(std::string(1, static_cast<char>('A' + j)), -1000, j * kBay,
                                           kColumns * kBay, j * kBay);
    for (int i = 0; i < kColumns; ++i)
        v += (v.empty() ? "" : ",") + Axis(std::to_string(i + 1), i * kBay, -1000, i * kBay, kRows * kBay);
    const std::string grid = "{\"Name\":\"轴网\",\"MaxX\":" + std::to_string(kColumns * kBay) +
                             ",\"MinX\":-1000,\"MaxY\":" + std::to_string(kRows * kBay) + ",\"MinY\":-1000,\"UAxes\":[" +
                             u + "],\"VAxes\":[" + v + "]}";
    return "{\"FloorList\":[" + floors + "],\"GridList\":[" + grid + "]}";
}

void MakeProject(benchmark::State& State)
{
    kvld::SystemComponentStore().LoadFromFile(std::filesystem::path(KVLD_RESOURCES) / "系统数据" / "构件库" /
                                              "系统构件库" / "文件" / "构件库08.xml");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kvld-ifc-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "model.json";
    std::ofstream(file, std::ios::binary) << ExchangeFile(static_cast<int>(State.range(0)));
    int instances = 0;
    int definitions = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TCaProject& project = *kvld::AppContext()->NewDocument().GetProject();
        project.SetProjectFolder(folder / "工程");
        project.SetOperState(5);
        State.ResumeTiming();
        {
            kvld::TUndoSuspendScope suspended;
            TCaIFCProjectMaker maker;
            maker.Import(file, &project);
        }
        State.PauseTiming();
        instances = project.GetBluePrintComponentList()->GetCount();
        definitions = project.GetComponentSetList()->GetCount();
        kvld::AppContext()->CloseDocument();
        State.ResumeTiming();
    }
    State.counters["instances"] = instances;
    State.counters["definitions"] = definitions;
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(MakeProject)->Arg(3)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
