// The storeys of the exchange file and one blank sheet for each.
#include "BusiModel/Ifc/unCaIFCProjectMaker.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/BluePrint/unCaBluePrintList.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Ifc/kvldIfcJson.h"
#include "BusiModel/Project/unCaBluePrintMediator.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldNumText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

// A blank sheet is 100 cm square at 96 dots per inch.
constexpr int kSheetDpi = 96;
constexpr float kSheetCentimetres = 100;
constexpr double kSheetPixels = 100 * 96 / 2.54;

// The blank page's file name from the storey's name: the name comes from the
// model file, so nothing in it may lead out of the drawing folder.
std::string PageName(std::string_view StoreyName)
{
    std::string name(StoreyName);
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    if (name.find_first_not_of('.') == std::string::npos)
        name = "楼层" + name;
    return name;
}

double ElevationMetres(const nlohmann::json& Storey)
{
    return RoundToDigit(kvld::IfcNumber(Storey, "Elevation") / 1000, -2);
}

} // namespace

void TCaIFCProjectMaker::ReadStoreys(const nlohmann::json& FloorList)
{
    TCaBuildingFloorList& storeys = *FProject->GetBuildingFloorList();
    storeys.Clear();
    int running = 1;
    const std::size_t count = FloorList.size();
    for (std::size_t i = 0; i < count; ++i) {
        const nlohmann::json& object = FloorList[i];
        const double e = ElevationMetres(object);
        const bool hasNext = i + 1 < count;
        const double nextHeight = hasNext ? RoundToDigit(kvld::IfcNumber(FloorList[i + 1], "Elevation"), -2) - e * 1000 : 0;
        auto storey = kvld::MakeObject<TCaBuildingFloor>();
        storey->SetOwner(&storeys);
        storey->SetName(kvld::IfcText(object, "Name"));
        if (i == 0 && e < -1) {
            storey->SetFloorNo("0");
            storey->SetFloorType(kFloorTypeFoundation);
            storey->SetBotElevation(e);
            if (hasNext)
                storey->SetHeight(nextHeight);
        } else {
            if (std::abs(e) < 2) {
                storey->SetFloorNo("1");
                storey->SetFloorType(kFloorTypeFirst);
                storey->SetReinforce(true);
                // The storeys below the first one are basements, counted down
                // from it; the foundation storey at position 0 stays.
                for (std::size_t position = i; position > 1;) {
                    --position;
                    if (TCaBaseFloor* below = storeys.FloorAt(static_cast<int>(position))) {
                        below->SetFloorNo("B" + kvld::IntToStr(static_cast<long long>(i - position)));
                        below->SetFloorType(kFloorTypeBasement);
                    }
                }
                running = 1;
            } else {
                storey->SetFloorNo(kvld::IntToStr(running));
                storey->SetFloorType(hasNext ? kFloorTypeStandard : "顶层");
            }
            storey->SetBotElevation(e);
            if (hasNext)
                storey->SetHeight(nextHeight);
            else if (TCaBaseFloor* last = storeys.FloorAt(storeys.GetCount() - 1))
                storey->SetHeight(last->GetHeight());
            else
                storey->SetHeight(3000);
            ++running;
        }
        storey->SetIfcFloorGlobalID(kvld::IfcText(object, "GlobalID"));
        storeys.Add(storey.release());
    }
    storeys.CalcBotElevations();
}

void TCaIFCProjectMaker::CreateSheets(const nlohmann::json* GridList)
{
    double dx = 0;
    double dy = 0;
    if (GridList) {
        if (!GridList->is_array())
            throw kvld::EIfcImportError();
        double maxX = -1.7e308, maxY = -1.7e308, minX = 1.7e308, minY = 1.7e308;
        for (const nlohmann::json& grid : *GridList) {
            const double gMaxX = kvld::IfcNumber(grid, "MaxX");
            const double gMaxY = kvld::IfcNumber(grid, "MaxY");
            const double gMinX = kvld::IfcNumber(grid, "MinX");
            const double gMinY = kvld::IfcNumber(grid, "MinY");
            if (gMaxX > maxX + 1)
                maxX = gMaxX;
            if (gMaxY > maxY + 1)
                maxY = gMaxY;
            if (gMinX < minX - 1)
                minX = gMinX;
            if (gMinY < minY - 1)
                minY = gMinY;
        }
        if (!GridList->empty()) {
            dx = maxX - minX;
            dy = maxY - minY;
        }
    }
    TCaBluePrintList& sheets = *FProject->GetBluePrintList();
    TCaBluePrint* first = nullptr;
    for (TCaBaseFloor* floor : FProject->GetBuildingFloorList()->Floors()) {
        auto* storey = dynamic_cast<TCaBuildingFloor*>(floor);
        if (!storey)
            continue;
        std::filesystem::path file;
        if (TCaBluePrintMediator::CreateBlankImage(FProject, kSheetDpi, PageName(storey->GetName()), kSheetCentimetres,
                                                   kSheetCentimetres, file, true) ||
            file.empty())
            continue;
        TCaBluePrint* sheet = TCaBluePrintMediator::CreateBluePrint(*FProject, file, storey->GetName(), "1:1", 1.0);
        if (!sheet)
            continue;
        // Model millimetres per image pixel, so that the grids' extent fits the page.
        sheet->SetHorzScale(std::max(dy / kSheetPixels, dx / kSheetPixels));
        sheet->SetImageKind(2);
        sheet->SetFloorName(storey->GetFloorNo());
        sheet->SetIfcFloorGlobalID(storey->GetIfcFloorGlobalID());
        if (!first)
            first = sheet;
    }
    if (first) {
        sheets.SetCurrentBluePrintID(first->GetID());
        // The whole blank page of the first sheet, or the board's image once it shows it.
        FImageWidth = std::trunc(kSheetPixels);
        FImageHeight = std::trunc(kSheetPixels);
        double width = 0;
        double height = 0;
        if (FShowSheet && FShowSheet(*first, width, height) && width > 0 && height > 0) {
            FImageWidth = width;
            FImageHeight = height;
        }
    }
    TCaCommFloorMediator::SyncFloors(FProject);
}
