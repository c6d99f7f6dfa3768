#pragma once
// Places hanging bars ("吊筋") and additional hoops ("附加箍筋") wherever a
// secondary beam ("非框架梁") rests on a main beam ("框架梁", "屋面框架梁") on
// one sheet or on the sheets the user chooses: each crossing writes its entries
// into the main beam's span label and draws its symbols, with the notations and
// options the project keeps. The bars are made later from the label texts.
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"

#include <string>
#include <vector>

class ICaHangSteelDialogs;
class TCaBluePrint;
class TCaDigitizerShape;
class TCaProject;

class TCaGirderHangSteelDisposeCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaGirderHangSteelDisposeCommand, TCaBaseDisposeCommand)

public:
    // The dialogs the start asks; without them a start finishes at once.
    void SetDialogs(ICaHangSteelDialogs* Dialogs) { FDialogs = Dialogs; }

    // Places on every sheet of the list (with the option to place at main and
    // secondary beam crossings), recalculates and reports success when
    // anything was placed; then the command is finished.
    bool DoExecute() override;
    // The open document's project, then the dialogs: cancelled, the command
    // is finished; else it executes on the current sheet or the chosen ones.
    bool DoStart() override;
    bool DoFinish() override;
    bool CanStart() override { return true; }

    TCaProject* GetProject() const { return FProject; }
    void SetProject(TCaProject* Project) { FProject = Project; }
    std::vector<TCaBluePrint*>& GetSheets() { return FSheets; }
    bool GetGenerated() const { return FGenerated; }

private:
    void PlaceOnSheet(TCaBluePrint& Sheet);
    void PlaceAtCrossing(TCaBluePrint& Sheet, TCaDigitizerShape& Main, const std::string& Span, double Width,
                         double X, double Y);

    ICaHangSteelDialogs* FDialogs = nullptr;
    TCaProject* FProject = nullptr;
    std::vector<TCaBluePrint*> FSheets;
    bool FGenerated = false;
};
