#pragma once
// The base of the section steel commands: the bar about to be placed, as the
// editor parses it from its steel information box, and the last accepted
// text, which the cached command keeps from one start to the next. The
// editor binds manager and itself before every start.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"

#include <memory>
#include <string>

class ICaSectionSteelConfig;
class TCaCustomSteelDigitizerShape;
class TCaSteelShapeManager;

class TCaBaseDisposeSteelCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaBaseDisposeSteelCommand, TCaBaseDisposeCommand)

public:
    double Diameter = 0;
    std::string Grade;
    double DenseSpacing = 0;
    double NormalSpacing = 0;
    std::string SteelInfo;

    void SetManager(TCaSteelShapeManager* Manager) { FManager = Manager; }
    TCaSteelShapeManager* GetManager() const { return FManager; }
    void SetEditor(ICaSectionSteelConfig* Editor) { FEditor = Editor; }
    ICaSectionSteelConfig* GetEditor() const { return FEditor; }
    // Hoop commands read "-" as "@" and check the hoop form of the text.
    virtual bool IsHoopCommand() const { return false; }

    // The picked points cleared, the selection cleared, the canvas focused.
    bool DoFinish() override;

    // The screen position of the last right-button press.
    int RightDownX = 0;
    int RightDownY = 0;

protected:
    // After bars were added or changed: the section no longer follows the
    // component's notation, the layout is made again, the selection cleared
    // and the canvas focused; hoop commands also flag the hoops and the steel
    // parameters as changed.
    void Commit(bool Hoops);
    // The first half of the commit: generation off, everything laid out again;
    // the selection and the focus stay.
    void Rebuild();
    // The information box of a refused step.
    static void Refuse(const char* Message);
    // A typed number; false, with the number conversion's message, when Text
    // is none.
    static bool ReadNumber(const std::string& Text, double& Value);
    // Value with two decimals, as the number box shows it.
    static std::string TwoDecimals(double Value);
    // The centre of the placed long bar under (X, Y) as a picked point; the
    // bar's selection is toggled when Toggle is set. The bar, else nullptr.
    TCaCustomSteelDigitizerShape* PickLongBar(bool Toggle, double X, double Y);
    // A right press is remembered (true); a right release at the pressed
    // pixel is a right click.
    bool RightPress(TCaMouseButton Button, int X, int Y);
    bool RightClick(TCaMouseButton Button, int X, int Y) const;
    // A right click ending a mode of the placement-mode panel hides it first.
    void FinishFromPanel();
    // A new long bar, added and laid out outside the undo history, then the
    // commit step.
    void AddLongBar(std::unique_ptr<TCaCustomSteelDigitizerShape> Bar);

private:
    TCaSteelShapeManager* FManager = nullptr;
    ICaSectionSteelConfig* FEditor = nullptr;
};
