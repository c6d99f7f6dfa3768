/*
 * Connects three panels to the drawing board's list of tool forms and gives the placement panel's
 * search access to the board's sheet. The wrappers pass the list's calls on to their panels:
 * UpdateForComponentSet fills the panel and hides it when it does not apply, but leaves the
 * showing to ShowWindow. A wrapper is a QObject child of its panel and holds the board through a
 * QPointer, so either of the two may be destroyed first.
 */
#include "Forms/DrawingBoard/kvldBoardToolForms.h"

#include "BusiModel/BluePrint/unCaBluePrint.h"
#include "BusiModel/Commands/PlanView/unCaImageMediator.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmCompInputParamEdit.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/Properties/fmLineAreaPXSet.h"

namespace kvld {

namespace {

// The board as the placement panel's search sees it; the board may go first
// when the main window frees its forms.
class TCompInputParamBoard : public ICompInputParamBoard {
public:
    explicit TCompInputParamBoard(TfrmImage& Image) : FImage(&Image) {}

    bool HasSheet() override { return Sheet() != nullptr; }
    bool IsCadSheet() override
    {
        TCaBluePrint* sheet = Sheet();
        return sheet && sheet->IsCadFile();
    }
    bool HasProject() override { return TImageBoard::CurrentProject() != nullptr; }
    void FindCadTexts(std::string_view Text, std::vector<std::size_t>& Found) override
    {
        if (FImage)
            FImage->Board().FindCadText(Text, Found, false);
    }
    bool ShowCadEntity(std::size_t Entity, cad::TCadBox& Box) override
    {
        return FImage && FImage->Board().ZoomToEntity(Entity, Box);
    }
    bool IsSetPlacedAt(const TPlacedSetKey& Key, const cad::TCadBox& Box) override
    {
        TCaBluePrint* sheet = Sheet();
        // The qualifier is needed, because inside this class the plain name finds the member,
        // which hides the free function.
        return sheet && kvld::IsSetPlacedAt(*sheet, Key, Box);
    }
    void FlashRect(const cad::TCadBox& Box) override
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
    // Looked up on each call rather than kept, so it follows the mediator's current sheet; null
    // once the board is gone, which makes the sheet queries answer false.
    TCaBluePrint* Sheet() const { return FImage ? FImage->Board().GetMediator().GetBluePrint() : nullptr; }

    QPointer<TfrmImage> FImage;
};

// A panel the user closed opens again for the next definition; shown only
// for a definition whose section it edits.
class TAreaPXInputToolForm : public TBoardToolForm {
public:
    TAreaPXInputToolForm(TfrmAreaComSetPXInput& Panel, TfrmImage& Board) : TBoardToolForm(Panel, Board), FPanel(Panel) {}

    void ShowWindow() override { FPanel.ShowPanel(); }
    void HideWindow() override { FPanel.HidePanel(); }
    void HideWhenIdle() override
    {
        if (TDrawRelativeFormList::IsShowingIdle(FPanel))
            FPanel.HidePanel();
    }
    void ResetClosedByUser() override { FPanel.ClearClosed(); }
    bool UpdateForComponentSet(TCaComponentSet* Set) override
    {
        // EditDefinition has to come first, because IsApplicable takes no argument and answers for
        // the definition the panel holds.
        FPanel.EditDefinition(Set);
        if (!FPanel.IsApplicable())
            FPanel.HidePanel();
        return FPanel.IsApplicable();
    }
    bool IsClosedByUser() override { return FPanel.IsClosed(); }
    bool IsApplicable() override { return FPanel.IsApplicable(); }
    void SetWindowPosition(int Left, int Top) override { FPanel.MoveTo(Left, Top); }
    int IsRightAligned() override { return 0; }
    int WindowWidth() override { return FPanel.width(); }

private:
    TfrmAreaComSetPXInput& FPanel;
};

// Shown for line definitions with a width.
class TLinePanelToolForm : public TBoardToolForm {
public:
    TLinePanelToolForm(TfrmLineAreaPXSet& Panel, TfrmImage& Board) : TBoardToolForm(Panel, Board), FPanel(Panel) {}

