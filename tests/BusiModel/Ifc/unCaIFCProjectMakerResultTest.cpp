// What an import of a small model of two storeys makes, summed up whole: the
// sheets and their page files, the definitions, every placed instance with its
// plan shape's vertices, the parameters, rule results and bars of its floor
// components, and the items recorded by hand. A faster road through the maker
// must make the very same project.
#include "BusiModel/Ifc/IfcImportScene.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Commands/PlanView/kvldImageMediatorShapes.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Steel/unCaBaseCompSteel.h"
#include "BusiModel/Steel/unCaCompSingleSteelList.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldNumText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using kvld::test::Rectangle;
using kvld::test::Square;

// A digest of texts in order (FNV-1a, each text closed by a separator).
struct TDigest {
    std::uint64_t FHash = 14695981039346656037ull;
    int FTexts = 0;
    void Add(std::string_view Text)
    {
        for (const char c : Text)
            FHash = (FHash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        FHash = (FHash ^ 0x1F) * 1099511628211ull;
        ++FTexts;
    }
    void Add(double Value) { Add(kvld::FloatToStr(Value)); }
};

void AddParams(TDigest& Digest, TCaCompParamList* Params)
{
    for (int i = 0; Params && i < Params->GetCount(); ++i) {
        TCaCompParam& param = *Params->Items(i);
        Digest.Add(param.GetCode());
        Digest.Add(param.GetParamExpr());
        Digest.Add(param.GetParamResult());
    }
}

void AddComponent(TDigest& Digest, TCaComponent& Component)
{
    Digest.Add(Component.GetName());
    AddParams(Digest, Component.GetParamList());
    for (const bool quota : {false, true})
        for (const auto& result : Component.GetRuleResults(quota)) {
            Digest.Add(result.FTargetName);
            Digest.Add(result.FDescription);
            Digest.Add(result.FDeductionText);
        }
    auto* steel = Component.GetCaSteel() ? dynamic_cast<TCaSteel*>(Component.GetCaSteel()->GetSteelItem()) : nullptr;
    TCaCompSingleSteelList* bars = steel ? steel->GetCompSteelList() : nullptr;
    for (int i = 0; bars && i < bars->GetCount(); ++i) {
        const TCaBaseCompSteel& bar = *bars->Items(i);
        for (const std::string& text : {bar.GetSteelSerialNo(), bar.GetSteelDiameter(), bar.GetSteelLevel(),
                                        bar.GetSteelFormula(), bar.GetMathExprWithoutNote(),
                                        kvld::FloatToStr(bar.GetSteelLength()), kvld::FloatToStr(bar.GetSteelWeight())})
            Digest.Add(text);
    }
}

class IfcImportResult : public kvld::test::IfcImportScene {
protected:
    // Two storeys of the products given, each at its own elevation.
    void ImportStoreys(std::string_view First, std::string_view Second)
    {
        const std::string grid =
            R"({"MaxX":12000,"MinX":0,"MaxY":4500,"MinY":0,"UAxes":[{"AxisTag":"A","Polyline":[{"x":0,"y":0},{"x":12000,"y":0}]},)"
            R"({"AxisTag":"B","Polyline":[{"x":0,"y":4500},{"x":12000,"y":4500}]}],"VAxes":[{"AxisTag":"1","Polyline":)"
            R"([{"x":0,"y":0},{"x":0,"y":4500}]},{"AxisTag":"2","Polyline":[{"x":6000,"y":0},{"x":6000,"y":4500}]}]})";
        const std::string json = R"({"FloorList":[{"Name":"首层","GlobalID":"g1","Elevation":0,"ProductList":[)" +
                                 std::string(First) +
                                 R"(]},{"Name":"二层","GlobalID":"g2","Elevation":3000,"ProductList":[)" +
                                 std::string(Second) + R"(]}],"GridList":[)" + grid + "]}";
        TCaIFCProjectMaker maker;
        maker.Import(FFolder.Write("model.json", json), &FProject);
    }

