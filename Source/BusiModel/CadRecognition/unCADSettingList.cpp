#include "BusiModel/CadRecognition/unCADSettingList.h"

#include "BusiModel/Foundation/kvldStoreReading.h"
#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldContextCore.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <cstdint>
#include <system_error>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaCADSettingList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCADSettingList>, {})

TCaCADSettingList::TCaCADSettingList() : FStorageOper(this) {}

TCaCADSetting& TCaCADSettingList::AddSetting()
{
    auto setting = kvld::MakeObject<TCaCADSetting>();
    Add(setting.get());
    setting->SetOwner(this);
    return *setting.release();
}

void TCaCADSettingList::ResetToDefaults()
{
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCADSetting* setting = GetSetting(i))
            setting->ResetToDefaults();
}

const TCaCADSetting* TCaCADSettingList::FindCategory(std::string_view Category) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (const TCaCADSetting* setting = GetSetting(i); setting && setting->GetCompCategory() == Category)
            return setting;
    return nullptr;
}

void TCaCADSettingList::GetValue(std::string_view Category, std::string_view Code, std::string& Value) const
{
    Value.clear();
    if (const TCaCADSetting* setting = FindCategory(Category))
        setting->GetValueByCode(Code, Value);
}

int TCaCADSettingList::GetIntValue(std::string_view Category, std::string_view Code) const
{
    std::string text;
    GetValue(Category, Code, text);
    std::int32_t value = 0;
    return kvld::TryStrToInt(text, value) ? value : 0;
}

void TCaCADSettingList::GetSubClassForText(std::string_view Category, std::string_view Text,
                                           std::string& SubClass) const
{
    SubClass.clear();
    if (const TCaCADSetting* setting = FindCategory(Category))
        setting->FindSubClassForText(Text, SubClass);
}

int TCaCADSettingList::LoadFromFile(const fs::path& FileName) { return FStorageOper.LoadFromFile(FileName); }

int TCaCADSettingList::SaveToFile(const fs::path& FileName) { return FStorageOper.SaveToFile(FileName); }

void TCaCADSettingList::BackupFiles(const fs::path& Folder) { FStorageOper.BackupFile(Folder / kFileName); }

void TCaCADSettingList::RestoreBackupFiles(const fs::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / kFileName);
}

int TCaCADSettingList::SaveToStream(kvld::TStream* Stream)
{
    WriteText(Stream, "<CADSettingList>");
    for (int i = 0; i < GetCount(); ++i)
        if (TCaCADSetting* setting = GetSetting(i))
            setting->SaveToStream(Stream);
    WriteText(Stream, "</CADSettingList>");
    return 0;
}

int TCaCADSettingList::StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child)
{
    if (Name == "CADSetting")
        kvld::HandOverElement(AddSetting(), Attributes, Child);
    return saxContinue;
}

int TCaCADSettingList::EndElement(std::string_view Name, int& Action)
{
    if (Name == "CADSettingList")
        Action = saxActionPop;
    return saxContinue;
}

namespace kvld {

TCaCADSettingList* CADSettingList()
{
    TContextCore* context = CurrentContextCore();
    return context ? context->Part<TCADSettingState>().List.get() : nullptr;
}

fs::path CADSettingFile()
{
    const fs::path relative = fs::path("系统数据") / TCaCADSettingList::kFileName;
    std::error_code ec;
    if (const fs::path user = UserProgramFolder() / relative; fs::is_regular_file(user, ec))
        return user;
    return ProgramDataFolder() / relative;
}

void LoadCADSettingList(TCaCADSettingList& List, const fs::path& File)
{
    List.Clear();
    try {
        List.LoadFromFile(File);
    } catch (const std::exception&) {
        // Options read from part of a file would answer as if the rest were missing.
        List.Clear();
        Notifier().ShowMessage(TMessageKind::Warning, "CAD识别选项文件无法读取，识别选项为空：" + File.string(), "提示");
    }
}

TCADSettingState::TCADSettingState() : List(MakeObject<TCaCADSettingList>()) { LoadCADSettingList(*List, CADSettingFile()); }

TCADSettingState::~TCADSettingState() = default;

} // namespace kvld
