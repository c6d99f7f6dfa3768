// "询问" of the slab main-bar commands, as the board answers it, and the
// window "板筋信息设置" the slab steel recognition commands keep open.
#include "Forms/BoardDialogs/fmBoardSteelDistConfirmForm.h"
#include "Forms/BoardDialogs/fmBoardSteelXYDispose.h"
#include "Forms/DrawingBoard/fmBoardSteelInfo.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"
#include "Platform/Ui/unCaMessageShowEx.h"

#include <QApplication>

namespace kvld {

int TImageBoard::AskBoardSteelDist(std::uint8_t& Mode, TBoardSteelXYChoice& XY)
{
    TfrmBoardSteelDistConfirmForm dialog;
    dialog.SetMode(Mode);
    const int answer = dialog.exec();
    Mode = dialog.Logic().Mode;
    if (answer == TBoardSteelDistConfirm::mrYes && Mode == 2)
        XY = dialog.XYDialog->Results();
    return answer;
}

int TImageBoard::AskYesNoCancel(const std::string& Text)
{
    // The store's answers are the message dialog's.
    static_assert(TBoardSteelDistConfirm::mrYes == kvld::mrYes && TBoardSteelDistConfirm::mrNo == kvld::mrNo &&
                  TBoardSteelDistConfirm::mrCancel == kvld::mrCancel);
    return AskQuestion(Text, "确认", true, QApplication::activeWindow());
}

ICaBoardSteelInfoForm* TImageBoard::GetBoardSteelInfoForm()
{
    if (!FBoardSteelInfo)
        FBoardSteelInfo = std::make_unique<TfrmBoardSteelInfo>();
    return FBoardSteelInfo.get();
}

} // namespace kvld
