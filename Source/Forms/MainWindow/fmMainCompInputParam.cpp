// The placement parameter panel "构件布置参数": the main window makes it once
// and hands it to the drawing board, which keeps it among the tool forms it
// shows beside the plan while a definition with placement parameters is
// drawn, ends a value being typed at the next press on the plan and starts
// the placement again after every value entered.
#include "Forms/MainWindow/fmMain.h"

#include "Forms/DrawingBoard/fmCompInputParamEdit.h"
#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Forms/DrawingBoard/kvldBoardToolForms.h"

#include <QObject>
#include <QPointer>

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
    image->SetCompInputParamForm(panel);
}

void TfrmMain::FreeCompInputParamForm()
{
    if (TfrmImage* image = GetImageForm())
        image->SetCompInputParamForm(nullptr);
    delete GetCompInputParamForm();
}

void TfrmMain::CloseCompInputParamProject()
{
    if (auto* tool = kvld::ToolFormOf<kvld::TCompInputParamToolForm>(GetCompInputParamForm()))
        tool->Reset();
}
