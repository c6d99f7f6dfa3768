#pragma once
// "批量定义斜板(标高)": the user selects slabs by clicks and windows, confirms
// with a right click, and then types an elevation for the first three
// vertices of each selected slab in the board's floating box, which follows
// the vertex in turn; each slab gets the plane through its first three
// vertices, and the other vertices follow the plane.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"

#include <vector>

class ICaSlopeBoardDialogs;

class TCaBatchDefSlopeBoardByBGCommand : public TCaSlopeBoardFunctionBase {
    KVLD_CLASS(TCaBatchDefSlopeBoardByBGCommand, TCaSlopeBoardFunctionBase)

public:
    // One window corner sets the window-started flag; two select the slabs
    // in the window and are cleared.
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
    // Enter and Esc forwarded from the floating box, and the characters it takes.
    void KeyPress(char32_t Key) override;

    void BeginElevationEditing();
    void CollectVertexElevations();
    // The box at the model point showing the elevation (mm) in m.
    void ShowElevationBox(double Value, const GPointF& Point);
    bool CheckTypedElevation();
    void NextVertex();
    void ApplyElevations();

    const std::vector<TCaDigitizerShape*>& GetSelection() const { return FSelection; }
    bool IsEditing() const { return FEditing != 0; }
    // mm; the table of the selected slab at Index.
    const std::vector<double>& GetElevations(int Index) const { return FElevations.at(Index); }
    int GetCurrentSlabIndex() const { return FCurrentIndex; }
    int GetCurrentVertex() const { return FCurrentVertex; }

private:
    ICaSlopeBoardDialogs* Box() const;
    // The box moved to the current vertex and showing its elevation.
    void ShowCurrentVertex();
    // The box's value stored for the current vertex.
    void StoreTypedElevation();
    void EndEditing();
    void UnselectSelection();
    double TopElevationOf(TCaDigitizerShape& Slab);

    std::vector<TCaDigitizerShape*> FSelection;
    std::int32_t FEditing = 0;
    int FPressX = 0;
    int FPressY = 0;
    int FCurrentIndex = 0;
    int FCurrentVertex = 0;
    std::vector<std::vector<double>> FElevations;
    GPointF FMouse;
};
