#include "Platform/Ui/kvldQtNotifier.h"

#include "Platform/Graphics/kvldQtText.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include <QApplication>

namespace kvld {

bool TQtNotifier::ShowMessage(TMessageKind Kind, std::string_view Text, std::string_view Caption)
{
    TMsgDlgType type = TMsgDlgType::mtInformation;
    TMsgDlgButtons buttons{TMsgDlgBtn::mbOK};
    TMsgDlgBtn defaultButton = TMsgDlgBtn::mbOK;
    switch (Kind) {
    case TMessageKind::Information: break;
    case TMessageKind::Warning: type = TMsgDlgType::mtWarning; break;
    case TMessageKind::Error: type = TMsgDlgType::mtError; break;
    case TMessageKind::Confirmation:
        type = TMsgDlgType::mtConfirmation;
        buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
        defaultButton = TMsgDlgBtn::mbYes;
        break;
    }
    auto form = CreateMessageFormEx(Text, type, buttons, QApplication::activeWindow(), defaultButton);
    if (!Caption.empty())
        form->setWindowTitle(ToQString(Caption));
    const int result = form->ShowModal();
    return Kind != TMessageKind::Confirmation || result == mrYes;
}

} // namespace kvld
