#pragma once
// Girders of the current definition along picked walls: clicks and dragged
// boxes toggle the walls of the floor's sheets, a right click places one
// girder per selected wall from its first to its last vertex, as wide as the
// wall is thick, and ends the command. Coupling beams take infill walls and
// concealed beams concrete walls. The twin for openings derives from it.
#include "BusiModel/Commands/Framework/unCaBaseDrawShapeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <string>
#include <vector>

class TCaBluePrint;
class TCaDigitizerShape;

class TCaDisposeGirderByWallCommand : public TCaBaseDrawShapeCommand {
    KVLD_CLASS(TCaDisposeGirderByWallCommand, TCaBaseDrawShapeCommand)

public:
    TCaDisposeGirderByWallCommand();

    void DoPointAdded() override { TCaBaseDrawShapeCommand::DoPointAdded(); }
    // The girders, the other views refreshed, the command reset.
    bool DoExecute() override;
    // "连梁" takes "填充墙", "暗梁" "砼墙"; any other kind keeps the filters.
    bool DoStart() override;
    // The selection unselected and forgotten, then the base finish.
    bool Finish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // A qualifying shape is unselected and dropped when selected, else
    // appended and selected.
    void ToggleShape(TCaDigitizerShape& Shape);
    // The placed shape at the model point on each sheet of the floor.
    void SelectShapeAt(const GPointF& Point);
    // Every placed shape of the floor's sheets whose bounds lie inside the
    // box of the two model corners (bounds included).
    void SelectShapesInBox(const GPointF& A, const GPointF& B);
    void CreateGirders();

    const std::string& GetCategoryFilter() const { return FCategory; }
    const std::string& GetSubClassFilter() const { return FSubClass; }
    const std::vector<TCaDigitizerShape*>& GetSelectedShapes() const { return FSelected; }
    bool GetDragging() const { return FDragging; }

protected:
    // Whether the shape's graphic is the kind this command takes.
    virtual bool HasTakenGraphic(TCaDigitizerShape& Shape) const;
    // The girder's ends and width for a selected shape; false skips it.
    virtual bool GirderOf(TCaDigitizerShape& Shape, GPointF& A, GPointF& B, double& Width);
    // The filter the hint names.
    virtual const std::string& HintFilter() const { return FSubClass; }

    std::string FCategory = "墙";
    std::string FSubClass;

private:
    // The sheets of the current sheet's floor; the current one alone when
    // it has no floor.
    std::vector<TCaBluePrint*> FloorSheets() const;
    void ClearSelection();

    std::vector<TCaDigitizerShape*> FSelected;
    GPointF FPress;
    GPointF FRelease;
    bool FDragging = false;
    int FDragX = 0;
    int FDragY = 0;
    int FMouseX = 0;
    int FMouseY = 0;
};
