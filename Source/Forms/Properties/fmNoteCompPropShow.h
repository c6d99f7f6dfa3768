#pragma once
// The dialog "便签构件属性" of a placed note: its look on the plan (font,
// colours, transparency, alignment, note text) over the note parameter frame.
// What it decides lives in kvld::TNoteCompPropShow.
#include "Forms/Properties/kvldNoteCompPropShow.h"
#include "Forms/DrawingBoard/kvldBoardDialogsIntf.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSplitter;
class QToolButton;
class TfrmNoteCompProperties;
namespace kvld {
class TColorButton;
}

class TfrmNoteCompPropShow : public QDialog {
    Q_OBJECT

public:
    explicit TfrmNoteCompPropShow(QWidget* Parent = nullptr, bool TemplateVariant = false);
    ~TfrmNoteCompPropShow() override;

    kvld::TNoteCompPropShow& Logic() { return FLogic; }
    TfrmNoteCompProperties& Frame() const { return *FFrame; }

    bool LoadComponent(TCaComponent* Component, TCaProject* Project, std::uint8_t Mode);
    // The template variant's load.
    bool LoadTemplate(TCaTemplateComponent* Template, TCaProject* Project, std::uint8_t Mode);
    bool BindNoteShape(TCaBaseShape* Shape);
    void CancelChanges() { FLogic.CancelChanges(); }
    // The controls' values as the note stores them.
    kvld::TNoteFormat Format() const;
    // "确定": the OK sequence; the dialog stays open when it is refused.
    void btnOkClick();
    // The format panel opened or closed.
    void SetFormatExpanded(bool Expanded);

    QToolButton* btnFormat = nullptr;
    QWidget* pnlFormat = nullptr;
    QPlainTextEdit* mmReadOnlyText = nullptr;
    QPlainTextEdit* mmNoteText = nullptr;
    QFontComboBox* cbbFontName = nullptr;
    QDoubleSpinBox* edtFontSize = nullptr;
    kvld::TColorButton* ceFontColor = nullptr;
    kvld::TColorButton* edtBorderColor = nullptr;
    QSlider* rzTransparency = nullptr;
    QToolButton* btnAlignLeft = nullptr;
    QToolButton* btnAlignCenter = nullptr;
    QToolButton* btnAlignRight = nullptr;
    QCheckBox* chkAutoSize = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildFormatPanel();
    void ApplyFontToMemos();

    TfrmNoteCompProperties* FFrame = nullptr;
    kvld::TNoteCompPropShow FLogic;
};

// The template variant: the template of a new note definition, without the
// format panel.
class TfrmNoteTempPropShow : public TfrmNoteCompPropShow {
public:
    explicit TfrmNoteTempPropShow(QWidget* Parent = nullptr) : TfrmNoteCompPropShow(Parent, true) {}
};

namespace kvld {

// The template dialog over a new note's template, shown modally; every answer
// but OK gives the template back what it had.
TLoadedDialogAnswer ShowNoteTemplateDialog(QWidget* Parent, TCaTemplateComponent& Template, TCaProject& Project);

// The dialog over a placed note, shown modally; every answer but OK gives
// the note back what it had (NotLoaded when it could not load).
TLoadedDialogAnswer ShowNoteComponentDialog(QWidget* Parent, TCaComponent& Component, TCaProject& Project,
                                            TCaBaseShape* Shape);

} // namespace kvld
