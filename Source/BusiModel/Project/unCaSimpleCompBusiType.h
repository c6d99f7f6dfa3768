#pragma once
// The catalogue of a project or a component library: its disciplines with their
// categories and sub-classes, the names of the catalogue's levels, and an item
// "其它" that stands for any floor. Written as the element "TYPELIST".
#include "BusiModel/ComponentSets/unCaCompKindTreeIntf.h"
#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Project/unCaCompSpecList.h"

#include <memory>
#include <string>
#include <string_view>

// The level names of the catalogue.
inline constexpr std::string_view kLevelFloor = "楼层";
inline constexpr std::string_view kLevelSpec = "专业";
inline constexpr std::string_view kLevelCategory = "构件大类";
inline constexpr std::string_view kLevelSubClass = "构件小类";

class TCaSimpleCompBusiType : public TCaPersistentBaseItem, public ICaCompKindTree {
    KVLD_CLASS(TCaSimpleCompBusiType, TCaPersistentBaseItem)

public:
    TCaSimpleCompBusiType();
    ~TCaSimpleCompBusiType() override;

    // The discipline list, "其它" moved last first.
    TCaCompSpecList& GetCompSpecList();
    TStrings& GetHiberarchyList() { return FHiberarchyList; }
    // The item "其它" of the level "楼层".
    TCaBaseItem& GetOtherItem() const { return *FOtherItem; }

    // Every discipline code in list order, then "其它" when the list is not
    // empty and lacks it.
    void GetCompSpecNames(TStrings& Names) const;
    // The category codes of the discipline (ASCII case ignored); empty when no
    // discipline has the code.
    void GetCompCategoryNames(std::string_view Spec, TStrings& Names) const;
    // The sub-class codes of the category, gathered from every discipline that
    // has a category of that code, each once.
    void GetCompSubClassNames(std::string_view Category, TStrings& Names) const;
    // Every category (sub-class) code of every discipline, each once.
    void GetAllCategoryNames(TStrings& Names) const;
    void GetAllSubClassNames(TStrings& Names) const;
    // The names of a level: "专业" the disciplines; "构件大类" the categories of the
    // parent discipline, or of all without a parent; "构件小类" the sub-classes of
    // the parent category, or of all. Other levels leave Names unchanged.
    virtual void GetLevelNames(std::string_view Parent, std::string_view Level, TStrings& Names);
    void ClearCompSpecs() override { FCompSpecList->Clear(); }
    // The sub-class codes of the category of the discipline; empty when either
    // is missing.
    void GetCompSubClassNamesIn(std::string_view Spec, std::string_view Category, TStrings& Names) const;

    // Adding and deleting kinds. A discipline is added only when no discipline
    // has exactly its code; a category (not for an empty discipline) and a
    // sub-class are found or added below the found or added discipline.
    void AddCompSpec(std::string_view Spec) override;
    void AddCompCategory(std::string_view Spec, std::string_view Category) override;
    void AddCompSubClass(std::string_view Spec, std::string_view Category, std::string_view SubClass) override;
    // Deletes the discipline of exactly this code ("其它" is not re-created).
    void DeleteCompSpec(std::string_view Spec);
    void DeleteCompCategory(std::string_view Spec, std::string_view Category);
    // In the first discipline that has the category.
    void DeleteCompSubClass(std::string_view Category, std::string_view SubClass);

    // Lookups ignoring ASCII case; nullptr when missing.
    TCaCompSpec* FindCompSpec(std::string_view Spec) const;
    TCaCompCategory* FindCompCategory(std::string_view Spec, std::string_view Category) const;
    TCaCompSubClass* FindCompSubClass(std::string_view Spec, std::string_view Category,
                                      std::string_view SubClass) const;
    // The entries of a kind, never nullptr: a name the catalogue does not hold
    // falls back to the entry "其它" of its level (found or added there).
    void ResolveCompType(std::string_view Spec, std::string_view Category, std::string_view SubClass,
                         TCaCompSpec*& SpecItem, TCaCompCategory*& CategoryItem, TCaCompSubClass*& SubClassItem);
    // The item of a level by name (level names ignoring ASCII case): "楼层" the
    // item "其它"; "专业", "构件大类", "构件小类" the first entry of that name, else
    // the entry "其它" of that level (found or added); nullptr for other levels.
    TCaBaseItem* FindLevelItem(std::string_view Level, std::string_view Name);
    // The sort text of a kind: the discipline's position "NN", then ".NN" for
    // the category's and ".NN" for the sub-class's, ".1" for a sub-class the
    // category lacks; it stops at a discipline or category not in the catalogue.
    std::string GetHierarchyCode(std::string_view Spec, std::string_view Category, std::string_view SubClass) const;

    // Itself for its own ID, else the rest of the path in the discipline list.
    TObject* FindByIDPath(std::string_view Path) override;
    // Its own owner, then itself as the owner of the discipline list.
    void SetOwner(TObject* Owner) override;
    // The level names and the disciplines.
    void Assign(TObject* Source) override;
    bool Equals(TObject*) override { return false; }
    // Places a copied discipline (Item) through the owner; nothing else.
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

    std::string GetElementName() override { return "TYPELIST"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Its own element: ID (a fresh one when missing or no number), the ID path
    // registered, HL (the level names, empty when missing); the child "SpecList"
    // is read by the discipline list.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

protected:
    std::string TypeListAttributes();
    void ReadTypeListAttributes(const TCaSAXAttributes& Attributes);

    std::unique_ptr<TCaCompSpecList> FCompSpecList;
    TStringList FHiberarchyList;
    std::unique_ptr<TCaBaseItem> FOtherItem;
};
