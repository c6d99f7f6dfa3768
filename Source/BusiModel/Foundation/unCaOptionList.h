#pragma once
// The option classes with the model's XML form: a list element (OPTIONLST,
// CONDSETOPTLIST, TYPEOPTLIST or SUBTYPEOPTLIST) holding one OPTION element per
// option (attribute NAME), each holding one OPTIONFIELD per item with the
// elements FIELDCODE and FIELDNAME.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Library/Rules/unOption.h"

#include <memory>
#include <string>
#include <string_view>

class TCaOptionItem : public TOptionItem {
    KVLD_CLASS(TCaOptionItem, TOptionItem)

public:
    using TOptionItem::TOptionItem;
    // The OPTIONFIELD element.
    void SaveToStream(kvld::TStream* Stream) const;
};

class TCaOption : public TOption, public ICaPersistent {
    KVLD_CLASS(TCaOption, TOption)

public:
    using TOption::TOption;

    // From another TCaOption: its name and a copy of each item; anything else is ignored.
    void Assign(TObject* Source);
    // Swaps two items when both indexes are in range and differ.
    void Exchange(int Index1, int Index2);

    // The OPTION element with its escaped NAME and its items.
    int SaveToStream(kvld::TStream* Stream) override;
    int StorageHook() override { return 0; }
    // Clears the items and adds one per child whose FIELDCODE text is not empty.
    int ReadFromXmlNode(kvld::TXmlNode* Element) override;
    // Not offered: raise "方法未实现！".
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    int SaveToXmlNode(kvld::TXmlNode* Node) override;
    int WriteToXmlNode(kvld::TXmlNode* Element) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view ElementName, std::string_view Text) override;

protected:
    std::unique_ptr<TOptionItem> CreateItem(std::string_view Code, std::string_view Caption) override;

private:
    // While read: the text of the FIELDCODE or FIELDNAME element under way (the
    // reader may hand it over in pieces) and the item a FIELDNAME names.
    std::string FText;
    TOptionItem* FCurrentItem = nullptr;
};

class TCaOptionList : public TOptionList, public ICaPersistent {
    KVLD_CLASS(TCaOptionList, TOptionList)

public:
    TCaOptionList() = default;

    // The OPTION elements, in list order (the caller writes the list element).
    int SaveToStream(kvld::TStream* Stream) override;
    int StorageHook() override { return 0; }
    // Clears the list; each child with a NAME attribute becomes an option that
    // reads that child. A name already present is skipped with its content.
    int ReadFromXmlNode(kvld::TXmlNode* Element) override;
    // Not offered: raise "方法未实现！".
    int LoadFromXmlNode(kvld::TXmlNode* Node) override;
    int SaveToXmlNode(kvld::TXmlNode* Node) override;
    int WriteToXmlNode(kvld::TXmlNode* Element) override;
    // An OPTION element adds its option (-1 for an empty or repeated name) and
    // hands it the elements inside.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;
    int Characters(std::string_view, std::string_view) override { return saxContinue; }

protected:
    std::unique_ptr<TOption> CreateOption(std::string_view Name) override;

private:
    // Reads the content of a repeated OPTION element, which is then dropped.
    std::unique_ptr<TCaOption> FDiscard;
};

// The program's component property option list, read by the component property
// dialogs; nullptr when no context holds one.
TCaOptionList* GetGlobalCompPropOptionList();

namespace kvld {
class TContextCore;
// Adds the empty list to the context (start-up).
void StartGlobalCompPropOptionList(TContextCore& Context);
} // namespace kvld
