#pragma once
// "按坡度系数批量定义斜板": the user selects one slab, or several that together
// cover a roof, confirms with a right click and types a slope, an overhang
// and an elevation for every edge of their joint outline in the edge table;
// the roof is solved, its faces adjusted, one sloped slab per roof face is
// made from the same definition with the same parameters, and the selected
// slabs leave the sheet.
#include "BusiModel/Commands/SlopedSlabs/kvldRoofFaceAdjust.h"
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"
#include "BusiModel/Geometry/unCaPitchedRoofRidgeLine.h"

#include <memory>
#include <string>
#include <vector>

class ICaEditSlopeBoardInfo;

class TCaBatchDefSlopeBoardBySlopeCommand : public TCaSlopeBoardFunctionBase {
    KVLD_CLASS(TCaBatchDefSlopeBoardBySlopeCommand, TCaSlopeBoardFunctionBase)

public:
    TCaBatchDefSlopeBoardBySlopeCommand();
    ~TCaBatchDefSlopeBoardBySlopeCommand() override;

    void DoPointAdded() override;
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    // The roof outline of one slab; of several: checked and merged, false
    // (warned, selection dropped) when they do not make one roof.
    void TakeSingleOutline();
    bool MergeSelectedOutlines();
    void FillEdgeTable();
    void ShowEdgeTable(int X, int Y);
    void CreatePlaneSlabs();

    const std::vector<TCaDigitizerShape*>& GetSelection() const { return FSelection; }
    bool IsConfirming() const { return FConfirmMode; }
    const std::vector<kvld::TPoint3D>& GetRoofOutline() const { return FRoofOutline; }
    const TCaPitchedroofRidgeLine& GetSolver() const { return FSolver; }
    // The edge table, made through the view's dialogs on first need; nullptr
    // without them.
    ICaEditSlopeBoardInfo* EdgeTable();
    // The top elevation text last written into the table, kept for the run of
    // the program.
    static std::string& LastTopElevationText();

private:
    void DropSelection();
    void OnTableConfirmed();
    void OnTableCancelled();
    void Repaint();
    double TopElevationOf(TCaDigitizerShape& Slab);
    double BottomElevationOf(TCaDigitizerShape& Slab);
    std::vector<std::string> TableColumn(int Column) const;
    kvld::TRoofOverhangInput OverhangInput();
    TCaDigitizerShape* CreateSlab(const std::vector<kvld::TPoint3D>& Points);
    // The outlines of the selected slabs' openings.
    std::vector<std::vector<GPointF>> OpeningsOfSelection();
    void AddOpening(TCaDigitizerShape& Slab, const std::vector<GPointF>& Points);

    std::vector<TCaDigitizerShape*> FSelection;
    bool FConfirmMode = false;
    std::int32_t FPressX = 0;
    std::int32_t FPressY = 0;
    std::unique_ptr<ICaEditSlopeBoardInfo> FEdgeTable;
    std::vector<kvld::TPoint3D> FRoofOutline;
    TCaPitchedroofRidgeLine FSolver;
    std::vector<kvld::TRoofHoleLoop> FHoleLoops;
    std::vector<std::vector<kvld::TPoint3D>> FFlatTops;
    GPointF FMouse;
};
