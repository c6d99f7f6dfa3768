#pragma once
// The catalogue of component kinds: disciplines (专业), their categories
// (构件大类) and the categories' sub-classes (构件小类). An entry's name is its
// Code. Every level keeps an entry "其它" at its end, the fallback for names the
// catalogue does not hold.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Project/unCaCompKindCatalogIntf.h"

#include <memory>
#include <string>
#include <string_view>

class TStrings;

inline constexpr std::string_view kOtherKind = "其它";

class TCaCompSubClass : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCompSubClass, TCaPersistentBaseItem)

public:
    TCaCompSubClass() = default;

    // The codes of the category and the discipline above it; empty when there
    // is none.
    std::string GetCategoryCode() const;
    std::string GetSpecCode() const;

    // Copies into another project: the target catalogue's sub-class of the same
    // discipline, category and code, else a new sub-class placed there by the
    // category's copy; nullptr when that cannot be made.
    TObject* FindCopyIn(TObject* Project) override;
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    std::string GetElementName() override { return "SubClass"; }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;
};

// The levels' lists. IndexOf compares codes exactly for disciplines and
// categories and ignoring ASCII case for sub-classes; Find always ignores case.
class TCaCompSubClassList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCompSubClassList, TCaDefaultBaseItemList)

public:
    TCaCompSubClassList() = default;

    TCaCompSubClass* SubClassAt(int Index) const { return dynamic_cast<TCaCompSubClass*>(GetItem(Index)); }
    int IndexOfSubClass(std::string_view Code) const;
    TCaCompSubClass* FindSubClass(std::string_view Code) const;
    // A new entry, appended; "其它" is moved last.
    TCaCompSubClass* AddSubClass(std::string_view Code);
    // The entry of the code ("其它" for an empty one), added when missing; then
    // "其它" is added when the list lacks it.
    TCaCompSubClass* FindOrAddSubClass(std::string_view Code);
    // Deletes the first entry of the code (ASCII case ignored); then adds "其它"
    // when the list lacks it.
    void DeleteSubClass(std::string_view Code);
    void MoveOtherLast();
    // Moves "其它" last, then fills Names with the codes, each once.
    bool GetSubClassNames(TStrings& Names);
    // Finds or adds every code of Other here.
    void MergeFrom(const TCaCompSubClassList& Other);

    // Only re-points the owner.
    void SetOwner(TObject* Owner) override;
    // Clears, then appends copies of Other's entries.
    void Assign(TObject* Source) override;

    // Written on its own: <SubClassList Code=".."> with one SubClass per entry.
    std::string GetElementName() override { return ElementNameOr("SubClassList"); }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int SaveToStream(kvld::TStream* Stream) override;
};

class TCaCompCategory : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCompCategory, TCaPersistentBaseItem)

public:
    TCaCompCategory();
    ~TCaCompCategory() override;

    TCaCompSubClassList& GetSubClassList() const { return *FSubClassList; }
    int GetSubClassCount() const { return FSubClassList->GetCount(); }
    // nullptr outside the list.
    TCaCompSubClass* GetSubClass(int Index) const { return FSubClassList->SubClassAt(Index); }
    TCaCompSubClass* FindSubClass(std::string_view Code) const { return FSubClassList->FindSubClass(Code); }
    TCaCompSubClass* FindOrAddSubClass(std::string_view Code) { return FSubClassList->FindOrAddSubClass(Code); }
    void DeleteSubClass(std::string_view Code) { FSubClassList->DeleteSubClass(Code); }
    // The code of the discipline above; empty when there is none.
    std::string GetSpecCode() const;

    // Copies into another project: the target catalogue's category of the same
    // discipline and code, else a new category placed there by the
    // discipline's copy. Asked to place a sub-class (Item), the category's own
    // copy takes it into its sub-class list.
    TObject* FindCopyIn(TObject* Project) override;
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    // Only re-points the owner.
    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "Category"; }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A "SubClass" child creates a sub-class that becomes the reader.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int SaveToStream(kvld::TStream* Stream) override;

