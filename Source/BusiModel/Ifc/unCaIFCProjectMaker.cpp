/*
 * Runs one import from the exchange file to a filled project: storeys and sheets, then axis nets,
 * products and a recalculation. The grids come before the products because the buildings are
 * handed the grid origin that the grid steps leave in the maker's fields. The buildings share the
 * maker's mediator and tally, and the tally is told in one message at the end. A step that fails
 * throws, and Import turns the exception into a warning.
 */
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"

#include "BusiModel/BluePrint/kvldSheetFloorsKept.h"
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
    // GridNetName and AddAxisNet use FProject unchecked, so a null project has to stop here.
    if (!Project)
        return false;
    try {
        const nlohmann::json root = kvld::ReadIfcJsonFile(JsonPath);
        // An empty document counts as success: the project stays as it was and no message appears.
        if (root.is_null())
            return true;
        ReadStoreys(kvld::IfcArray(root, "FloorList"));
        const nlohmann::json* grids = kvld::IfcOptional(root, "GridList");
        // Sheets come before grids because AddAxisNet takes its axis net link from the project's
        // current sheet.
        CreateSheets(grids);
        if (!grids) {
            // Without an axis net nothing is placed: every product is told of.
            TallyUnplaced(kvld::IfcArray(root, "FloorList"), kvld::IfcOptional(root, "Others"));
            TellTally();
            return true;
        }
        ReadGrids(*grids);
        LinkSheetsToAxisNets();
        ReadProducts(kvld::IfcArray(root, "FloorList"));
        ReadOthers(kvld::IfcOptional(root, "Others"));
        Project->RecalculateAll();
        TellTally();
    } catch (const std::exception&) {
        // A throw skips TellTally, so the user sees this warning alone and not the dropped
        // products.
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, kvld::kIfcModelFailed, "提示");
        return false;
    }
    return true;
}

void TCaIFCProjectMaker::FillBuildings()
{
    // Refilling replaces the building objects, so the mediator and tally are handed out again
    // after it.
    FBuildings->FillFromRegistry(*FFactory, FGridOriginX, FGridOriginY);
    for (int i = 0; i < FBuildings->Count(); ++i) {
        FBuildings->At(i)->SetMediator(FMediator.get());
        FBuildings->At(i)->SetTally(&FTally);
    }
}

void TCaIFCProjectMaker::TallyUnplaced(const nlohmann::json& FloorList, const nlohmann::json* Others)
{
    // Counts per product class. Unlike ReadProducts, a list that is no array is passed over here
    // instead of ending the import.
    const auto drop = [this](const nlohmann::json& Products) {
        if (Products.is_array())
            for (const nlohmann::json& product : Products)
                ++FTally.Dropped[kvld::IfcProductClass(product)];
    };
    for (const nlohmann::json& storey : FloorList)
        if (const nlohmann::json* products = kvld::IfcOptional(storey, "ProductList"))
            drop(*products);
    if (Others)
        drop(*Others);
}

void TCaIFCProjectMaker::TellTally() const
{
    if (const std::string text = kvld::IfcImportTallyText(FTally); !text.empty())
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, text, "提示");
}

void TCaIFCProjectMaker::ReadProducts(const nlohmann::json& FloorList)
{
    // Filled here and not in the constructor, because the grid origin is known only after
    // ReadGrids.
    FillBuildings();
    // The sheets and storeys are all made: placing the products adds none and
    // maps no sheet anew, so the change notices of the placed shapes take the
    // sheets of a floor and the first two storeys as first read.
    kvld::TSheetFloorsKept kept;
    for (const nlohmann::json& storey : FloorList) {
        const nlohmann::json* products = kvld::IfcOptional(storey, "ProductList");
        if (!products)
            continue;
        // A storey without products is skipped, but a product list of the wrong type ends the
        // whole import.
        if (!products->is_array())
            throw kvld::EIfcImportError();
        for (const nlohmann::json& product : *products) {
            // Unclaimed classes fall to the manual-input building, so a product is dropped here
            // only when the list lacks that one too.
            if (TCaBaseBuilding* building = FBuildings->FindByIfcClass(kvld::IfcText(product, "ClassName")))
                building->Build(&product, &storey, FProject);
            else
                ++FTally.Dropped[kvld::IfcProductClass(product)];
        }
    }
}

void TCaIFCProjectMaker::ReadOthers(const nlohmann::json* Others)
{
    if (!Others)
        return;
    if (!Others->is_array())
        throw kvld::EIfcImportError();
    // After ReadProducts the list is normally filled already; this serves a call of ReadOthers on
    // its own.
    if (FBuildings->Count() == 0)
        FillBuildings();
    TCaBaseBuilding* manual = FBuildings->FindByClassName("TCaManualInput");
    if (!manual) {
        for (const nlohmann::json& product : *Others)
            ++FTally.Dropped[kvld::IfcProductClass(product)];
        return;
    }
    // These products belong to no storey, hence the nullptr, and go to manual input whatever their
    // class.
    for (const nlohmann::json& product : *Others)
        manual->Build(&product, nullptr, FProject);
}
