#pragma once
// Which components a section shape serves: a list of component categories
// (构件大类: "柱", "墙", "梁" ...), each with the sub-classes (构件小类) it admits
// and those it excludes. An empty category list admits every component, an empty
// admitted list every sub-class of its category, an empty excluded list none.
// Codes compare without regard to letter case. The same list keys the table of
// parameter-picture codes and the rule and deduction parameter tables.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaMemento.h"
#include "BusiModel/Foundation/unCaNotification.h"

#include <memory>
#include <string>
#include <string_view>

class TCaParameterizeSubClass : public TCaBaseItemNotify {
    KVLD_CLASS(TCaParameterizeSubClass, TCaBaseItemNotify)

public:
    TCaParameterizeSubClass() = default;

    // <SubClass Code=".."></SubClass>
    std::string GetElementName() override { return "SubClass"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Code is required.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
};

class TCaParameterizeSubClassList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaParameterizeSubClassList, TCaDefaultBaseItemList)

public:
    TCaParameterizeSubClassList() = default;

    int IndexOfCode(std::string_view Code) const;
    // A new sub-class with that code, owned by the list and appended.
    TCaParameterizeSubClass* AddSubClass(std::string_view Code);
    TCaParameterizeSubClass* FindOrAddSubClass(std::string_view Code);
    bool Contains(std::string_view Code) const { return IndexOfCode(Code) >= 0; }

    // From a sub-class list: the item part, then copies of its entries.
    void Assign(TObject* Source) override;
    // "<" tag ">" (tag "SubClassList" without one), every entry, end tag.
    std::string GetElementName() override { return "SubClassList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A SubClass child is read here (its Code is required) and not handed on.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "SubClassList" or "ExceptSubClassList".
    int EndElement(std::string_view Name, int& Action) override;
};

class TCaParameterizeCategory : public TCaBaseItemNotify {
    KVLD_CLASS(TCaParameterizeCategory, TCaBaseItemNotify)

public:
    TCaParameterizeCategory();
    ~TCaParameterizeCategory() override;

    TCaParameterizeSubClassList* GetSubClassList() const { return FSubClassList.get(); }
    TCaParameterizeSubClassList* GetExceptSubClassList() const { return FExceptSubClassList.get(); }
    TCaParameterizeSubClass* FindOrAddSubClass(std::string_view Code);
    TCaParameterizeSubClass* FindOrAddExceptSubClass(std::string_view Code);
    // The category is Category; the sub-class is admitted (when any are listed)
    // and not excluded.
    bool Admits(std::string_view Category, std::string_view SubClass) const;

    // The owner, and the category as owner of both sub-class lists.
    void SetOwner(TObject* Owner) override;
    // From a category: the item part, then both sub-class lists.
    void Assign(TObject* Source) override;
    // <Category Code=".."><SubClassList>..</SubClassList><ExceptSubClassList>..
    // </ExceptSubClassList></Category>, both lists always written.
    std::string GetElementName() override { return "Category"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::unique_ptr<TCaParameterizeSubClassList> FSubClassList;
    std::unique_ptr<TCaParameterizeSubClassList> FExceptSubClassList;
};

class TCaParameterizeCategoryList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaParameterizeCategoryList, TCaDefaultBaseItemList)

public:
    TCaParameterizeCategoryList() = default;

    int IndexOfCode(std::string_view Code) const;
    TCaParameterizeCategory* GetCategory(int Index) const;
    TCaParameterizeCategory* AddCategory(std::string_view Code);
    TCaParameterizeCategory* FindOrAddCategory(std::string_view Code);
    // True for an empty list; else whether a category admits the pair.
    bool Admits(std::string_view Category, std::string_view SubClass) const;
    // Empty for an empty list.
    std::string GetFirstCategoryCode() const;

    // From a category list: the item part, then per source category in order
    // FindOrAddCategory of its code assigned from it (equal codes merge).
    void Assign(TObject* Source) override;
    // Always "<CategoryList>", whatever tag the writer gives.
    std::string GetElementName() override { return "CategoryList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
};

// The undo state of a category list: that of every default list.
class TCaParameterizeCategoryListMemenTo : public TCaDefaultBaseItemListMemenTo {
    KVLD_CLASS(TCaParameterizeCategoryListMemenTo, TCaDefaultBaseItemListMemenTo)
};
