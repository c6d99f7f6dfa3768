#pragma once
// What the program-wide tables of parameter codes per component kind share
// (the deduction-parameter table and the parameter-picture table): their
// storage in one XML file of their own with its ".bak" copy and modified flag,
// and the XML of an entry: <Item><CategoryList>..</CategoryList>
// <ParamList><Param Code=".."/>...</ParamList></Item>.
#include "BusiModel/Foundation/unCaStorageOper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaPersistentBaseItem;
class TCaStorageData;

namespace kvld {

class TStream;

class TCodeTableStorage : public ICaStorageItem {
public:
    // Table is what the storage operator writes and reads.
    TCodeTableStorage(TObject* Table, const char* FileName);
    TCodeTableStorage(const TCodeTableStorage&) = delete;
    TCodeTableStorage& operator=(const TCodeTableStorage&) = delete;

    std::string GetFileName() override { return FFileName; }
    // The file in Folder: 0, or -1 when it could not be written (the old file
    // then stays).
    int SaveToFolder(const std::filesystem::path& Folder) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    void RestoreBackupFiles(const std::filesystem::path& Folder) override;
    bool GetModified() override;
    void SetModified(bool Value) override;

protected:
    ~TCodeTableStorage();
    TCaStorageOper& StorageOper() { return FStorageOper; }

private:
    TCaStorageOper FStorageOper;
    std::unique_ptr<TCaStorageData> FStorageData;
    const char* FFileName;
};

// <ParamList><Param Code=".."/>...</ParamList>, the codes in their order.
std::string ParamListText(const std::vector<std::string>& Codes);
// <Element>, the category list, the code list, </Element>, written by Entry.
void WriteCodeEntry(TCaPersistentBaseItem& Entry, TStream* Stream, std::string_view Element, TObject* Categories,
                    TObject* Codes);
// An entry's element ends on "Item" or "DefaultItem": the reader pops it.
int EndCodeEntry(std::string_view Name, int& Action);

} // namespace kvld
