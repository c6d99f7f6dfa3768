// The docked forms the main window makes once and hands the board: the board
// keeps a reference to each and links itself into those that work with it.
#include "Forms/DrawingBoard/fmImage.h"

#include "Forms/AssociateImage/fmAssociateImage.h"
#include "Forms/DrawingBoard/fmAreaComSetPXInput.h"
#include "Forms/DrawingBoard/fmCompInputParamEdit.h"
#include "Forms/DrawingBoard/kvldAssociateImageHooks.h"
#include "Forms/DrawingBoard/kvldBoardPropertyViews.h"
#include "Forms/DrawingBoard/kvldBoardToolForms.h"
#include "Forms/DrawingBoard/kvldSteelPropertyView.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/Properties/fmLineAreaPXSet.h"
#include "Forms/Sheets/fmModPageFloor.h"
#include "BusiModel/Commands/Framework/kvldWaitingCommands.h"

#include <QLabel>
#include <QStatusBar>

#include <utility>

namespace {

constexpr const char* kAssociateHandlers[] = {kvld::kAssociateOpenForView, kvld::kAssociateSaveViewState,
                                              kvld::kAssociateRepaintView, kvld::kAssociateFollowBoard,
                                              kvld::kAssociateClearView};

// The panel set in Field joins the board's tool forms through Join, the one
// set before leaves them.
template <class TPanel, class TJoin>
void LendPanel(QPointer<TPanel>& Field, TPanel* Panel, TJoin Join)
{
    delete kvld::ToolFormOf<kvld::TBoardToolForm>(Field.data());
    Field = Panel;
    if (Panel)
        Join(*Panel);
}

} // namespace

void TfrmImage::SetEstimatingForm(TfrmEstimating* Form)
{
    FEstimating = Form;
    UpdatePropertyViewsHandler();
}

void TfrmImage::UpdatePropertyViewsHandler()
{
    const bool any = FEstimating || FSteelViews[0] || FSteelViews[2];
    FBoard->SetActionHandler(kvld::kRefreshPropertyViews,
                             any ? std::function<void()>([this] { RefreshPropertyViews(); }) : nullptr);
}

void TfrmImage::SetSteelPropertyView1(QObject* View) { SetSteelPropertyView(0, View); }
void TfrmImage::SetSteelPropertyView2(QObject* View) { SetSteelPropertyView(1, View); }
void TfrmImage::SetSteelPropertyView3(QObject* View) { SetSteelPropertyView(2, View); }

void TfrmImage::SetSteelPropertyView(int Index, QObject* View)
{
    FSteelViews[Index] = View;
    if (Index == 1)
        FBoard->SetActionHandler(kvld::kRefreshSecondSteelView,
                                 View ? std::function<void()>([this] { RefreshSteelPropertyView(1); }) : nullptr);
    else
        UpdatePropertyViewsHandler();
}

// A view already gone, or one that is no steel property view, is skipped.
void TfrmImage::RefreshSteelPropertyView(int Index)
{
    if (auto* view = dynamic_cast<kvld::ISteelPropertyView*>(FSteelViews[Index].data()))
        view->RefreshView();
}

void TfrmImage::SetStatusBar(QStatusBar* StatusBar)
{
    FStatusBar = StatusBar;
    FBoard->SetActionHandler(kvld::kClearStatusTexts, StatusBar ? std::function<void()>([this] {
        if (!FStatusBar)
            return;
        // The floor of the sheet and the other panels are the window's own.
        for (QLabel* panel : FStatusBar->findChildren<QLabel*>())
            if (kvld::IsNotAvailableText(panel->text().toStdString()))
                panel->clear();
    }) : nullptr);
}

TfrmEstimating* TfrmImage::EstimatingForm() const { return FEstimating.data(); }

// Rebuilt while it is in front, else marked for its next showing; a list with
// no project has nothing to follow.
void TfrmImage::RefreshPropertyViews()
{
    RefreshSteelPropertyView(0);
    RefreshSteelPropertyView(2);
    if (FEstimating && FEstimating->Logic().GetProject())
        FEstimating->Logic().Refresh();
}

void TfrmImage::SetCompInputParamForm(TfrmCompInputParamEdit* Form)
{
    if (FCompInputParam == Form)
        return;
    if (FCompInputParam) {
        if (auto* tool = kvld::ToolFormOf<kvld::TCompInputParamToolForm>(FCompInputParam.data()))
            tool->Detach();
        FCompInputParam->OnParamChanged = nullptr;
    }
    LendPanel(FCompInputParam, Form, [this](TfrmCompInputParamEdit& Panel) { new kvld::TCompInputParamToolForm(Panel, *this); });
    if (!Form)
        return;
    // The placement in progress starts again with the value entered.
    Form->OnParamChanged = [this] { FBoard->ContinueLastShape(); };
}

TfrmCompInputParamEdit* TfrmImage::CompInputParamForm() const { return FCompInputParam.data(); }

void TfrmImage::SetAreaPXInputForm(TfrmAreaComSetPXInput* Form)
{
    if (FAreaPXInput == Form)
        return;
    LendPanel(FAreaPXInput, Form, [this](TfrmAreaComSetPXInput& Panel) { kvld::NewAreaPXInputToolForm(Panel, *this); });
}

TfrmAreaComSetPXInput* TfrmImage::AreaPXInputForm() const { return FAreaPXInput.data(); }

void TfrmImage::SetLineAreaPXSetForm(TfrmLineAreaPXSet* Form)
{
    if (FLineAreaPXSet == Form)
        return;
    LendPanel(FLineAreaPXSet, Form, [this](TfrmLineAreaPXSet& Panel) { kvld::NewLinePanelToolForm(Panel, *this); });
}

TfrmLineAreaPXSet* TfrmImage::LineAreaPXSetForm() const { return FLineAreaPXSet.data(); }

// The thumbnail opens, repaints, follows and clears with the board's view.
void TfrmImage::SetAssociateImageForm(TfrmAssociateImage* Form)
{
    FAssociateImage = Form;
    for (const char* name : kAssociateHandlers)
        FBoard->SetActionHandler(name, nullptr);
    if (!Form)
        return;
    using TStep = void (kvld::TAssociateImage::*)();
    static constexpr std::pair<const char*, TStep> kSteps[] = {
        {kvld::kAssociateOpenForView, &kvld::TAssociateImage::OpenForView},
        {kvld::kAssociateSaveViewState, &kvld::TAssociateImage::SaveViewState},
        {kvld::kAssociateRepaintView, &kvld::TAssociateImage::RepaintView},
        {kvld::kAssociateFollowBoard, &kvld::TAssociateImage::FollowBoard},
        {kvld::kAssociateClearView, &kvld::TAssociateImage::ClearView},
    };
    for (const auto& [name, step] : kSteps)
        FBoard->SetActionHandler(name, [form = QPointer<TfrmAssociateImage>(Form), step = step] {
            if (form)
                (form->Logic().*step)();
        });
}

TfrmAssociateImage* TfrmImage::AssociateImageForm() const { return FAssociateImage.data(); }

void TfrmImage::ForgetDockedForms()
{
    SetOverviewForm(nullptr);
    SetAssociateImageForm(nullptr);
    SetEstimatingForm(nullptr);
    SetCompInputParamForm(nullptr);
    SetAreaPXInputForm(nullptr);
    SetLineAreaPXSetForm(nullptr);
    SetModPageFloorForm(nullptr);
    SetRotateAngleForm(nullptr);
    for (int i = 0; i < 3; ++i)
        SetSteelPropertyView(i, nullptr);
    SetStatusBar(nullptr);
}
