#pragma once
// Lowers the brick walls of the storey above the foundation floor to the top of
// the strip foundation or foundation beam under each, and switches on and fills
// their brick-foundation parameters from the settings form. Made for one run
// from the main window and freed after it; it is no drawing command.
#include "BusiModel/Commands/Generation/kvldFoundationFloorSheets.h"
#include "BusiModel/Commands/Generation/unCaBrickWallSettingsIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaProject;

class TCaAutoExtendBrickWall : public TObject {
public:
    // The project of the program's document unless another is given; the
    // form is owned.
    explicit TCaAutoExtendBrickWall(std::unique_ptr<ICaBrickWallSettingsForm> Form, TCaProject* Project = nullptr);
    ~TCaAutoExtendBrickWall() override;

    // Refuses with a message without sheets, without a foundation floor and a
    // storey above it, or without sheets mapped to both; otherwise shows the
    // form and, on OK, treats every brick wall, recalculates the project and
    // tells how many walls were extended. Nothing without a mediator.
    void Execute(TCaImageMediator* Mediator);

    const std::string& GetFoundationFloorNo() const { return FFloors.FFoundationFloorNo; }
    const std::string& GetUpperFloorNo() const { return FFloors.FUpperFloorNo; }
    const std::vector<TCaDigitizerShape*>& GetWalls() const { return FWalls; }
    int GetExtendedCount() const { return FExtendedCount; }

    // 2 for concrete strip footings and foundation beams, 1 for masonry strip
    // footings, else 0.
    static int FoundationRank(const std::string& SubClass);

private:
    void CollectWalls();
    // The foundation under the wall; nullptr without.
    TCaBluePrintComponent* FindFoundation(TCaDigitizerShape& Wall) const;
    void TreatWall(TCaDigitizerShape& Wall, const TCaBrickWallSettings& Settings);

    TCaImageMediator* FMediator = nullptr;
    // The floor numbers and the sheets of the foundation floor and the storey
    // above it.
    kvld::TFoundationFloorSheets FFloors;
    std::vector<TCaDigitizerShape*> FWalls;
    int FExtendedCount = 0;
    std::unique_ptr<ICaBrickWallSettingsForm> FSettingsForm;
    TCaProject* FProject;
};
