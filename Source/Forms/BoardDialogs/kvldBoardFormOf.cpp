/*
 * Finds the form by walking all widgets of the application and comparing each TfrmImage's view
 * with the given pointer; the view itself is never dereferenced.
 */
#include "Forms/BoardDialogs/kvldBoardFormOf.h"

#include "Forms/DrawingBoard/fmImage.h"

#include <QApplication>

TfrmImage* kvld::BoardFormOf(const IImageForm* View)
{
    if (!View)
        return nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* form = qobject_cast<TfrmImage*>(widget); form && form->ImageForm().get() == View)
            return form;
    return nullptr;
}
