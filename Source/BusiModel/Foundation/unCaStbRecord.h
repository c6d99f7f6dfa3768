#pragma once
// Settings-table ("stb") files: named tables (record sets) of text records with
// declared fields. The program's options and small reference tables live in
// them. An inverted set is a name/value table: a property of a given name is the
// Value of the row whose PropName is that name. Two stored forms: the settings
// document (GB2312 on disk) and the stream form inside the project's XML.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Library/BaseItem/unBaseItem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaStbRecordSet;

namespace kvld::detail {

// What the four classes share as persistent items: the hooks that do nothing,
// Equals that is not offered, the attribute write with its failure message, and
// the SAX reading of their own element.
class TStbItem : public TBaseItem, public ICaPersistent {
public:
    // Raises "<class>.Equals方法未实现!".
    bool Equals(TObject* Other) override;

    // Writes the attributes and ">" of the own start tag, then the content; the
    // parent writes "<" with the element name and the end tag.
    int SaveToStream(kvld::TStream* Stream) override;
    int StorageHook() override { return 0; }
    int ReadFromXmlNode(kvld::TXmlNode*) override { return 0; }
    int WriteToXmlNode(kvld::TXmlNode*) override { return 0; }
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view, std::string_view) override { return 0; }

protected:
    virtual const char* StreamElementName() const = 0;
    // ' CODE="value"' ... of the own start tag.
    virtual std::string StreamAttributes() = 0;
    virtual void WriteStreamContent(kvld::TStream*) {}
    virtual void ReadStreamAttributes(const TCaSAXAttributes& Attributes) = 0;
    virtual void CreateStreamChild(std::string_view, const TCaSAXAttributes&, TObject*&) {}

    // Writes "<Name" + the child's own part + "</Name>"; any failure raises
    // EWriteError with Message.
    static void WriteStreamChild(kvld::TStream* Stream, TStbItem* Child, const char* Name, const std::string& Message);
};

} // namespace kvld::detail

class TCaStbField : public kvld::detail::TStbItem {
    KVLD_CLASS(TCaStbField, TBaseItem)

public:
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    // No two records of the set hold the same value (compared ignoring case).
    bool GetUnique() const { return FUnique; }
    void SetUnique(bool Value) { FUnique = Value; }
    // The value may be empty; when false the field is required.
    bool GetNull() const { return FNull; }
    void SetNull(bool Value) { FNull = Value; }

    void Assign(TObject* Source) override;
    // NAME (empty when missing), UNIQUE and NULL (kept when missing).
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    // Appends a "字段" element to Parent.
    int SaveToXmlNode(kvld::TXmlNode* Parent) override;

protected:
    const char* StreamElementName() const override { return "STBFIELD"; }
    std::string StreamAttributes() override;
    void ReadStreamAttributes(const TCaSAXAttributes& Attributes) override;

private:
    std::string FName;
    bool FUnique = false;
    bool FNull = false;
};

// One row: a value text per field of its set, in field order. Its owner is its set.
class TCaStbRecord : public kvld::detail::TStbItem {
    KVLD_CLASS(TCaStbRecord, TBaseItem)

public:
    TCaStbRecordSet* GetRecordSet() const;

    // Appends and answers the index; -1 and nothing appended for the empty text.
    int AddValue(std::string_view Text);
    // Empty outside the values.
    std::string GetValue(int Index) const;
    // Sets a value in range, without any check.
    void SetValue(int Index, std::string_view Text);
    int GetValueCount() const { return static_cast<int>(FValues.size()); }
    const std::vector<std::string>& Values() const { return FValues; }

    // Every value empty after trimming blanks (also when there are none).
    bool IsBlank() const;
    // No required field of the set with a value that is empty after trimming (a
    // missing value counts as empty).
    bool IsComplete() const;

    // The value of the set's field of that name (ignoring case) as text; -1 and
    // the empty text when the set has no such field.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    // Stores the value's text in the field of that name; -1 and nothing changed
    // when there is no such field, the field is unique and another record holds
    // the text (ignoring case), or the field is required and the text is blank.
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    void Assign(TObject* Source) override;
    // The attribute named by each field of the set, in order; -1 when one is missing.
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    // Appends a "数据" element with an attribute per field of the set.
    int SaveToXmlNode(kvld::TXmlNode* Parent) override;

protected:
    const char* StreamElementName() const override { return "STBRECORD"; }
    std::string StreamAttributes() override;
    void ReadStreamAttributes(const TCaSAXAttributes& Attributes) override;

private:
    friend class TCaStbRecordSet;
    // Stores a value at a field's index, filling the values up to it.
    void StoreValue(int Index, std::string_view Text);

