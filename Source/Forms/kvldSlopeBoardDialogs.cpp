/*
 * Runs the slope board's modal input forms and drives its elevation box. The forms write their
 * values back only when accepted, so cancelling leaves the caller's texts as they were. FBox may
 * be null, and the box calls then do nothing or answer false or an empty text.
 */
#include "Forms/kvldSlopeBoardDialogs.h"

#include "Forms/fmInputElevAndCoe.h"
#include "Forms/fmUpliftPointParameter.h"

#include <QLineEdit>

namespace kvld {

bool TSlopeBoardDialogs::AskUpliftPoint(TUpliftPointTexts& Texts)
{
    TfrmUpliftPointParameter form(FParent);
    form.SetTexts(Texts);
    if (form.exec() != QDialog::Accepted)
        return false;
    Texts = form.GetTexts();
    return true;
}

bool TSlopeBoardDialogs::AskElevationAndCoefficient(std::string& Elevation, std::string& Coefficient)
{
    TfmInputElevAndCoe form(FParent);
    form.SetTexts(Elevation, Coefficient);
    if (form.exec() != QDialog::Accepted)
        return false;
    Elevation = form.Logic().Elevation;
    Coefficient = form.Logic().Coefficient;
    return true;
}

void TSlopeBoardDialogs::ShowElevationBox(int X, int Y, const std::string& Text)
{
    if (!FBox)
        return;
    FBox->move(X, Y);
    FBox->setText(QString::fromStdString(Text));
    FBox->show();
    FBox->selectAll();
    FBox->setFocus();
}

void TSlopeBoardDialogs::MoveElevationBox(int X, int Y)
{
    if (FBox)
        FBox->move(X, Y);
}

void TSlopeBoardDialogs::HideElevationBox()
{
    if (FBox)
        FBox->hide();
}

// isHidden() tells whether the box itself was hidden, so it counts as visible even while its
// parent window is not shown.
bool TSlopeBoardDialogs::IsElevationBoxVisible() { return FBox && !FBox->isHidden(); }

std::string TSlopeBoardDialogs::GetElevationBoxText() { return FBox ? FBox->text().toStdString() : std::string(); }

void TSlopeBoardDialogs::TypeIntoElevationBox(char32_t Key)
{
    if (!FBox)
        return;
    // While the text is still selected by ShowElevationBox, the first key replaces all of it, and
    // a backspace (8) empties the box.
    if (Key == 8)
        FBox->backspace();
    else
        FBox->insert(QString::fromUcs4(&Key, 1));
}

} // namespace kvld
