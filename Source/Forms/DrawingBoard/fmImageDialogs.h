#pragma once
// The drawing board's dialogs as the form opens them, modally over the board;
// the forms of the note component and
// eccentricity panels are not part of this program yet and answer as
// cancelled (not loaded).
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"

#include <QPointer>

class TfrmImage;
class TfrmNewDigitizerWizard;

class TfrmImageDialogs : public kvld::IBoardDialogs {
public:
    // Installs itself as the board's dialogs and wires the mediator's reports.
    explicit TfrmImageDialogs(TfrmImage& Form);
    ~TfrmImageDialogs() override;
    TfrmImageDialogs(const TfrmImageDialogs&) = delete;
    TfrmImageDialogs& operator=(const TfrmImageDialogs&) = delete;

    bool ShowVerifyEntry(kvld::TVerifyEntry& Entry, int Left, int Top) override;
    int VerifyEntryHeight() override;
    bool ShowVerifyFirstEntry(double& X, double& Y, double ScaleX, double ScaleY, std::string_view UnitText,
                              bool& VerifyPoint, int Left, int Top) override;
    bool ShowSetGridLength(kvld::TSetGridLength& Dialog) override;
    bool HasGridLengthOption(std::string_view PrecisionText) override;
    void SaveGridLengthOption(std::string_view ScaleText, std::string_view PrecisionText) override;
    void FillGridLengthCombo() override {}
    bool ShowRegionProperty(TObject* Region, TCaProject* Project) override;
    // The slab hole's sizes in "通用输入框": what the box evaluated on OK.
    bool AskRadius(std::string& Radius) override;
    bool AskRectangle(std::string& First, std::string& Second) override;
    kvld::TLoadedDialogAnswer ShowComponentProperties(TCaComponent& Component, std::string_view SpanText,
                                                      IImageForm& Board) override;
    kvld::TLoadedDialogAnswer ShowNoteComponentProperties(TCaComponent& Component, TCaProject& Project,
                                                          TCaBaseShape* CurrentShape) override;
    bool ShowScaleDialog() override;
    bool AskScale(TCaBluePrint& Sheet, TScaleAnswer& Answer) override;
    bool AskRotateAngle(double& AngleRadians) override;
    bool AskNewSheet(std::string& Name, int& Width, int& Height) override;
    bool AskSheetName(TCaBluePrint& Sheet, std::string& Name) override;
    kvld::TLoadedDialogAnswer ShowNoteTemplateProperties(TCaTemplateComponent& Template, TCaProject& Project) override;
    bool ShowSelectNoteComponent(TCaSysNoteComponent*& Chosen) override;
    TCaComponentSet* ShowNewShapeWizard(int Kind) override;
    void EndNewShapeWizard() override;
    bool ShowNoteEditor(TCaNote& Note, bool IsNote) override;
    bool ShowDimensionProperties(TObject* Dimension) override;
    bool ShowArcProperties(TCaDigitizerPoint* Point) override;
    bool ShowAreaEccentricity(TCaDigitizerShape& Shape, int Left, int Top) override;
    bool ShowLineAreaEccentricity(int Left, int Top) override;
    void HideEccentricityForms() override;
    std::string FloorBoxText() override;
    // Editing commands: offset, mirror copy.
    bool ShowDistance(kvld::TDistance& Dialog) override;
    bool ConfirmFlipCopyDelete() override;

private:
    TfrmImage& FForm;
    // The wizard of the last OK until the board ends it.
    QPointer<TfrmNewDigitizerWizard> FFinishedWizard;
};
