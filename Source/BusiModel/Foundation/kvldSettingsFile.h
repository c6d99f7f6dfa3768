#pragma once
// What the project's settings lists share: how a setting row tells the settings
// manager that a kind of settings changed, how the manager reads and writes a
// list kept in a file of its own, and the small XML-document file helpers of
// the lists that are stored as plain documents.
#include "Library/BaseItem/unListIntf.h"
#include "Library/Xml/kvldXmlNode.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class TObject;

namespace kvld {

// The settings-change interface of the project's settings manager.
class ISettingsChange {
public:
    // Records that settings of Kind (0 ... 15) changed.
    virtual void ReportSettingChanged(std::uint8_t Kind) = 0;

protected:
    ~ISettingsChange() = default;
};

// A settings list that the settings manager reads from and writes to its file
// below the project folder. Lists of later subsystems join the manager through
// it: how a list reads (what a missing file means, defaults it copies first) and
// where it writes (a list that remembers its own file name writes there, a list
// that writes into a folder takes File's folder) is the list's own business.
class ISettingsFile {
public:
    virtual void LoadSettings(const std::filesystem::path& File) = 0;
    virtual void SaveSettings(const std::filesystem::path& File) = 0;

protected:
    ~ISettingsFile() = default;
};

// Raises EWriteError naming File unless Result, a save's answer, is 0.
void RaiseUnlessSaved(int Result, const std::filesystem::path& File);

// Walks up the owners of Item to the first one offering ISettingsChange and
// reports Kind to it; nothing when there is none.
void ReportSettingChanged(TObject* Item, std::uint8_t Kind);

// Stores Value in the row's text, then reports Kind for the row.
template <class Text> void SetAndReport(TObject* Row, Text& Field, std::string_view Value, std::uint8_t Kind)
{
    Field = Value;
    ReportSettingChanged(Row, Kind);
}

// Reads a settings document. False when the file does not exist; raises
// EReadError when it exists but is no well-formed XML.
bool LoadSettingsDocument(const std::filesystem::path& File, TXmlDocument& Document);

// Writes the document through a temporary file renamed over File.
void SaveSettingsDocumentFile(const TXmlDocument& Document, const std::filesystem::path& File);

// The attribute's value; Default when the element lacks it.
std::string SettingAttr(const TXmlNode& Node, std::string_view Name, std::string_view Default = {});

// Writes a settings document (version "1.0", encoding "UTF-8"): the root and,
// for every entry of List that is a Row, one RowElement filled in by Fill.
template <class Row, class Fill>
void SaveSettingsDocument(const std::filesystem::path& File, const IList& List, const char* Root,
                          const char* RowElement, Fill&& FillRow)
{
    TXmlDocument document("UTF-8");
    TXmlNode root = document.CreateRoot(Root);
    for (int i = 0; i < List.GetCount(); ++i)
        if (const auto* row = dynamic_cast<const Row*>(List.GetItem(i))) {
            TXmlNode node = root.AddChild(RowElement);
            FillRow(*row, node);
        }
    SaveSettingsDocumentFile(document, File);
}

} // namespace kvld
