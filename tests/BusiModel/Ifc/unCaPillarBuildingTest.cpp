// Columns of an imported model become pillars of the storey's sheet.
#include "BusiModel/Ifc/unCaPillarBuilding.h"

#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Components/unCaManualInputCompList.h"
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using TCorners = std::vector<std::pair<double, double>>;

// A column of the storey: its outline's corners (metres) as a fan of triangles.
std::string Column(std::string_view Name, const TCorners& Corners, std::string_view Properties)
{
    const auto point = [](std::pair<double, double> P) {
        return R"({"x":)" + std::to_string(P.first) + R"(,"y":)" + std::to_string(P.second) + R"(,"z":0})";
    };
    std::string faces;
    for (std::size_t k = 1; k + 1 < Corners.size(); ++k)
        faces += (faces.empty() ? "[" : ",[") + point(Corners[0]) + "," + point(Corners[k]) + "," +
                 point(Corners[k + 1]) + "]";
    return std::string(R"({"ClassName":"IfcColumn","Name":")") + std::string(Name) + R"(","FaceList":[)" + faces +
           R"(],"PropertySet":[)" + std::string(Properties) + "]}";
}

TCorners Square(double X, double Y, double Side)
{
    return {{X, Y}, {X + Side, Y}, {X + Side, Y + Side}, {X, Y + Side}};
}

TCorners Circle(double X, double Y, double Radius, int Count)
{
    TCorners corners;
    for (int k = 0; k < Count; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / Count;
        corners.emplace_back(X + Radius * std::cos(a), Y + Radius * std::sin(a));
    }
    return corners;
}

class PillarImport : public ::testing::Test {
protected:
    PillarImport() : FProject(*kvld::AppContext()->NewDocument().GetProject())
    {
        kvld::test::LoadShippedSystemLibrary();
        FProject.SetProjectFolder(FFolder.Path() / "工程");
        FProject.SetOperState(5);
        dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages.clear();
    }
    ~PillarImport() override { kvld::AppContext()->CloseDocument(); }

    void Import(std::string_view Products)
    {
        const std::string grid =
            R"({"MaxX":12000,"MinX":0,"MaxY":4500,"MinY":0,"UAxes":[{"AxisTag":"A","Polyline":[{"x":0,"y":0},{"x":12000,"y":0}]},)"
            R"({"AxisTag":"B","Polyline":[{"x":0,"y":4500},{"x":12000,"y":4500}]}],"VAxes":[{"AxisTag":"1","Polyline":)"
            R"([{"x":0,"y":0},{"x":0,"y":4500}]},{"AxisTag":"2","Polyline":[{"x":6000,"y":0},{"x":6000,"y":4500}]}]})";
        const std::string json = R"({"FloorList":[{"Name":"首层","GlobalID":"g1","Elevation":0,"ProductList":[)" +
                                 std::string(Products) + R"(]}],"GridList":[)" + grid + "]}";
        TCaIFCProjectMaker maker;
        maker.Import(FFolder.Write("model.json", json), &FProject);
    }
    std::vector<TCaBluePrintComponent*> Instances() const
    {
        std::vector<TCaBluePrintComponent*> instances;
        TCaBluePrintComponentList& list = *FProject.GetBluePrintComponentList();
        for (int i = 0; i < list.GetCount(); ++i)
            if (auto* instance = dynamic_cast<TCaBluePrintComponent*>(list.GetItem(i)))
                instances.push_back(instance);
        return instances;
    }

    kvld::test::TTempFolder FFolder;
    TCaProject& FProject;
};

} // namespace

TEST_F(PillarImport, ColumnsBecomePillarsWithTheirSectionShapes)
{
    const std::string size = R"({"Name":"b","Value":"400"},{"Name":"h","Value":"400"})";
    Import(Column("KZ1", Square(0, 0, 0.4), size) + "," + Column("KZ1", Square(6, 0, 0.4), size) + "," +
           Column("KZ2", Square(6, 4.5, 0.4), size + R"(,{"Name":"混凝土强度等级","Value":"C40"})") + "," +
           Column("YZ1", Circle(0, 4.5, 0.3, 24), "") + "," + Column("GZ构造柱", Square(3, 0, 0.24), ""));
    const auto& messages = dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages;
    EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front().FText);
    const std::vector<TCaBluePrintComponent*> instances = Instances();
    ASSERT_EQ(instances.size(), 5u);
    TCaComponentSet* first = instances[0]->GetComponentSetObj();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetCompSubClass(), "砼柱");
    ASSERT_NE(first->GetParameterizeShape(), nullptr);
    EXPECT_STREQ(first->GetParameterizeShape()->ClassName(), "TCaRectangleParameterizeShape");
    EXPECT_EQ(instances[1]->GetComponentSetObj(), first) << "an equal second column reuses its definition";
    EXPECT_NE(instances[2]->GetComponentSetObj(), first) << "another grade";
    EXPECT_NE(instances[2]->GetComponentSetObj()->GetName(), first->GetName());
    EXPECT_STREQ(instances[3]->GetComponentSetObj()->GetParameterizeShape()->ClassName(), "TCaRoundParameterizeShape");
    EXPECT_EQ(instances[4]->GetComponentSetObj()->GetCompSubClass(), "构造柱");
    EXPECT_EQ(FProject.GetManualInputCompList()->GetCount(), 0);
}
