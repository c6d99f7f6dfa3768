#pragma once
// The drawing files of the project, kept in a file of its own beside the sheets:
// one entry per distinct file content, so that sheets showing the same drawing
// share one stored copy, which they refer to by the entry's ID path.
#include "BusiModel/BluePrint/unCaBluePrintFile.h"
#include "BusiModel/BluePrint/unCaBluePrintFileListenerIntf.h"
#include "BusiModel/Foundation/kvldEntryList.h"
#include "BusiModel/Foundation/kvldGuidFileList.h"

#include <filesystem>
#include <string>
#include <string_view>

class TcaBluePrintFileList : public kvld::TGuidFileList, public kvld::TEntryList<TCaBluePrintFile> {
    KVLD_CLASS(TcaBluePrintFileList, kvld::TGuidFileList)

public:
    TcaBluePrintFileList() : kvld::TGuidFileList("BluePrintFileList", false) {}
    ~TcaBluePrintFileList() override { ClearEntries(); }

    // Frees every entry.
    void Clear() override;

    // The ID path of the entry for the content of the file at Path, made when
    // no entry has that content (named after the file, without its folder). The
    // file itself is not copied. An unreadable file raises EReadError.
    std::string AddFile(const std::filesystem::path& Path);
    // Whether a copy of the content of the file at Path is stored; StoredPath
    // then names it (untouched otherwise).
    bool FindStoredFile(const std::filesystem::path& Path, std::filesystem::path& StoredPath);
    // Deletes the stored copy of the entry (a copy already gone is no failure)
    // and frees the entry; nothing when no entry has the ID path. Callers first
    // make sure that no sheet uses the file any more.
    void DeleteFile(std::string_view IDPath);
    // The stored name of the entry; empty when none has the ID path.
    std::string GetFileNameByIDPath(std::string_view IDPath);
    TCaBluePrintFile* FindByIDPath(std::string_view IDPath) override;
    TCaBluePrintFile* FindByMD5(std::string_view MD5);

    // The folder the list was last saved to or loaded from.
    const std::filesystem::path& GetFolder() const { return FFolder; }
    // The list's file, then each entry's own file in the same folder; the first
    // entry that fails to save ends the saving of entries.
    int SaveToFolder(const std::filesystem::path& Folder) override;
    // Entries whose file is missing, or whose stored name is refused, are left
    // out.
    int LoadFromFile(const std::filesystem::path& File) override;
    void BackupFiles(const std::filesystem::path& Folder) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    void EntriesChanged() override { MarkModified(); }
    // One <BluePrintFile GUID=".."/> per entry.
    void WriteEntries(kvld::TStream* Stream) override;

private:
    std::filesystem::path FFolder;
};

// The folder of the stored drawing files: the folder of the project that Item
// belongs to and "图纸", created when missing; empty when Item belongs to no
// project or the project has no folder yet.
std::filesystem::path GetBluePrintFileFolder(TCaBaseItem& Item);
