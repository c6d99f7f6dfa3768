#pragma once
// Lets the user pick hanging-bar and additional-hoop symbols on the current
// sheet (click or window; picking a picked one again drops it), and on a
// right click deletes them, once confirmed, with their entries in the main
// beam's span labels, so that the next calculation no longer makes their bars.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"

#include <vector>

class TCaBluePrint;
class TCaProject;
class TCaSteelDigitizerShape;

class TCaDeleteHangSteelShapeCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaDeleteHangSteelShapeCommand, TCaBaseCommand)

public:
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    void SetProxy(TCaImageProxy* Proxy) override { FImageProxy = Proxy; }

    // Asks "是否删除吊筋/附加箍筋？": Yes deletes the picked symbols and their
    // label entries and the project calculates; No rolls back the open undo
    // transaction. Answers whether Yes was chosen.
    bool DoExecute() override;
    // The undo history is cleared, the floor's sheets unselect their shapes,
    // and the current sheet shows its symbols.
    bool Start() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // The window being dragged, in half-transparent grey framed in black.
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;

    const std::vector<TCaSteelDigitizerShape*>& GetPicked() const { return FPicked; }

private:
    TCaBluePrint* CurrentSheet() const;
    TCaProject* Project() const;
    void UnselectFloorSheets();
    // Picks with the window from the first picked point to the release point,
    // or with a click; answers whether any symbol is picked.
    bool PickSymbols(TCaImagePoint Release);
    void PickInWindow(TCaBluePrint& Sheet, double X1, double Y1, double X2, double Y2);
    void PickAt(TCaBluePrint& Sheet, double X, double Y);
    void DeleteSymbol(TCaSteelDigitizerShape& Symbol);
    bool IsPicked(TCaSteelDigitizerShape* Symbol) const;
    void Unpick(TCaSteelDigitizerShape* Symbol);

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FImageProxy = nullptr;
    std::vector<TCaSteelDigitizerShape*> FPicked;
    double FRightDownX = 0;
    double FRightDownY = 0;
    bool FDragging = false;
};
