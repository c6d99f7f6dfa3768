#include "Forms/CadTables/kvldParamShapeConfirmFormHandle.h"

#include "Forms/CadTables/fmCADSheetWithParamShapeDistinguishConfirmForm.h"

#include <utility>

namespace kvld {

TParamShapeConfirmFormHandle::TParamShapeConfirmFormHandle(QWidget* Parent)
    : FForm(new TfrmCADSheetWithParamShapeDistinguishConfirmForm(Parent))
{
}

TParamShapeConfirmFormHandle::~TParamShapeConfirmFormHandle()
{
    if (!FForm)
        return;
    FForm->OnClosed = nullptr;
    TCadSheetConfirm& logic = FForm->Logic();
    logic.OnGetColumnCaptions = nullptr;
    logic.OnCheckColumns = nullptr;
    logic.OnReadRows = nullptr;
    logic.OnApplyRows = nullptr;
    FForm->hide();
    FForm->deleteLater();
}

TCadSheetConfirm& TParamShapeConfirmFormHandle::Logic()
{
    if (FForm)
        return FForm->Logic();
    if (!FGone)
        FGone = std::make_unique<TCadSheetConfirm>();
    return *FGone;
}

void TParamShapeConfirmFormHandle::SetProject(TObject* Project)
{
    if (FForm)
        FForm->SetProject(Project);
}

void TParamShapeConfirmFormHandle::SetLibraryEntry(TCaSysComponentSet* Entry)
{
    if (FForm)
        FForm->LibraryEntry = Entry;
}

void TParamShapeConfirmFormHandle::SetOnClosed(std::function<void()> Closed)
{
    if (FForm)
        FForm->OnClosed = std::move(Closed);
}

TCaBaseParameterizeShape* TParamShapeConfirmFormHandle::GetParamShape() const
{
    return FForm ? FForm->GetParamShape() : nullptr;
}

void TParamShapeConfirmFormHandle::DisableUntilChosen()
{
    if (FForm)
        FForm->SetEditingEnabled(false);
}

bool TParamShapeConfirmFormHandle::Init(const std::string& Caption, int Kind, bool Split, const TCaCADSheetData* Sheet)
{
    return FForm && FForm->Init(Caption, Kind, Split, Sheet);
}

void TParamShapeConfirmFormHandle::ShowModeless()
{
    if (!FForm)
        return;
    FForm->show();
    FForm->raise();
    FForm->activateWindow();
}

bool TParamShapeConfirmFormHandle::IsVisible() const { return FForm && FForm->isVisible(); }

} // namespace kvld
