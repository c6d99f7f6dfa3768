#pragma once
// The base of the section steel commands: the bar about to be placed, as the
// editor parses it from its steel information box, and the last accepted
// text, which the cached command keeps from one start to the next. The
// editor binds manager and itself before every start.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ICaSectionSteelConfig;
class TCaCustomSteelDigitizerShape;
class TCaHoopSteelExtendShapeData;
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

    // The ratio along the line of single bar Index of Count, filling the
    // places 1/(Count+1) .. Count/(Count+1) from both ends towards the middle.
    static double RatioOf(int Index, int Count);

protected:
    // After bars were added or changed: the section no longer follows the
    // component's notation, the layout is made again, the selection cleared
    // and the canvas focused; hoop commands also flag the hoops and the steel
    // parameters as changed.
    void Commit(bool Hoops);
    // The first half of the commit: generation off, everything laid out again;
    // the selection and the focus stay.
    void Rebuild();
    // The canvas pixel of a model point; false without an editor.
    bool ToScreen(double X, double Y, double& ScreenX, double& ScreenY) const;
    // The canvas pixels of the picked points, in picking order; none without
    // an editor.
    std::vector<GPointF> PickedPixels();
    // The radius in pixels of the bar about to be placed.
    double BarRadius() const;
    // The information box of a refused step.
    static void Refuse(const char* Message);
    // The hoop values of a hoop; nullptr for any other shape.
    static TCaHoopSteelExtendShapeData* HoopDataOf(TCaCustomSteelDigitizerShape* Hoop);
    // A typed number; false, with the number conversion's message, when Text
    // is none.
    static bool ReadNumber(const std::string& Text, double& Value);
    // Value with two decimals, as the number box shows it.
    static std::string TwoDecimals(double Value);
    // The centre of the placed long bar under (X, Y) as a picked point; the
    // bar's selection is toggled when Toggle is set. The bar, else nullptr.
    TCaCustomSteelDigitizerShape* PickLongBar(bool Toggle, double X, double Y);
    // The placed long bar under (X, Y) and its centre, no point picked;
    // nullptr when none.
    TCaCustomSteelDigitizerShape* LongBarAt(bool Toggle, double X, double Y, GPointF& Centre);
    // The picks dropped and the selection cleared: picking starts over.
    void StartOver();
    // A right press is remembered (true); a right release at the pressed
    // pixel is a right click.
    bool RightPress(TCaMouseButton Button, int X, int Y);
    bool RightClick(TCaMouseButton Button, int X, int Y) const;
    // A right click ending a mode of the placement-mode panel hides it first.
    void FinishFromPanel();
    // A new long bar, added and laid out outside the undo history, then the
    // commit step.
    void AddLongBar(std::unique_ptr<TCaCustomSteelDigitizerShape> Bar);
    // The bars of Text spread between the bars Start and End, the largest
    // next to the ends, in place of the run placed there. A run that does not
    // fit is refused whole with its message and the old run stays (false).
    bool PlaceSideRun(std::int32_t Start, std::int32_t End, const std::string& Text);

private:
    TCaSteelShapeManager* FManager = nullptr;
    ICaSectionSteelConfig* FEditor = nullptr;
};
