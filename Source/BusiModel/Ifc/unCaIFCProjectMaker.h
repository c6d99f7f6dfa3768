#pragma once
// Turns the exchange file of an IFC model into the content of a new project:
// building storeys, one blank sheet per storey, axis nets from the grids, the
// products through the buildings, and a recalculation. Used once per import;
// it owns the building registry and the building list meanwhile.
#include "BusiModel/Ifc/kvldIfcImportTally.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBluePrint;
class TCaIFCBuildingFactory;
class TCaIfcBuildingList;
class TCaImageMediator;
class TCaProject;

class TCaIFCProjectMaker {
public:
    TCaIFCProjectMaker();
    ~TCaIFCProjectMaker();
    TCaIFCProjectMaker(const TCaIFCProjectMaker&) = delete;
    TCaIFCProjectMaker& operator=(const TCaIFCProjectMaker&) = delete;

    // Reads the file and fills the project; any failure is told with
    // "转化Velcar建筑模型过程出错" and ends the import, keeping what was made,
    // and answers false (as does a missing project): the half-built project
    // is then no result to open or save.
    bool Import(const std::filesystem::path& JsonPath, TCaProject* Project);

    // The steps of Import, in their order.
    void ReadStoreys(const nlohmann::json& FloorList);
    void CreateSheets(const nlohmann::json* GridList);
    void ReadGrids(const nlohmann::json& GridList);
    void LinkSheetsToAxisNets();
    void ReadProducts(const nlohmann::json& FloorList);
    void ReadOthers(const nlohmann::json* Others);

    // True when the grid was taken as that kind.
    bool MakeRectangularGrid(const nlohmann::json& Grid);
    bool MakeRadialGrid(const nlohmann::json& Grid);
    // Creates, names and places a net of NetClass with the two spacing lists.
    bool AddAxisNet(std::string_view NetClass, const std::vector<std::string>* DownSpacings,
                    std::string_view DownAxisClass, double RotateAngle, const std::vector<std::string>* LeftSpacings,
                    std::string_view LeftAxisClass, std::string_view Name);
    // Name, or Name + "[n]" with the first n no axis net of the project bears.
    std::string UniqueAxisNetName(std::string_view Name) const;

    void SetProject(TCaProject* Project) { FProject = Project; }
    // Shows the sheet in the drawing board and gives the board's image width
    // and height (pixels); false when it could not.
    using TShowSheet = std::function<bool(TCaBluePrint& Sheet, double& Width, double& Height)>;
    void SetShowSheet(TShowSheet Show) { FShowSheet = std::move(Show); }
    double GetGridOriginX() const { return FGridOriginX; }
    double GetGridOriginY() const { return FGridOriginY; }
    double GetInsertPointX() const { return FInsertPointX; }
    double GetInsertPointY() const { return FInsertPointY; }
    double GetImageWidth() const { return FImageWidth; }
    double GetImageHeight() const { return FImageHeight; }
    TCaIFCBuildingFactory& GetBuildingFactory() { return *FFactory; }
    TCaIfcBuildingList& GetBuildingList() { return *FBuildings; }

private:
    // One building per registered class, each given the grid origin, the
    // mediator and the tally.
    void FillBuildings();
    // Every product of the storeys and of the others counted as dropped.
    void TallyUnplaced(const nlohmann::json& FloorList, const nlohmann::json* Others);
    // The message naming what the import did not make components of.
    void TellTally() const;
    // The grid's "Name", else the project's name followed by "轴网", made unique.
    std::string GridNetName(const nlohmann::json& Grid) const;

    TCaProject* FProject = nullptr;
    std::unique_ptr<TCaIFCBuildingFactory> FFactory;
    std::unique_ptr<TCaIfcBuildingList> FBuildings;
    // The buildings make instances and shapes through it, on the sheet each
    // product's storey has.
    std::unique_ptr<TCaImageMediator> FMediator;
    TShowSheet FShowSheet;
    kvld::TIfcImportTally FTally;
    double FImageWidth = 0;
    double FImageHeight = 0;
    double FGridOriginX = 0;
    double FGridOriginY = 0;
    double FInsertPointX = 0;
    double FInsertPointY = 0;
};

namespace kvld {

// The place of Value in the ascending list of numbers: before the first entry
// greater by more than 0.1, else at the end; the value's text goes in there.
int InsertSortedNumber(std::vector<double>& Numbers, double Value);

} // namespace kvld
