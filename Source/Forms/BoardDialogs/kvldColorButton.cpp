/*
 * Shows a colour as a swatch icon and lets a click replace it through the colour chooser; SetColor
 * updates value and icon together.
 */
#include "Forms/BoardDialogs/kvldColorButton.h"

#include "Platform/Graphics/kvldQtColor.h"

#include <QColorDialog>
#include <QPixmap>

namespace kvld {

TColorButton::TColorButton(QWidget* Parent) : QToolButton(Parent)
{
    setFixedSize(60, 21);
    setIconSize(QSize(52, 13));
    connect(this, &QToolButton::clicked, this, [this] { Choose(); });
    SetColor(FColor);
}

void TColorButton::SetColor(TColor32 Color)
{
    FColor = Color;
    QPixmap swatch(iconSize());
    // Painted opaque, so a transparent colour is still visible on the button.
    swatch.fill(ToQColor(Color | 0xFF000000));
    setIcon(QIcon(swatch));
}

void TColorButton::Choose()
{
    const QColor chosen = QColorDialog::getColor(ToQColor(FColor | 0xFF000000), this);
    // A cancelled chooser returns an invalid colour and changes nothing. Otherwise 0x80112233
    // replaced by a chosen 0xFF445566 becomes 0x80445566.
    if (chosen.isValid())
        SetColor((FromQColor(chosen) & 0x00FFFFFF) | (FColor & 0xFF000000));
}

} // namespace kvld