    TDigest Digest()
    {
        TDigest digest;
        std::filesystem::path folder;
        TCaBluePrintMediator::GetBluePrintFolder(FProject, folder);
        TCaBluePrintList& sheets = *FProject.GetBluePrintList();
        for (int i = 0; i < sheets.GetCount(); ++i) {
            TCaBluePrint& sheet = *sheets.EntryAt(i);
            digest.Add(sheet.GetName());
            digest.Add(sheet.GetImageFileName());
            digest.Add(sheet.GetHorzScale());
            std::ifstream page(folder / sheet.GetImageFileName(), std::ios::binary);
            digest.Add(std::string(std::istreambuf_iterator<char>(page), {}));
            for (TCaDigitizerShape* shape : kvld::PlacedShapesOf(sheet)) {
                digest.Add(shape->ClassName());
                if (TCaBluePrintComponent* instance = kvld::ComponentOf(shape))
                    digest.Add(instance->GetName());
                for (int k = 0; k < shape->GetPointList()->GetCount(); ++k) {
                    TCaPoint* point = shape->GetPointList()->GetPoint(k);
                    digest.Add(point->ClassName());
                    digest.Add(point->GetX());
                    digest.Add(point->GetY());
                }
            }
        }
        TCaComponentSetList& definitions = *FProject.GetComponentSetList();
        for (int i = 0; i < definitions.GetCount(); ++i) {
            TCaComponentSet& definition = *definitions.GetComponentSet(i);
            digest.Add(definition.GetName());
            digest.Add(definition.GetCompSubClass());
        }
        for (TCaBluePrintComponent* instance : Instances()) {
            digest.Add(instance->GetName());
            for (TCaComponent* component : instance->GetFloorComponents())
                AddComponent(digest, *component);
        }
        TCaManualInputCompList& manual = *FProject.GetManualInputCompList();
        for (int i = 0; i < manual.GetCount(); ++i)
            if (auto* item = dynamic_cast<TCaComponent*>(manual.GetItem(i)))
                AddComponent(digest, *item);
        return digest;
    }
};

} // namespace

TEST_F(IfcImportResult, TwoStoreysOfEveryKindMakeTheProjectTheyAlwaysMade)
{
    const std::string size = R"({"Name":"b","Value":"400"},{"Name":"h","Value":"400"})";
    const std::string wall = R"({"Name":"厚度","Value":"200"})";
    const std::string beam = R"({"Name":"梁宽","Value":"300"},{"Name":"梁高","Value":"600"})";
    std::string window =
        kvld::test::Product("IfcWindow", "C1215", Rectangle(1, 4.45, 1.2, 0.1), R"({"Name":"底高度","Value":"900"})");
    window.insert(window.size() - 1, R"(,"OverallHeight":1500,"OverallWidth":1200)");
    std::string storey;
    for (const double x : {0.0, 6.0, 12.0})
        for (const double y : {0.0, 4.5})
            storey += kvld::test::Product("IfcColumn", "KZ1", Square(x - 0.2, y - 0.2, 0.4), size) + ",";
    storey += kvld::test::Product("IfcWallStandardCase", "外墙200", Rectangle(0.2, 4.4, 5.6, 0.2), wall) + "," +
              kvld::test::Product("IfcBeam", "KL1", Rectangle(0.2, -0.15, 5.6, 0.3), beam) + "," +
              kvld::test::Product("IfcSlab", "B120", Rectangle(0, 0, 6, 4.5), R"({"Name":"板厚","Value":"120"})") +
              "," + window + "," +
              kvld::test::Product("IfcFurnishingElement", "Desk:1", {}, R"({"Name":"体积","Value":"0.5"})");
    const std::string big = R"({"Name":"b","Value":"500"},{"Name":"h","Value":"500"})";
    ImportStoreys(storey, storey + "," + kvld::test::Product("IfcColumn", "KZ2", Square(5.75, 1.75, 0.5), big));

    ASSERT_EQ(Instances().size(), 21u);
    const TDigest digest = Digest();
    // (Taken again when the library's 现浇板 gained 模板支撑高度 and
    // 超高模板起算高度: three texts each on the two slabs; without them the
    // digest is the one taken before, 1799 texts, 10549128517154799390.)
    EXPECT_EQ(digest.FTexts, 1811);
    EXPECT_EQ(digest.FHash, 7690085304128717460ull);
}
