#pragma once
// The settings lists kept as plain XML documents of rows (the files of the
// steel calculation rules): the list reads and writes its file itself, owns its
// rows and only records its owner.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/kvldSettingsFile.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace kvld {

// When reading a document drops the rows the list holds.
enum class TClearRows {
    BeforeReading, // a missing or broken file leaves the list empty
    AfterReading,  // a missing or broken file keeps the rows
};

// A row of texts indexed by the enumeration Field, which ends in Count; the
// derived row stores them and decides which changes it reports.
template <class Field> class TSettingTextsRow : public TCaBaseItem {
public:
    std::string GetField(Field Text) const { return FFields[Index(Text)].str(); }

    // The base item's values and all texts.
    void Assign(TObject* Source) override
    {
        TCaBaseItem::Assign(Source);
        if (auto* other = dynamic_cast<TSettingTextsRow*>(Source); other && other != this)
            for (std::size_t i = 0; i < FFields.size(); ++i)
                FFields[i] = other->FFields[i].view();
    }

protected:
    static constexpr std::size_t Index(Field Text) { return static_cast<std::size_t>(Text); }

    std::array<PageString, Index(Field::Count)> FFields;
};

template <class Row> class TSettingsDocumentList : public TCaDefaultBaseItemList, public ISettingsFile {
public:
    // Only records the owner (an owner loop is refused).
    void SetOwner(TObject* Owner) override { RecordOwner(Owner); }

    Row* GetRow(int Index) const { return dynamic_cast<Row*>(GetItem(Index)); }

    // 0, or -1 when the file does not exist; a file that is no well-formed XML
    // raises EReadError.
    virtual int LoadFromFile(const std::filesystem::path& FileName) = 0;
    virtual int SaveToFile(const std::filesystem::path& FileName) = 0;

    void LoadSettings(const std::filesystem::path& File) override { LoadFromFile(File); }
    // Raises EWriteError when the file could not be written whole.
    void SaveSettings(const std::filesystem::path& File) override { RaiseUnlessSaved(SaveToFile(File), File); }

protected:
    // Appends the row and then becomes its owner, so that the values it was
    // given report nothing.
    Row* AppendRow(std::unique_ptr<Row> NewRow)
    {
        Add(NewRow.get());
        NewRow->SetOwner(this);
        return NewRow.release();
    }

    // Hands every child of the document's root to Read, which appends its row.
    template <class ReadRow> int LoadRows(const std::filesystem::path& FileName, TClearRows When, ReadRow&& Read)
    {
        if (When == TClearRows::BeforeReading)
            Clear();
        TXmlDocument document;
        if (!LoadSettingsDocument(FileName, document))
            return -1;
        if (When == TClearRows::AfterReading)
            Clear();
        for (const TXmlNode& node : document.Root().Children())
            Read(node);
        return 0;
    }

    // The document Root with one RowElement per row, filled in by Fill.
    template <class FillRow>
    int SaveRows(const std::filesystem::path& FileName, const char* Root, const char* RowElement, FillRow&& Fill)
    {
        SaveSettingsDocument<Row>(FileName, *this, Root, RowElement, Fill);
        return 0;
    }
};

} // namespace kvld
