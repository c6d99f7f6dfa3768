/*
 * Keeps a table of kind names and colour texts, stores it as XML and answers colour questions from
 * it. Loading clears the table, picks the user's or the shipped folder and builds one entry from
 * each accepted child element; saving writes the same two attributes back. Lookups go through the
 * one program-wide table, so a reload changes the answers to all later questions. An empty table
 * is no error: the lookup then gives random colours, while a filled table without the name gives
 * red.
 */
#include "BusiModel/Components/unCaGJDefaultColorList.h"

#include "BusiModel/Components/kvldComponentsState.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "Library/Files/kvldFileFunc.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <chrono>
#include <system_error>
#include <random>

namespace fs = std::filesystem;

KVLD_DEFINE_CLASS(TCaGJDefaultColor, TCaPersistentBaseItem, kvld::NewModelObject<TCaGJDefaultColor>, {})
KVLD_DEFINE_CLASS(TCaGJDefaultColorList, TCaPersistentBaseItem, kvld::NewModelObject<TCaGJDefaultColorList>, {})

namespace {

// Both ways of saving an entry, alone or inside the list, take their attributes from here, so the
// names stay in step with those that ReadAttributes and CreateChild ask for.
std::string ColorAttributes(const TCaGJDefaultColor& Entry)
{
    std::string text;
    AppendXmlAttr(text, "NAME", Entry.GetName());
    AppendXmlAttr(text, "COLOR", Entry.GetColor());
    return text;
}

} // namespace

// ---- TCaGJDefaultColor ---------------------------------------------------------

int TCaGJDefaultColor::SaveToStream(kvld::TStream* Stream)
{
    const std::string name = GetElementName();
    WriteText(Stream, "<" + name + ColorAttributes(*this) + "></" + name + ">");
    return 0;
}

void TCaGJDefaultColor::ReadAttributes(const TCaSAXAttributes& Attributes)
{
    SetName(Attributes.GetValueFromName("NAME"));
    SetColor(Attributes.GetValueFromName("COLOR"));
}

// ---- TCaGJDefaultColorList -----------------------------------------------------

int TCaGJDefaultColorList::SaveToStream(kvld::TStream* Stream)
{
    std::string text = "<GJCOLORLIST>";
    // The names are escaped like every other value, so that a "&" or "<" in a
    // kind name still gives a file that reads back.
    for (int i = 0; i < GetCount(); ++i)
        text += "<GJCL" + ColorAttributes(*EntryAt(i)) + "/>";
    WriteText(Stream, text + "</GJCOLORLIST>");
    return 0;
}

void TCaGJDefaultColorList::CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int&,
                                        TObject*& Child)
{
    if (!kvld::SameText(Name, "GJCL"))
        return;
    // Both attributes are fetched before the empty-name test, so a missing COLOR stops the reading
    // even for an entry that would be passed over.
    const std::string name = Attributes.GetValueFromName("NAME");
    const std::string color = Attributes.GetValueFromName("COLOR");
    if (name.empty())
        return;
    auto entry = kvld::MakeObject<TCaGJDefaultColor>();
    entry->SetOwner(this);
    entry->SetName(name);
    entry->SetColor(color);
    // The smart pointer gives up the entry only after Add has returned; if a setter or Add throws,
    // the entry is still freed. Child then lets the reader go on with the same object.
    Add(entry.get());
    Child = entry.release();
}

int TCaGJDefaultColorList::SaveToFolder(const fs::path& Folder)
{
    // The folder is noted before the base class writes, so GetFolder names the last folder tried
    // even when the saving fails.
    FFolder = kvld::PathWithSeparators(Folder);
    return TStoredEntryList::SaveToFolder(Folder);
}

int TCaGJDefaultColorList::LoadFromFile(const fs::path& FileName)
{
    FFolder = kvld::PathWithSeparators(FileName).parent_path();
    return TStoredEntryList::LoadFromFile(FileName);
}

void TCaGJDefaultColorList::Reload(const fs::path& ProgramFolder)
{
    // Old entries must go first, or they would stand beside the new ones. If the file then yields
    // nothing, the table stays empty.
    Clear();
    LoadFromFile(ProgramFolder / "系统数据" / kFileName);
}

void TCaGJDefaultColorList::Reload()
{
    // The colour editor writes the user's copy; the shipped file serves until then.
    const fs::path user = kvld::UserProgramFolder();
    // With the error code the test does not throw; a path that cannot be examined counts as no
    // user file and leads to the shipped one.
    std::error_code ec;
    Reload(fs::is_regular_file(user / "系统数据" / kFileName, ec) ? user : kvld::ProgramDataFolder());
}

TCaGJDefaultColorList& GJDefaultColorList() { return *kvld::ComponentsState().FDefaultColors; }

// ---- TCaColorBuild -------------------------------------------------------------

kvld::TColor TCaColorBuild::GetColorByName(std::string_view Name)
{
    const TCaGJDefaultColorList& table = GJDefaultColorList();
    if (table.GetCount() == 0)
        return RandomColor();
    const std::string key = kvld::UpperCase(Name);
    const TCaGJDefaultColor* match = nullptr;
    // There is no break on a match, which is what lets a later duplicate override an earlier one.
    for (int i = 0; i < table.GetCount(); ++i)
        if (kvld::UpperCase(table.EntryAt(i)->GetName()) == key)
            match = table.EntryAt(i);
    if (!match)
        return 0x0000FF;  // pure red
    // The mask keeps the low 24 bits, blue, green and red: 0xFF00000F becomes 0x00000F.
    return kvld::StringToColor(match->GetColor()) & 0x00FFFFFF;
}

kvld::TColor TCaColorBuild::GetCompColor(std::string_view Category, std::string_view SubClass)
{
    // This test comes first, so a raft bar name under one of these three categories is looked up
    // as it stands and not translated below.
    if (Category == "墙" || Category == "板" || Category == "门窗洞口")
        return GetColorByName(SubClass);
    if (SubClass == "筏板主筋")
        return GetColorByName("板受力筋");
    if (SubClass == "跨筏板主筋")
        return GetColorByName("跨板受力筋");
    if (SubClass == "筏板负筋")
        return GetColorByName("板负筋");
    return GetColorByName(Category);
}

kvld::TColor TCaColorBuild::RandomColor()
{
    // The generator is made anew for each call, so two calls that read the same clock value give
    // the same colour.
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<int> byte(0, 254);
    const int r = byte(generator), g = byte(generator), b = byte(generator);
    // Red sits in the lowest byte: r 1, g 2, b 3 give 0x030201.
    return r | g << 8 | b << 16;
}
