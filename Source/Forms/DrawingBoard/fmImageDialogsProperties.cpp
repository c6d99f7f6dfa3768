// The board's "构件属性" for a clicked component and "便签构件属性" for a note.
#include "Forms/DrawingBoard/fmImageDialogs.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Forms/Properties/fmNoteCompPropShow.h"
#include "Forms/Properties/fmSelNoteComp.h"

// Runs the property dialogs modally over the form and turns their outcome into the board's answer.
// NotLoaded means the dialog could not take the component and was never shown, while Cancel means
// the user saw it and left without OK.
kvld::TLoadedDialogAnswer TfrmImageDialogs::ShowComponentProperties(TCaComponent& Component,
                                                                    std::string_view SpanText, IImageForm& Board)
{
    TfrmEstProperties dialog(&FForm);
    if (!dialog.LoadComponent(Component, SpanText))
        return kvld::TLoadedDialogAnswer::NotLoaded;
    // The board's own locator, held weakly: the dialog must not keep it alive.
    const std::shared_ptr<IImageForm> board = FForm.ImageForm();
    // The locator is passed on only when the caller's board is the very one this form holds. For
    // another board the dialog gets an empty weak pointer.
    dialog.SetLocator(board.get() == &Board ? std::weak_ptr<IImageForm>(board) : std::weak_ptr<IImageForm>());
    return dialog.exec() == QDialog::Accepted ? kvld::TLoadedDialogAnswer::Ok : kvld::TLoadedDialogAnswer::Cancel;
}

kvld::TLoadedDialogAnswer TfrmImageDialogs::ShowNoteComponentProperties(TCaComponent& Component, TCaProject& Project,
                                                                        TCaBaseShape* CurrentShape)
{
    return kvld::ShowNoteComponentDialog(&FForm, Component, Project, CurrentShape);
}

kvld::TLoadedDialogAnswer TfrmImageDialogs::ShowNoteTemplateProperties(TCaTemplateComponent& Template,
                                                                       TCaProject& Project)
{
    return kvld::ShowNoteTemplateDialog(&FForm, Template, Project);
}

bool TfrmImageDialogs::ShowSelectNoteComponent(TCaSysNoteComponent*& Chosen)
{
    TfrmSelNoteComp dialog(&FForm);
    dialog.LoadStore();
    // OK with nothing selected counts as a cancel, so Chosen is written only together with a true
    // answer and otherwise keeps the caller's value.
    if (dialog.exec() != QDialog::Accepted || !dialog.SelectedComponent())
        return false;
    Chosen = dialog.SelectedComponent();
    return true;
}
