// "询问" of the slab main-bar commands, as the board answers it.
#include "Forms/BoardDialogs/fmBoardSteelDistConfirmForm.h"
#include "Forms/DrawingBoard/kvldImageBoard.h"

namespace kvld {

int TImageBoard::AskBoardSteelDist(std::uint8_t& Mode)
{
    TfrmBoardSteelDistConfirmForm dialog;
    dialog.SetMode(Mode);
    const int answer = dialog.exec();
    Mode = dialog.Logic().Mode;
    return answer;
}

} // namespace kvld
