// The associated sheet thumbnail "缩略图": made once with the hosted forms,
// docked into the pane "关联图纸", handed the drawing board, told of the
// open project's changes, caught up when its pane shows, and emptied when the
// project closes. The board runs its handlers when it opened or is about to
// leave a sheet, repainted, moved its view, or was reset; while it loads a
// sheet's picture, the forms are off and the progress bar shows how much of
// the file is read.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/AssociateImage/fmAssociateImage.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldAssociateImageHooks.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Ui/fmMessageWindow.h"

#include <QDockWidget>
#include <QProgressBar>

TfrmAssociateImage* TfrmMain::GetAssociateImageForm() const
{
    return static_cast<TfrmAssociateImage*>(FAssociateImage.data());
}

void TfrmMain::CreateAssociateImageForm()
{
    if (FAssociateImage)
        return;
    auto* form = new TfrmAssociateImage(this);
    form->hide();
    FAssociateImage = form;
    FProjectObservers.push_back(&form->Logic());
    // A sheet's picture loads with every form switched off and the window's
    // progress bar showing.
    form->Logic().EnableForms = [this](bool Enabled) {
        ::EnableForms(Enabled);
        ProgressBar1->setVisible(!Enabled);
        if (!Enabled)
            ProgressBar1->setValue((ProgressBar1->value() + 1) % (ProgressBar1->maximum() + 1));
    };
    // The reader's share of the file, over the bar's whole range.
    form->Logic().OnLoadProgress = [this](int Percent) {
        ProgressBar1->setVisible(true);
        const int low = ProgressBar1->minimum();
        ProgressBar1->setValue(low + (ProgressBar1->maximum() - low) * Percent / 100);
    };
    if (TfrmImage* image = GetImageForm()) {
        form->SetImageForm(image->ImageForm());
        image->SetAssociateImageForm(form);
    }
    // A refresh heard while the pane was hidden is caught up when it shows.
    if (QDockWidget* pane = GetPane("AssociateImageDock"))
        connect(pane, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
            TfrmAssociateImage* thumbnail = GetAssociateImageForm();
            if (Visible && thumbnail && thumbnail->Logic().IsRefreshPending())
                thumbnail->Logic().Refresh();
        });
}

void TfrmMain::FreeAssociateImageForm()
{
    if (TfrmImage* image = GetImageForm())
        image->SetAssociateImageForm(nullptr);
    delete FAssociateImage.data();
}

void TfrmMain::CloseAssociateImageProject()
{
    if (TfrmAssociateImage* form = GetAssociateImageForm())
        form->Logic().ClearView();
}
