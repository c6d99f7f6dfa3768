// The board's "构件属性" for a clicked component.
#include "Forms/DrawingBoard/fmImageDialogs.h"

#include "Forms/DrawingBoard/fmImage.h"
#include "Forms/Properties/fmEstProperties.h"

kvld::TLoadedDialogAnswer TfrmImageDialogs::ShowComponentProperties(TCaComponent& Component,
                                                                    std::string_view SpanText, IImageForm& Board)
{
    TfrmEstProperties dialog(&FForm);
    if (!dialog.LoadComponent(Component, SpanText))
        return kvld::TLoadedDialogAnswer::NotLoaded;
    dialog.SetLocator(&Board);
    return dialog.exec() == QDialog::Accepted ? kvld::TLoadedDialogAnswer::Ok : kvld::TLoadedDialogAnswer::Cancel;
}
