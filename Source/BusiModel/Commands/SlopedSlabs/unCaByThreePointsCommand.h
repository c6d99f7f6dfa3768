#pragma once
// "三点定义斜板": the user picks a cast-in-place or raft slab, clicks the
// elevation label of a vertex and types elevations in m into the board's
// floating box, each confirmed with Enter, the box moving on to the next
// vertex; after the third the slab's slope plane goes through the three.
#include "BusiModel/Commands/SlopedSlabs/unCaSlopeBoardFunctionBase.h"

#include <string>
#include <vector>

class TCaPoint;

class TCaByThreePointsCommand : public TCaSlopeBoardFunctionBase {
    KVLD_CLASS(TCaByThreePointsCommand, TCaSlopeBoardFunctionBase)

public:
    // The plane through the three entered vertices, or the flat state back
    // for three equal elevations; then reset. True always.
    bool DoExecute() override;
    bool DoStart() override;
    bool DoFinish() override;
    // The slab, vertices, elevations and box forgotten.
    bool DoReset() override;
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The slab's edges in blue and each vertex's elevation label.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // Digits, "-", ".", backspace, Enter and Esc reach the box; Enter takes
    // its value, Esc ends the command.
    void KeyPress(char32_t Key) override;

    // The vertex whose label box holds the model point becomes current.
    bool HitVertexLabel(double X, double Y);
    void MoveEditToVertex();
    void InitVertexHeights();
    // The typed elevation (m) for the current vertex.
    void AcceptElevation(double Value);

    int GetCurrentIndex() const { return FCurrentIndex; }
    int GetLastClickedIndex() const { return FLastClicked; }
    int GetEnteredCount() const { return FCount; }
    const std::vector<double>& GetVertexHeights() const { return FHeights; }
    bool GetSlabInitialised() const { return FSlabInitialised; }

private:
    // The label text of a vertex: its height in m with three decimals.
    static std::string LabelText(double Millimetres);
    int VertexCount() const;

    kvld::TBitmap32* FBitmap = nullptr;
    bool FSlabInitialised = false;
    bool FKeepText = false;
    int FCurrentIndex = -1;
    int FLastClicked = -1;
    TCaPoint* FCurrentVertex = nullptr;
    int FCount = 0;
    // The indexes of the vertices typed at, each once, in the order entered.
    std::vector<int> FEntered;
    std::vector<double> FHeights;
    int FRightX = 0;
    int FRightY = 0;
};
