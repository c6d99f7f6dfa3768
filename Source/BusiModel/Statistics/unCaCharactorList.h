#pragma once
// The item characteristics (项目特征) of a bill item: named entries such as a
// concrete grade or a section size, each with the content that describes this
// item and the choices offered for it, and the texts in which they are shown
// and exported. Both classes are plain records inside their bill item: they
// take no item ID, and the entries have no owner.
#include "BusiModel/Foundation/unCaCustomList.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "Library/BaseItem/unListIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

// Element "CHA" with NM, CT, CTL and IM; no children.
class TCaCharactorItem : public TCaBaseItemNotify {
    KVLD_CLASS(TCaCharactorItem, TCaBaseItemNotify)

public:
    TCaCharactorItem() = default;

    std::string GetContent() const { return FContent.str(); }
    // Also sets IsModify.
    void SetContent(std::string_view Value);
    // The content was set since the item was created (or read as set).
    bool GetIsModify() const { return FIsModify; }
    bool HasContent() const { return !FContent.empty(); }
    // The choices offered for the content.
    TStringList* GetContentList() { return &FContentList; }
    const TStringList& ContentList() const { return FContentList; }
    // Copies the lines of Value; nullptr empties the choices.
    void SetContentList(TStringList* Value);
    // Name + ":" + content; empty when the content is.
    std::string GetNameContent() const;

    // Name, content, IsModify and the choices.
    void Assign(TObject* Source) override;
    // Name, content and choices; IsModify is not compared.
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "CHA"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element: NM, CT and CTL are required, IM is False when missing.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    kvld::PageString FContent;
    bool FIsModify = false;
    TStringList FContentList;
};

// Element "CHARACTORLIST" with CNA (the characteristic names) and one "CHA" per
// entry. Entries are owned: deleting, removing or clearing frees them.
class TCaCharactorList : public TCaPersistentBaseItem, public IList {
    KVLD_CLASS(TCaCharactorList, TCaPersistentBaseItem)

public:
    TCaCharactorList() = default;
    ~TCaCharactorList() override;

    // Links the list to the bill item that holds it, only so that reading can
    // reach the project (its file version decides how CNA is spelt). The list
    // keeps ID 0 and registers no ID path.
    void SetOwner(TObject* Owner) override;

    // IList. Only characteristic items are taken: Add answers -1 and Insert
    // ignores anything else; Insert appends for an index outside 0..Count.
    int Add(TObject* Item) override;
    void Insert(int Index, TObject* Item) override;
    // An index outside 0..Count-1 does nothing.
    void Delete(int Index) override;
    // The former index; -1 for anything not held.
    int Remove(TObject* Item) override;
    // The item when it was held, else nullptr; never freed.
    TObject* Extract(TObject* Item) override;
    void Move(int CurIndex, int NewIndex) override;
    void Clear() override;
    int GetCount() const override { return FItems.Count(); }
    int IndexOf(TObject* Item) const override { return FItems.IndexOf(Item); }
    // nullptr outside 0..Count-1.
    TObject* GetItem(int Index) const override { return FItems.Get(Index); }
    // The characteristics keep the order they were given in.
    void SortByProps(const std::vector<std::string>&, const std::vector<bool>&) override {}

    TCaCharactorItem* GetCharactor(int Index) const;
    // A new entry of that name, appended; nullptr (nothing added) for an empty name.
    TCaCharactorItem* AddCharactor(std::string_view Name);

    // The characteristic names, one line each, without a line break after the
    // last, so that names built from it end with the text.
    std::string GetCharactorName() const { return FNames.GetJoinedText(); }
    void SetCharactorName(std::string_view Value) { FNames.SetText(Value); }
    const TStringList& CharactorNames() const { return FNames; }
    TStringList& CharactorNames() { return FNames; }

    // The entries with content, numbered from 1 in order (entries without
    // content are neither shown nor counted): number + "." + NameContent,
    // joined by Separator; empty when no entry has content.
    std::string GetNumberedText(std::string_view Separator) const;
    std::string GetNumberedTextSlashed() const { return GetNumberedText("//"); }
    // The entries with content as name + "=" + content, joined by ";".
    std::string GetNameValueText() const;

    // The names, then copies of the source's entries in place of the own ones.
    void Assign(TObject* Source) override;
    // Same names and, index by index, equal entries.
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return "CHARACTORLIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element reads CNA (required): comma text in projects of file
    // versions after "1.00.0001"; before, and outside a project, one text with
    // "#CR" and "#LF" for the line breaks, of which an empty one keeps the names.
    // "CHA" reads an entry and appends it; other elements are ignored.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    void ReadNames(std::string_view Text);

    TObjectList FItems;
    TStringList FNames;
};
