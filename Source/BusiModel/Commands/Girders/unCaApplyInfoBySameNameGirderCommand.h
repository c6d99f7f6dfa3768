#pragma once
// "应用同名梁": the girder labels of one picked girder are applied to every
// other girder of the same sub-class and name on the current sheet, after the
// rules box has been confirmed. Each execution is one undo transaction of the
// starter.
#include "BusiModel/Commands/Girders/unCaApplySameNameGirderDialogIntf.h"
#include "BusiModel/Commands/Girders/kvldGirderEditing.h"
#include "BusiModel/Commands/Framework/unCaBaseDisposeCommand.h"

#include <string>
#include <vector>

class TCaBluePrintComponent;
class TCaDigitizerShape;

class TCaApplyInfoBySameNameGirderCommand : public TCaBaseDisposeCommand {
    KVLD_CLASS(TCaApplyInfoBySameNameGirderCommand, TCaBaseDisposeCommand)

public:
    // The rules the box states, line breaks as "\r\n".
    static const std::string& RulesText();

    bool DoStart() override;
    bool DoFinish() override;
    bool DoExecute() override;
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;

    TCaDigitizerShape* GetSourceGirder() const { return FSource; }
    void SetSourceGirder(TCaDigitizerShape* Shape);
    // The other placed shapes of the current sheet of the source's sub-class
    // and of its component's name (both compared exactly), in list order.
    std::vector<TCaDigitizerShape*> CollectTargets();
    // The labels of Source's floor instances applied to Target's of the same
    // floors: the collective label whole, each span label but its secondary
    // girder width, display name and span number.
    static void ApplyLabels(TCaBluePrintComponent& Target, TCaBluePrintComponent& Source);

private:
    // Finish, then the mediator's draw mode ends.
    void FinishAndEndDrawing();
    bool AskRules();

    TCaDigitizerShape* FSource = nullptr;
    std::string FSourceSubClass;
    kvld::TRightPress FRight;
};
