#pragma once
// The default display colours of new component definitions by component kind,
// kept in the program's settings file "构件默认颜色系.xml" (folder "系统数据"). One
// table serves the whole program; start-up loads it and the colour editor
// reloads and saves it.
#include "BusiModel/Foundation/kvldEntryListStorage.h"
#include "Platform/Graphics/kvldColorConvert.h"

#include <filesystem>
#include <string>
#include <string_view>

// One entry: the kind name (Name) and its colour text (a colour name or a
// number).
class TCaGJDefaultColor : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaGJDefaultColor, TCaPersistentBaseItem)

public:
    TCaGJDefaultColor() = default;

    std::string GetColor() const { return FColor.str(); }
    void SetColor(std::string_view Value) { FColor = Value; }

    // Hooks for kinds that derive their colour; nothing yet.
    virtual void BeforeColorChange() {}
    virtual std::string ColorHint() { return {}; }

    std::string GetElementName() override { return ElementNameOr("GJCL"); }
    // <GJCL NAME=".." COLOR=".."></GJCL>
    int SaveToStream(kvld::TStream* Stream) override;
    // NAME and COLOR, both required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    kvld::PageString FColor;
};

class TCaGJDefaultColorList : public kvld::TStoredEntryList<TCaGJDefaultColor, "GJCL"> {
    KVLD_CLASS(TCaGJDefaultColorList, TCaPersistentBaseItem)

public:
    static constexpr const char* kFileName = "构件默认颜色系.xml";

    TCaGJDefaultColorList() : TStoredEntryList(kFileName) {}
    ~TCaGJDefaultColorList() override { ClearEntries(); }

    std::string GetElementName() override { return "GJCOLORLIST"; }
    // <GJCOLORLIST>, one empty <GJCL NAME=".." COLOR=".."/> per entry, </GJCOLORLIST>
    int SaveToStream(kvld::TStream* Stream) override;
    // A GJCL child without NAME or COLOR stops the reading; one with an empty
    // NAME is passed over.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

    // The folder of the last file read or written.
    const std::filesystem::path& GetFolder() const { return FFolder; }
    int SaveToFolder(const std::filesystem::path& Folder) override;
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupInFolder(const std::filesystem::path& Folder) { BackupFiles(Folder); }
    void RestoreInFolder(const std::filesystem::path& Folder) { RestoreBackupFiles(Folder); }
    // Clears the table and reads ProgramFolder + "系统数据" + the file.
    void Reload(const std::filesystem::path& ProgramFolder);
    // Reload(UserProgramFolder()) when the user has the file, else
    // Reload(ProgramDataFolder()).
    void Reload();

private:
    std::filesystem::path FFolder;
};

// The program's table, made on first use and kept until the program ends.
TCaGJDefaultColorList& GJDefaultColorList();

// How a kind gets its colour from the program's table.
class TCaColorBuild {
public:
    // The colour of the last entry whose name equals Name (upper-cased on both
    // sides), without the system flags; pure red when no entry matches, a random
    // colour when the table is empty.
    static kvld::TColor GetColorByName(std::string_view Name);
    // Walls, slabs and openings are keyed by their sub-class, every other kind by
    // its category, but the raft bar kinds take the colours of the slab bars.
    static kvld::TColor GetCompColor(std::string_view Category, std::string_view SubClass);
    // Red, green and blue each 0..254, from a generator seeded by the clock.
    static kvld::TColor RandomColor();
};
