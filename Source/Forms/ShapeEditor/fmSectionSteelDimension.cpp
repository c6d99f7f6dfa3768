// The dimension box of the rebar editor: clicking the length of a side of a
// user-drawn section opens a box over it; Enter takes a changed value, Esc
// and leaving the box drop it. A refused value leaves the old one in the box.
#include "Forms/ShapeEditor/fmSectionSteelConfig.h"

#include "Platform/Core/kvldNotifier.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

// The box is a child of the canvas, so its positions are canvas pixels. Its events pass through
// this form's filter, which lets ShapeLabelEvent act before the line edit does.
void TfrmSectionSteelConfig::CreateShapeLabel()
{
    edtShapeLabel = new QLineEdit(Image);
    edtShapeLabel->setObjectName("edtShapeLabel");
    edtShapeLabel->setAlignment(Qt::AlignCenter);
    edtShapeLabel->setFixedWidth(60);
    edtShapeLabel->hide();
    edtShapeLabel->installEventFilter(this);
}

// Returning true keeps the event from the line edit; false lets normal editing go on.
bool TfrmSectionSteelConfig::ShapeLabelEvent(QEvent* Event)
{
    switch (Event->type()) {
    // Accepting the override makes Qt deliver Esc as an ordinary key press, which the next case
    // handles, instead of firing the shortcut.
    case QEvent::ShortcutOverride:
        // Esc belongs to the box, not to "停止".
        if (static_cast<QKeyEvent*>(Event)->key() == Qt::Key_Escape) {
            Event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Escape) {
            HideShapeLabel();
            FocusCanvas();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const bool changed = edtShapeLabel->text().toStdString() != FLogic.DimensionText(FLabelIndex);
            // An unchanged text closes the box without touching the section. A changed one closes
            // it only when accepted; after a refusal the box stays open with the focus.
            if (!changed || ApplyShapeLabel()) {
                HideShapeLabel();
                FocusCanvas();
            }
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // A refusal's message takes the focus for a moment; the box stays.
        if (QApplication::activeModalWidget() == nullptr && edtShapeLabel->isVisible()
            && static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason)
            HideShapeLabel();
        break;
    default:
        break;
    }
    return false;
}

bool TfrmSectionSteelConfig::ShapeLabelClick(QPoint At)
{
    // A pending value goes in before the lookup below, because a new length can move the dimension
    // texts and so change what lies under the point.
    if (edtShapeLabel->isVisible() && FLabelIndex >= 0
        && edtShapeLabel->text().toStdString() != FLogic.DimensionText(FLabelIndex) && !ApplyShapeLabel())
        return false;
    if (!FLogic.GetIsCustomSection())
        return true;
    double x = 0;
    double y = 0;
    ScreenToSection(At, x, y);
    double textX = 0;
    double textY = 0;
    double length = 0;
    int index = -1;
    if (!FLogic.FindDimensionAt(x, y, index, textX, textY, length)) {
        HideShapeLabel();
        FocusCanvas();
        return true;
    }
    FLabelIndex = index;
    const kvld::TViewTransform view = View();
    // The text position is in section coordinates, so the box lands on the label at the current
    // zoom and pan. With a centre at x = 200 the 60 pixel wide box starts at 170.
    const QPoint centre(static_cast<int>(kvld::WorldToScreenX(textX, view)),
                        static_cast<int>(kvld::WorldToScreenY(textY, view)));
    edtShapeLabel->setText(QString::fromStdString(FLogic.DimensionText(index)));
    edtShapeLabel->move(centre - QPoint(edtShapeLabel->width() / 2, edtShapeLabel->height() / 2));
    edtShapeLabel->show();
    edtShapeLabel->selectAll();
    edtShapeLabel->setFocus();
    return true;
}

bool TfrmSectionSteelConfig::ApplyShapeLabel()
{
    // Read before the attempt, so that a refusal can put this text back.
    const std::string old = FLogic.DimensionText(FLabelIndex);
    const std::string message = FLogic.ApplyDimension(FLabelIndex, edtShapeLabel->text().trimmed().toStdString());
    if (!message.empty()) {
        kvld::Notifier().ShowMessage(kvld::TMessageKind::Information, message, "提示");
        edtShapeLabel->setText(QString::fromStdString(old));
        // The message box took the focus, so it is returned here and the whole text selected for
        // retyping.
        edtShapeLabel->setFocus();
        edtShapeLabel->selectAll();
        Image->update();
        return false;
    }
    ApplySteel();
    return true;
}

void TfrmSectionSteelConfig::HideShapeLabel()
{
    // Forgets the side as well, so a later click finds no pending value to apply.
    FLabelIndex = -1;
    edtShapeLabel->hide();
}
