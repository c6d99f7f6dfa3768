// ifc2json over generated IFC models: Storeys x Products columns, each with its
// own placement, extruded rectangle body and one property, plus one grid. The
// cost grows with the number of products (reading, geometry, faces).
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string GeneratedIfc(int Storeys, int Products)
{
    std::ostringstream out;
    out << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('g.ifc','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n"
           "#1=IFCPROJECT('P',$,'G',$,$,$,$,(#10),#5);\n#5=IFCUNITASSIGNMENT((#6));\n"
           "#6=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n#10=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#11,$);\n"
           "#11=IFCAXIS2PLACEMENT3D(#12,$,$);\n#12=IFCCARTESIANPOINT((0.,0.,0.));\n#13=IFCDIRECTION((0.,0.,1.));\n"
           "#14=IFCAXIS2PLACEMENT2D(#15,$);\n#15=IFCCARTESIANPOINT((0.,0.));\n"
           "#20=IFCBUILDING('B',$,'B',$,$,#21,$,$,.ELEMENT.,$,$,$);\n#21=IFCLOCALPLACEMENT($,#11);\n"
           "#22=IFCRELAGGREGATES('R',$,$,$,#1,(#20));\n"
           "#30=IFCGRID('G',$,'Main',$,$,#21,$,(#31),(#32),$,.RECTANGULAR.);\n#31=IFCGRIDAXIS('A',#33,.T.);\n"
           "#32=IFCGRIDAXIS('1',#34,.T.);\n#33=IFCPOLYLINE((#35,#36));\n#34=IFCPOLYLINE((#37,#38));\n"
           "#35=IFCCARTESIANPOINT((0.,0.));\n#36=IFCCARTESIANPOINT((100000.,0.));\n"
           "#37=IFCCARTESIANPOINT((0.,0.));\n#38=IFCCARTESIANPOINT((0.,100000.));\n"
           "#40=IFCPROPERTYSET('S',$,'Pset',$,(#41));\n"
           "#41=IFCPROPERTYSINGLEVALUE('\\X2\\6DF751DD571F5F3A5EA67B497EA7\\X0\\',$,IFCLABEL('C30'),$);\n";
    int id = 100;
    std::string storeyList;
    std::string defined;
    for (int s = 0; s < Storeys; ++s) {
        const int storey = id;
        out << "#" << storey << "=IFCBUILDINGSTOREY('S" << s << "',$,'F" << s + 1 << "',$,$,#" << storey + 1
            << ",$,$,.ELEMENT.," << s * 3000 << ".);\n#" << storey + 1 << "=IFCLOCALPLACEMENT(#21,#" << storey + 2
            << ");\n#" << storey + 2 << "=IFCAXIS2PLACEMENT3D(#" << storey + 3 << ",$,$);\n#" << storey + 3
            << "=IFCCARTESIANPOINT((0.,0.," << s * 3000 << ".));\n";
        storeyList += (storeyList.empty() ? "#" : ",#") + std::to_string(storey);
        id += 4;
        std::string contained;
        for (int p = 0; p < Products; ++p) {
            const int x = (p % 20) * 5000;
            const int y = (p / 20) * 5000;
            out << "#" << id << "=IFCCOLUMN('C" << s << "_" << p << "',$,'KZ" << p % 7 << "',$,$,#" << id + 1 << ",#"
                << id + 4 << ",$,.COLUMN.);\n#" << id + 1 << "=IFCLOCALPLACEMENT(#" << storey + 1 << ",#" << id + 2
                << ");\n#" << id + 2 << "=IFCAXIS2PLACEMENT3D(#" << id + 3 << ",$,$);\n#" << id + 3
                << "=IFCCARTESIANPOINT((" << x << ".," << y << ".,0.));\n#" << id + 4
                << "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" << id + 5 << "));\n#" << id + 5
                << "=IFCSHAPEREPRESENTATION(#10,'Body','SweptSolid',(#" << id + 6 << "));\n#" << id + 6
                << "=IFCEXTRUDEDAREASOLID(#" << id + 7 << ",#11,#13,3000.);\n#" << id + 7
                << "=IFCRECTANGLEPROFILEDEF(.AREA.,$,#14,500.,600.);\n";
            contained += (contained.empty() ? "#" : ",#") + std::to_string(id);
            defined += (defined.empty() ? "#" : ",#") + std::to_string(id);
            id += 8;
        }
        out << "#" << id << "=IFCRELCONTAINEDINSPATIALSTRUCTURE('K" << s << "',$,$,$,(" << contained << "),#" << storey
            << ");\n";
        ++id;
    }
    out << "#" << id << "=IFCRELAGGREGATES('A',$,$,$,#20,(" << storeyList << "));\n#" << id + 1
        << "=IFCRELDEFINESBYPROPERTIES('D',$,$,$,(" << defined << "),#40);\nENDSEC;\nEND-ISO-10303-21;\n";
    return out.str();
}

void BM_Ifc2Json(benchmark::State& State)
{
    const int storeys = static_cast<int>(State.range(0));
    const int products = static_cast<int>(State.range(1));
    const fs::path folder = fs::temp_directory_path() / ("kvld-ifcbench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path ifc = folder / "g.ifc";
    std::ofstream(ifc, std::ios::binary) << GeneratedIfc(storeys, products);
    const fs::path json = folder / "g.json";
    const std::string command = "'" KVLD_IFC2JSON "' '" + ifc.string() + "' '" + json.string() + "'";
    for (auto _ : State) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            State.SkipWithError("ifc2json failed");
            break;
        }
    }
    State.counters["json_MB"] = static_cast<double>(fs::file_size(json)) / 1e6;
    State.SetItemsProcessed(State.iterations() * storeys * products);
    fs::remove_all(folder);
}
BENCHMARK(BM_Ifc2Json)->Args({1, 300})->Args({10, 300})->Args({30, 300})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