    std::vector<std::string> FValues;
};

// A table: declared fields and records (the records are its children).
class TCaStbRecordSet : public kvld::detail::TStbItem {
    KVLD_CLASS(TCaStbRecordSet, TBaseItem)

public:
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    std::string GetCaption() const { return FCaption; }
    void SetCaption(std::string_view Value) { FCaption = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    bool GetInverted() const { return FInverted; }
    void SetInverted(bool Value) { FInverted = Value; }

    // nullptr outside the records.
    TCaStbRecord* GetRecord(int Index) const;
    int GetRecordCount() const { return GetCount(); }
    int IndexOfRecord(TCaStbRecord* Record) const { return IndexOf(Record); }

    // Takes ownership and becomes the field's owner; answers its index.
    int AddField(std::unique_ptr<TCaStbField> Field);
    // nullptr outside the fields.
    TCaStbField* GetField(int Index) const;
    int GetFieldCount() const { return static_cast<int>(FFields.size()); }
    // The first field whose Name equals Name ignoring case.
    TCaStbField* FindField(std::string_view Name) const;
    int IndexOfField(std::string_view Name) const;

    // Deletes every record that is blank or incomplete; answers the number left.
    int Purge();
    // Orders the records by the field's values, numerically when both read as
    // numbers, else as texts ignoring case. Answers 1.
    int SortByField(std::string_view Name);

    // On an inverted set: the Value of the first row whose PropName equals Name
    // ignoring case, 0; -1 when there is no such row or the set lacks either
    // field. Otherwise the published properties.
    int GetProp(std::string_view Name, kvld::TVariant& Value) override;
    int SetProp(std::string_view Name, const kvld::TVariant& Value) override;

    void Assign(TObject* Source) override;
    // Name from the element; CAPTION, FIELD and DATA are required (-1 without).
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    // Purges the set, then appends its element with FIELD and DATA to Parent.
    int SaveToXmlNode(kvld::TXmlNode* Parent) override;

protected:
    const char* StreamElementName() const override { return "STBRECSET"; }
    std::string StreamAttributes() override;
    void WriteStreamContent(kvld::TStream* Stream) override;
    void ReadStreamAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateStreamChild(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    void SwapRecords(int First, int Second);

    std::string FName;
    std::string FCaption;
    std::vector<std::unique_ptr<TCaStbField>> FFields;
    bool FVisible = true;
    bool FInverted = false;
};

// A settings-table file: its record sets are its children.
class TCaStbFile : public kvld::detail::TStbItem {
    KVLD_CLASS(TCaStbFile, TBaseItem)

public:
    std::string GetName() const { return FName; }
    void SetName(std::string_view Value) { FName = Value; }
    std::string GetFileName() const { return FFileName; }
    void SetFileName(std::string_view Value) { FFileName = Value; }

    TCaStbRecordSet* GetRecordSet(int Index) const;
    int GetRecordSetCount() const { return GetCount(); }
    // The first set whose Name (Caption) equals the text ignoring case.
    TCaStbRecordSet* FindRecordSet(std::string_view Name) const;
    TCaStbRecordSet* FindRecordSetByCaption(std::string_view Caption) const;

    // 0 on success; -1 when the file does not exist (nothing changed), cannot be
    // read, or a set in it is damaged (the sets read before it stay).
    int LoadFromFile(const std::filesystem::path& Path);
    // Writes to Path, or FileName when Path is empty, purging every set; -1 when
    // the target is read-only. Other failures raise EWriteError.
    int SaveToFile(const std::filesystem::path& Path = {});

    void Assign(TObject* Source) override;
    // The element's name becomes Name and its child elements the record sets.
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    // Appends one element per record set to Node.
    int SaveToXmlNode(kvld::TXmlNode* Node) override;

protected:
    const char* StreamElementName() const override { return "STBFILE"; }
    std::string StreamAttributes() override;
    void WriteStreamContent(kvld::TStream* Stream) override;
    void ReadStreamAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateStreamChild(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    std::string FName;
    std::string FFileName;
};
