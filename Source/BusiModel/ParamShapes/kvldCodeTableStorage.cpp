#include "BusiModel/ParamShapes/kvldCodeTableStorage.h"

#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unCaStorageData.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

TCodeTableStorage::TCodeTableStorage(TObject* Table, const char* FileName)
    : FStorageOper(Table), FStorageData(MakeObject<TCaStorageData>()), FFileName(FileName)
{
}

TCodeTableStorage::~TCodeTableStorage() = default;

int TCodeTableStorage::SaveToFolder(const std::filesystem::path& Folder)
{
    return FStorageOper.SaveToFile(Folder / FFileName);
}

void TCodeTableStorage::BackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.BackupFile(Folder / FFileName);
}

void TCodeTableStorage::RestoreBackupFiles(const std::filesystem::path& Folder)
{
    FStorageOper.RestoreBackupFiles(Folder / FFileName);
}

bool TCodeTableStorage::GetModified() { return FStorageData->GetIsModified(); }

void TCodeTableStorage::SetModified(bool Value) { FStorageData->SetIsModified(Value); }

std::string ParamListText(const std::vector<std::string>& Codes)
{
    std::string text = "<ParamList>";
    for (const std::string& code : Codes)
        text += "<Param Code=\"" + XmlEscape(code) + "\"/>";
    text += "</ParamList>";
    return text;
}

void WriteCodeEntry(TCaPersistentBaseItem& Entry, TStream* Stream, std::string_view Element, TObject* Categories,
                    TObject* Codes)
{
    Entry.WriteText(Stream, "<" + std::string(Element) + ">");
    Entry.WriteChild(Stream, Categories, "CategoryList");
    Entry.WriteChild(Stream, Codes, "ParamList");
    Entry.WriteText(Stream, "</" + std::string(Element) + ">");
}

int EndCodeEntry(std::string_view Name, int& Action)
{
    if (SameText(Name, "Item") || SameText(Name, "DefaultItem"))
        Action = saxActionPop;
    return saxContinue;
}

} // namespace kvld
