// The placement parameter panel "构件布置参数": the main window makes it once
// and hands it to the drawing board, which keeps it among the tool forms it
// shows beside the plan while a definition with placement parameters is
// drawn, ends a value being typed at the next press on the plan and starts
// the placement again after every value entered.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "Forms/DrawingBoard/fmCompInputParamEdit.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/unDrawRelativeFormList.h"

#include <QObject>
#include <QPointer>

#include <algorithm>

namespace {

// The board as the panel's search sees it; the board may go first when the
// main window frees its forms.
class TCompInputParamBoard : public kvld::ICompInputParamBoard {
public:
    explicit TCompInputParamBoard(TfrmImage& Image) : FImage(&Image) {}

    bool HasSheet() override { return Sheet() != nullptr; }
    bool IsCadSheet() override
    {
        TCaBluePrint* sheet = Sheet();
        return sheet && sheet->IsCadFile();
    }
    bool HasProject() override { return kvld::TImageBoard::CurrentProject() != nullptr; }
    void FindCadTexts(std::string_view Text, std::vector<std::size_t>& Found) override
    {
        if (FImage)
            FImage->Board().FindCadText(Text, Found, false);
    }
    bool ShowCadEntity(std::size_t Entity, kvld::cad::TCadBox& Box) override
    {
        return FImage && FImage->Board().ZoomToEntity(Entity, Box);
    }
    bool IsSetPlacedAt(const kvld::TPlacedSetKey& Key, const kvld::cad::TCadBox& Box) override
    {
        TCaBluePrint* sheet = Sheet();
        return sheet && kvld::IsSetPlacedAt(*sheet, Key, Box);
    }
    void FlashRect(const kvld::cad::TCadBox& Box) override
    {
        if (FImage)
            FImage->Board().FlashBoxCorners(Box, false);
    }
    void RefreshView() override
    {
        if (FImage)
            FImage->Board().RefreshView();
    }

private:
    TCaBluePrint* Sheet() const { return FImage ? FImage->Board().GetMediator().GetBluePrint() : nullptr; }

    QPointer<TfrmImage> FImage;
};

// The panel as one of the board's tool forms: it shows only for a definition
// whose template has placement parameters, stays away once the user closed it
// until another definition is drawn, and belongs to the board's right group.
class TCompInputParamToolForm : public QObject, public IDrawRelativeForm {
public:
    TCompInputParamToolForm(TfrmCompInputParamEdit& Panel, TfrmImage& Image)
        : QObject(&Panel), FPanel(Panel), FBoard(Image)
    {
        FPanel.Logic().SetBoard(&FBoard);
    }

    void ShowWindow() override { FPanel.show(); }
    void HideWindow() override { FPanel.HideForm(); }
    void HideWhenIdle() override
    {
        if (TDrawRelativeFormList::IsShowingIdle(FPanel))
            FPanel.HideForm();
    }
    // Closed by the user, it stays away until another definition is drawn:
    // the refill clears the flag, a reset alone does not.
    void ResetClosedByUser() override {}
    bool UpdateForComponentSet(TCaComponentSet* Set) override
    {
        if (Set != FLastSet)
            FPanel.ResetClosed();
        FLastSet = Set;
        FWanted = FPanel.SetComponentSet(Set);
        if (!FWanted)
            FPanel.HideForm();
        return FWanted;
    }
    bool IsClosedByUser() override { return FPanel.IsClosedByUser(); }
    bool IsApplicable() override { return FWanted; }
    void SetWindowPosition(int Left, int Top) override { FPanel.SetPosition(Left, Top); }
    int IsRightAligned() override { return 1; }
    int WindowWidth() override { return FPanel.width(); }
    bool EndEditing() override
    {
        if (!FPanel.IsEditing())
            return false;
        FPanel.EndEdit();
        return true;
    }
    // The project closed: nothing is drawn any more.
    void Reset()
    {
        FPanel.ClearAndHide();
        FPanel.ResetClosed();
        FLastSet = nullptr;
        FWanted = false;
    }

private:
    TfrmCompInputParamEdit& FPanel;
    TCompInputParamBoard FBoard;
    TCaComponentSet* FLastSet = nullptr;
    bool FWanted = false;
};

TCompInputParamToolForm* ToolFormOf(TfrmCompInputParamEdit* Panel)
{
    if (Panel)
        for (QObject* child : Panel->children())
            if (auto* tool = dynamic_cast<TCompInputParamToolForm*>(child))
                return tool;
    return nullptr;
}

} // namespace

TfrmCompInputParamEdit* TfrmMain::GetCompInputParamForm() const
{
    return static_cast<TfrmCompInputParamEdit*>(FCompInputParam.data());
}

void TfrmMain::CreateCompInputParamForm()
{
    TfrmImage* image = GetImageForm();
    if (!image || FCompInputParam)
        return;
    auto* panel = new TfrmCompInputParamEdit(this);
    panel->hide();
    FCompInputParam = panel;
    image->Board().GetRelatedForms().Add(new TCompInputParamToolForm(*panel, *image));
    // The placement in progress starts again with the value entered.
    panel->OnParamChanged = [this] {
        if (TfrmImage* board = GetImageForm())
            board->Board().ContinueLastShape();
    };
}

void TfrmMain::FreeCompInputParamForm()
{
    TfrmCompInputParamEdit* panel = GetCompInputParamForm();
    if (TCompInputParamToolForm* tool = ToolFormOf(panel))
        if (TfrmImage* image = GetImageForm())
            image->Board().GetRelatedForms().Remove(tool);
    delete panel;
}

void TfrmMain::CloseCompInputParamProject()
{
    if (TCompInputParamToolForm* tool = ToolFormOf(GetCompInputParamForm()))
        tool->Reset();
}
