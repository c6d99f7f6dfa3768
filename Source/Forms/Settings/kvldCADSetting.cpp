/*
 * Checked edits of the recognition options go straight into the options in memory and mark them as
 * modified. Save then writes the list to the file, while Discard puts a freshly read list in its
 * place; without the mark both succeed and do nothing.
 */
#include "Forms/Settings/kvldCADSetting.h"

#include "BusiModel/CadRecognition/unCADSettingItem.h"
#include "BusiModel/CadRecognition/unCADSettingList.h"
#include "BusiModel/CadRecognition/unCaCADSettingValValidCheck.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "Forms/Settings/unCaCADSettingView.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldContextCore.h"

#include <exception>
#include <system_error>

namespace kvld {

TCADSetting::TCADSetting() : FFile(UserProgramFolder() / "系统数据" / TCaCADSettingList::kFileName) {}

bool TCADSetting::SetValue(TCaCADSettingViewItem& Row, std::string& Text, std::string& Message)
{
    auto* option = dynamic_cast<TCaCADSettingItem*>(Row.GetSource());
    if (!option || !TCaCADSettingValValidCheck::CheckValue(*option, Text, Message))
        return false;
    option->SetValue(Text);
    Row.SetValue(Text);
    FModified = true;
    return true;
}

bool TCADSetting::Save()
{
    TCaCADSettingList* list = CADSettingList();
    if (!FModified || !list)
        return true;
    // A folder that cannot be created is not reported here; the result comes from SaveToFile.
    std::error_code error;
    std::filesystem::create_directories(FFile.parent_path(), error);
    if (list->SaveToFile(FFile) != 0)
        return false;
    FModified = false;
    return true;
}

bool TCADSetting::Discard(std::string& Message)
{
    Message.clear();
    TContextCore* context = CurrentContextCore();
    if (!FModified || !context)
        return true;
    const std::filesystem::path file = CADSettingFile();
    std::unique_ptr<TCaCADSettingList> reread = MakeUnrecorded<TCaCADSettingList>();
    bool read = false;
    try {
        read = reread->LoadFromFile(file) == 0;
    } catch (const std::exception&) {
        read = false;
    }
    if (!read) {
        Message = "CAD识别选项文件无法读取，保留当前的识别选项：" + file.string();
        return false;
    }
    // Swapped only after a complete read, so a failed one leaves the list in use untouched. The
    // old list is freed when this method returns, and pointers to its options end with it.
    context->Part<TCADSettingState>().List.swap(reread);
    FModified = false;
    return true;
}

void TCADSetting::RestoreDefaults()
{
    if (TCaCADSettingList* list = CADSettingList())
        list->ResetToDefaults();
    // Marked as an edit so that Save writes the defaults and Discard can still undo them.
    FModified = true;
}

} // namespace kvld
