// The board's "构件清单计算规则维护" and "构件定额计算规则维护": the rule
// dialog of the selected shape's component, run as one undo step captioned
// with the dialog's caption that stays only when the dialog applied something.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Shapes/unCaDigitizerShape.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmCompRule.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The board's own undo space.
constexpr std::uint32_t kBoardSpace = 1;

// The dialog's undo step: rolled back unless committed, also when the dialog
// raises. Inside another step or while nothing is recorded, the dialog's
// edits belong to what is already open.
class TRuleDialogStep {
public:
    explicit TRuleDialogStep(const std::string& Caption) : FStore(TCaUndoRedoManager::GetInstance())
    {
        FOwns = !FStore.NonUndoable() && FStore.GetOpenTransactionSerial(kBoardSpace) == 0 &&
                FStore.BeginTransaction(Caption, kBoardSpace) == kvld::kUndoDone;
    }
    ~TRuleDialogStep()
    {
        if (FOwns)
            FStore.RollbackTransaction(kBoardSpace);
    }
    TRuleDialogStep(const TRuleDialogStep&) = delete;
    TRuleDialogStep& operator=(const TRuleDialogStep&) = delete;
    void Commit()
    {
        if (FOwns)
            FStore.CommitTransaction(kBoardSpace);
        FOwns = false;
    }

private:
    TCaUndoRedoManager& FStore;
    bool FOwns = false;
};

} // namespace

void TfrmMain::CreateCompRuleActions()
{
    TfrmImage* form = GetBoardForm();
    if (!form)
        return;
    form->Board().SetActionHandler("actCompQDRule", [this] { ShowCompRuleDialog(false); });
    form->Board().SetActionHandler("actCompDERule", [this] { ShowCompRuleDialog(true); });
}

void TfrmMain::ShowCompRuleDialog(bool Quota)
{
    TfrmImage* form = GetBoardForm();
    TCaProject* project = GetProject();
    auto* shape = form ? dynamic_cast<TCaDigitizerShape*>(form->Board().GetMediator().GetCurrentShape()) : nullptr;
    auto* component = shape ? dynamic_cast<TCaBaseComponent*>(shape->GetPrjComponent()) : nullptr;
    if (!project || !component)
        return;
    std::unique_ptr<TfrmCompRule> dialog;
    if (Quota)
        dialog = std::make_unique<TfrmCompDERule>(this);
    else
        dialog = std::make_unique<TfrmCompQDRule>(this);
    TRuleDialogStep step(dialog->windowTitle().toStdString());
    dialog->SetComponent(component);
    dialog->LoadRules();
    if (RunCompRuleDialog)
        RunCompRuleDialog(*dialog);
    else
        dialog->exec();
    if (!dialog->Changed())
        return;
    // The views refresh inside the step too: what they write is part of it.
    shape->Calculate();
    project->Calculate();
    project->NotifyObservers(nullptr);
    step.Commit();
}
