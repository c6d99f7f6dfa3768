#pragma once
// A project of the current document into which hand-written exchange files
// are imported, with products whose faces are fans of triangles.
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"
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

namespace kvld::test {

using TCorners = std::vector<std::pair<double, double>>;

// A product of the storey: its outline's corners (metres) as a fan of triangles.
inline std::string Product(std::string_view ClassName, std::string_view Name, const TCorners& Corners,
                           std::string_view Properties)
{
    const auto point = [](std::pair<double, double> P) {
        return R"({"x":)" + std::to_string(P.first) + R"(,"y":)" + std::to_string(P.second) + R"(,"z":0})";
    };
    std::string faces;
    for (std::size_t k = 1; k + 1 < Corners.size(); ++k)
        faces += (faces.empty() ? "[" : ",[") + point(Corners[0]) + "," + point(Corners[k]) + "," +
                 point(Corners[k + 1]) + "]";
    return R"({"ClassName":")" + std::string(ClassName) + R"j(","Name":")j" + std::string(Name) +
           R"(","FaceList":[)" + faces +
           R"(],"PropertySet":[)" + std::string(Properties) + "]}";
}

inline TCorners Rectangle(double X, double Y, double Width, double Depth)
{
    return {{X, Y}, {X + Width, Y}, {X + Width, Y + Depth}, {X, Y + Depth}};
}

inline TCorners Square(double X, double Y, double Side)
{
    return {{X, Y}, {X + Side, Y}, {X + Side, Y + Side}, {X, Y + Side}};
}

inline TCorners Circle(double X, double Y, double Radius, int Count)
{
    TCorners corners;
    for (int k = 0; k < Count; ++k) {
        const double a = 2 * 3.14159265358979323846 * k / Count;
        corners.emplace_back(X + Radius * std::cos(a), Y + Radius * std::sin(a));
    }
    return corners;
}

class IfcImportScene : public ::testing::Test {
protected:
    IfcImportScene() : FProject(*kvld::AppContext()->NewDocument().GetProject())
    {
        LoadShippedSystemLibrary();
        FProject.SetProjectFolder(FFolder.Path() / "工程");
        FProject.SetOperState(5);
        dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages.clear();
    }
    ~IfcImportScene() override { kvld::AppContext()->CloseDocument(); }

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
    const std::vector<kvld::TRecordingNotifier::TEntry>& Messages() const
    {
        return dynamic_cast<kvld::TRecordingNotifier&>(kvld::Notifier()).FMessages;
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

    TTempFolder FFolder;
    TCaProject& FProject;
};


} // namespace kvld::test
