#include "BusiModel/Ifc/unCaIFCProjectMaker.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Ifc/unCaBaseBuilding.h"
#include "BusiModel/Ifc/unCaIFCBuildingFactory.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNotifier.h"

#include <nlohmann/json.hpp>

TCaIFCProjectMaker::TCaIFCProjectMaker()
    : FFactory(std::make_unique<TCaIFCBuildingFactory>()), FBuildings(std::make_unique<TCaIfcBuildingList>()),
      FMediator(std::make_unique<TCaImageMediator>())
{
    RegisterIFCBuildings(*FFactory);
}

TCaIFCProjectMaker::~TCaIFCProjectMaker() = default;

bool TCaIFCProjectMaker::Import(const std::filesystem::path& JsonPath, TCaProject* Project)
{
    FProject = Project;
    if (!Project)
        return false;
    try {
        const nlohmann::json root = kvld::ReadIfcJsonFile(JsonPath);
        if (root.is_null())
            return true;
        ReadStoreys(kvld::IfcArray(root, "FloorList"));
        const nlohmann::json* grids = kvld::IfcOptional(root, "GridList");
        CreateSheets(grids);
        if (!grids)
            return true;
        ReadGrids(*grids);
        LinkSheetsToAxisNets();
        ReadProducts(kvld::IfcArray(root, "FloorList"));
        ReadOthers(kvld::IfcOptional(root, "Others"));
        Project->RecalculateAll();
    } catch (const std::exception&) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kvld::kIfcModelFailed, "提示");
        return false;
    }
    return true;
}

void TCaIFCProjectMaker::FillBuildings()
{
    FBuildings->FillFromRegistry(*FFactory, FGridOriginX, FGridOriginY);
    for (int i = 0; i < FBuildings->Count(); ++i)
        FBuildings->At(i)->SetMediator(FMediator.get());
}

void TCaIFCProjectMaker::ReadProducts(const nlohmann::json& FloorList)
{
    FillBuildings();
    for (const nlohmann::json& storey : FloorList) {
        const nlohmann::json* products = kvld::IfcOptional(storey, "ProductList");
        if (!products)
            continue;
        if (!products->is_array())
            throw kvld::EIfcImportError();
        for (const nlohmann::json& product : *products)
            if (TCaBaseBuilding* building = FBuildings->FindByIfcClass(kvld::IfcText(product, "ClassName")))
                building->Build(&product, &storey, FProject);
    }
}

void TCaIFCProjectMaker::ReadOthers(const nlohmann::json* Others)
{
    if (!Others)
        return;
    if (!Others->is_array())
        throw kvld::EIfcImportError();
    if (FBuildings->Count() == 0)
        FillBuildings();
    TCaBaseBuilding* manual = FBuildings->FindByClassName("TCaManualInput");
    if (!manual)
        return;
    for (const nlohmann::json& product : *Others)
        manual->Build(&product, nullptr, FProject);
}
