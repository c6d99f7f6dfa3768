// The main window keeps the program's slab steel name table with the open
// project: its "TmpData\BSIS.txt" is read when the project opens, written
// after each successful save and the table emptied when the project closes.
#include "Forms/MainWindow/fmMain.h"

#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Steel/unCaBoardSteelInfoSetting.h"
#include "Library/Files/kvldFileFunc.h"

namespace {

std::filesystem::path TmpDataFolder(const TCaDocument& Document)
{
    return kvld::PathWithSeparators(Document.GetFolderPath()) / "TmpData";
}

} // namespace

void TfrmMain::OpenBoardSteelInfo()
{
    if (const TCaDocument* document = GetDocument())
        GetBoardSteelInfoList().LoadFromFolder(TmpDataFolder(*document));
}

void TfrmMain::SaveBoardSteelInfo()
{
    if (const TCaDocument* document = GetDocument())
        GetBoardSteelInfoList().SaveToFolder(TmpDataFolder(*document));
}

void TfrmMain::CloseBoardSteelInfo() { GetBoardSteelInfoList().Clear(); }