    void ShowWindow() override { FPanel.show(); }
    void HideWindow() override { FPanel.hide(); }
    // The drawing ended: the panel forgets the definition, so that nothing
    // shows it again before the next one is drawn.
    void HideWhenIdle() override { FPanel.ClosePanel(); }
    void ResetClosedByUser() override { FPanel.Logic().ClearClosed(); }
    bool UpdateForComponentSet(TCaComponentSet* Set) override
    {
        // The project is handed over again with each definition, and before it, so that the logic
        // does not go on with a project that was current earlier.
        FPanel.Logic().SetProject(TImageBoard::CurrentProject());
        FPanel.SetComponentSet(Set);
        if (!FPanel.Logic().IsApplicable())
            FPanel.hide();
        return FPanel.Logic().IsApplicable();
    }
    bool IsClosedByUser() override { return FPanel.Logic().IsClosed(); }
    bool IsApplicable() override { return FPanel.Logic().IsApplicable(); }
    void SetWindowPosition(int Left, int Top) override { FPanel.SetScreenPosition(Left, Top); }
    int IsRightAligned() override { return 0; }
    int WindowWidth() override { return FPanel.width(); }

private:
    TfrmLineAreaPXSet& FPanel;
};

} // namespace

// Parenting to Panel makes the panel delete the tool form along with its other children; joining
// the list here is paired with the removal in the destructor.
TBoardToolForm::TBoardToolForm(QObject& Panel, TfrmImage& Board) : QObject(&Panel), FBoard(&Board)
{
    Board.Board().GetRelatedForms().Add(this);
}

TBoardToolForm::~TBoardToolForm()
{
    // The QPointer reads null once the board is destroyed, and then there is no list left to
    // leave.
    if (FBoard)
        FBoard->Board().GetRelatedForms().Remove(this);
}

// The panel's logic gets a plain pointer to the search object, while FSearch owns it. The
// destructor does not take that pointer back, so Detach has to run before the tool form is deleted
// if the panel lives on.
TCompInputParamToolForm::TCompInputParamToolForm(TfrmCompInputParamEdit& Panel, TfrmImage& Board)
    : TBoardToolForm(Panel, Board), FPanel(Panel), FSearch(std::make_unique<TCompInputParamBoard>(Board))
{
    FPanel.Logic().SetBoard(FSearch.get());
}

// Made last of the panel's parts and gone after its logic: the panel's own
// end must not reach back into it.
TCompInputParamToolForm::~TCompInputParamToolForm() = default;

void TCompInputParamToolForm::Detach() { FPanel.Logic().SetBoard(nullptr); }

void TCompInputParamToolForm::ShowWindow() { FPanel.show(); }

void TCompInputParamToolForm::HideWindow() { FPanel.HideForm(); }

void TCompInputParamToolForm::HideWhenIdle()
{
    if (TDrawRelativeFormList::IsShowingIdle(FPanel))
        FPanel.HideForm();
}

bool TCompInputParamToolForm::UpdateForComponentSet(TCaComponentSet* Set)
{
    // Definitions are compared by address. Closed while A is drawn, the panel stays closed when A
    // comes again, but B clears the flag; a null Set in between counts as a change too, so A after
    // null also clears it.
    if (Set != FLastSet)
        FPanel.ResetClosed();
    FLastSet = Set;
    FWanted = FPanel.SetComponentSet(Set);
    if (!FWanted)
        FPanel.HideForm();
    return FWanted;
}

bool TCompInputParamToolForm::IsClosedByUser() { return FPanel.IsClosedByUser(); }

void TCompInputParamToolForm::SetWindowPosition(int Left, int Top) { FPanel.SetPosition(Left, Top); }

int TCompInputParamToolForm::WindowWidth() { return FPanel.width(); }

// True tells the caller that an edit was open and has been ended here.
bool TCompInputParamToolForm::EndEditing()
{
    if (!FPanel.IsEditing())
        return false;
    FPanel.EndEdit();
    return true;
}

void TCompInputParamToolForm::Reset()
{
    FPanel.ClearAndHide();
    FPanel.ResetClosed();
    // Forgetting the pointer makes the next definition count as new, even one allocated at the
    // address of the last.
    FLastSet = nullptr;
    FWanted = false;
}

// The panel owns the result as its QObject parent, so the caller need not delete it; deleting it
// earlier takes it off the board's list.
TBoardToolForm* NewAreaPXInputToolForm(TfrmAreaComSetPXInput& Panel, TfrmImage& Board)
{
    return new TAreaPXInputToolForm(Panel, Board);
}

TBoardToolForm* NewLinePanelToolForm(TfrmLineAreaPXSet& Panel, TfrmImage& Board)
{
    return new TLinePanelToolForm(Panel, Board);
}

} // namespace kvld