private:
    std::unique_ptr<TCaCompSubClassList> FSubClassList;
};

class TCaCompCategoryList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCompCategoryList, TCaDefaultBaseItemList)

public:
    TCaCompCategoryList() = default;

    TCaCompCategory* CategoryAt(int Index) const { return dynamic_cast<TCaCompCategory*>(GetItem(Index)); }
    int IndexOfCategory(std::string_view Code) const;
    TCaCompCategory* FindCategory(std::string_view Code) const;
    TCaCompCategory* AddCategory(std::string_view Code);
    TCaCompCategory* FindOrAddCategory(std::string_view Code);
    // Deletes the first entry of the code (ASCII case ignored); then adds "其它"
    // when the list lacks it.
    void DeleteCategory(std::string_view Code);
    void MoveOtherLast();
    bool GetCategoryNames(TStrings& Names);
    // The sub-class list of the category found by code; nullptr when none.
    TCaCompSubClassList* GetSubClassList(std::string_view CategoryCode) const;
    // Every category of Other is found or added here and merges its sub-classes.
    void MergeFrom(const TCaCompCategoryList& Other);

    // Merges Other's categories by code and assigns each.
    void Assign(TObject* Source) override;
};

// A discipline.
class TCaCompSpec : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCompSpec, TCaPersistentBaseItem)

public:
    TCaCompSpec();
    ~TCaCompSpec() override;

    TCaCompCategoryList& GetCategoryList() const { return *FCategoryList; }
    int GetCategoryCount() const { return FCategoryList->GetCount(); }
    // nullptr outside the list.
    TCaCompCategory* GetCategory(int Index) const { return FCategoryList->CategoryAt(Index); }
    TCaCompCategory* FindCategory(std::string_view Code) const { return FCategoryList->FindCategory(Code); }
    TCaCompCategory* FindOrAddCategory(std::string_view Code) { return FCategoryList->FindOrAddCategory(Code); }
    void DeleteCategory(std::string_view Code) { FCategoryList->DeleteCategory(Code); }

    // Copies into another project: the target catalogue's discipline of the
    // same code, else a new discipline placed there by the catalogue's owner.
    // Asked to place a category (Item), the discipline's own copy takes it into
    // its category list.
    TObject* FindCopyIn(TObject* Project) override;
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    // Itself for its own ID, else the rest of the path in its category list.
    TObject* FindByIDPath(std::string_view Path) override;
    // Its own owner, then itself as the owner of its category list.
    void SetOwner(TObject* Owner) override;
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "Spec"; }
    std::string GetXmlAttributes() override;
    // ID (a fresh one when missing or no number), then Code.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // A "Category" child creates a category that becomes the reader.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int SaveToStream(kvld::TStream* Stream) override;

private:
    std::unique_ptr<TCaCompCategoryList> FCategoryList;
};

class TCaCompSpecList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaCompSpecList, TCaDefaultBaseItemList)

public:
    TCaCompSpecList() = default;

    TCaCompSpec* SpecAt(int Index) const { return dynamic_cast<TCaCompSpec*>(GetItem(Index)); }
    int IndexOfSpec(std::string_view Code) const;
    TCaCompSpec* FindSpec(std::string_view Code) const;
    TCaCompSpec* AddSpec(std::string_view Code);
    TCaCompSpec* FindOrAddSpec(std::string_view Code);
    void MoveOtherLast();
    // The category list of the discipline found by code; nullptr when none.
    TCaCompCategoryList* GetCategoryList(std::string_view SpecCode) const;
    // Every discipline of Other: the one of the same code here (added when
    // missing) merges Other's categories.
    void MergeFrom(const TCaCompSpecList& Other);

    // Appends copies of Other's disciplines; what the list holds stays.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return ElementNameOr("SpecList"); }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    int SaveToStream(kvld::TStream* Stream) override;
    int EndElement(std::string_view Name, int& Action) override;
};
