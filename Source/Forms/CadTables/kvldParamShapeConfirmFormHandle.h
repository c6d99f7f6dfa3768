#pragma once
// The command's hold on its picture grid: the grid may still be running its
// own OK or Cancel when the command finishes and drops the handle, so the
// handle watches it by QPointer, unbinds the command's events, and lets the
// event loop free it.
#include "BusiModel/Commands/CadTables/kvldParamShapeConfirmForm.h"
#include "Forms/CadTables/fmCADSheetWithParamShapeDistinguishConfirmForm.h"

#include <QPointer>


namespace kvld {

class TParamShapeConfirmFormHandle : public IParamShapeConfirmForm {
public:
    explicit TParamShapeConfirmFormHandle(QWidget* Parent);
    ~TParamShapeConfirmFormHandle() override;

    TCadSheetConfirm& Logic() override;
    void SetProject(TObject* Project) override;
    void SetLibraryEntry(TCaSysComponentSet* Entry) override;
    void SetOnClosed(std::function<void()> Closed) override;
    TCaBaseParameterizeShape* GetParamShape() const override;
    void DisableUntilChosen() override;
    bool Init(const std::string& Caption, int Kind, bool Split, const TCaCADSheetData* Sheet) override;
    void ShowModeless() override;
    bool IsVisible() const override;

    TfrmCADSheetWithParamShapeDistinguishConfirmForm* Form() const { return FForm; }

private:
    QPointer<TfrmCADSheetWithParamShapeDistinguishConfirmForm> FForm;
    // What Logic answers once the form is gone.
    std::unique_ptr<TCadSheetConfirm> FGone;
};

} // namespace kvld
