#pragma once
// The parameter-picture code table ("参数图相关参数.xml"): per component category
// and sub-class, the parameter codes ("底标高", "顶标高" ...) that the parameters
// of the shape placed on the plan answer instead of the component's own list.
// It is read once at start-up; look-ups by category and sub-class are cached.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/Foundation/unClassHash.h"
#include "BusiModel/ParamShapes/kvldCodeTableStorage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaParameterizeCategoryList;

// Parameter codes in insertion order; look-ups ignore letter case.
class TCaOldParamCodeList : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaOldParamCodeList, TCaPersistentBaseItem)

public:
    TCaOldParamCodeList() = default;

    int Count() const { return static_cast<int>(FCodes.size()); }
    const std::string& Code(int Index) const { return FCodes.at(static_cast<std::size_t>(Index)); }
    virtual int AddCode(std::string_view Code);
    virtual int IndexOfCode(std::string_view Code) const;
    void Clear() { FCodes.clear(); }

    // <ParamList><Param Code=".."/>...</ParamList>
    std::string GetElementName() override { return "ParamList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A Param child adds its Code (required) unless the list holds it.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::vector<std::string> FCodes;
};

// One entry: the categories it applies to (empty: all) and its codes; a new
// entry holds "底标高" and "顶标高" until its ParamList is read.
class TCaOldParameterizeShapeParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaOldParameterizeShapeParam, TCaPersistentBaseItem)

public:
    TCaOldParameterizeShapeParam();
    ~TCaOldParameterizeShapeParam() override;

    TCaParameterizeCategoryList* GetCategoryList() const { return FCategoryList.get(); }
    TCaOldParamCodeList* GetParamCodes() const { return FParamCodes.get(); }
    int AddCode(std::string_view Code) { return FParamCodes->AddCode(Code); }
    bool Matches(std::string_view Category, std::string_view SubClass) const;

    // <Item><CategoryList>..</CategoryList><ParamList>..</ParamList></Item>
    std::string GetElementName() override { return "Item"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "Item" or "DefaultItem".
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // For entries of derived tables; nothing here.
    virtual void InitHook() {}

private:
    void InitDefaultCodes();

    std::unique_ptr<TCaParameterizeCategoryList> FCategoryList;
    std::unique_ptr<TCaOldParamCodeList> FParamCodes;
};

class TCaOldParameterizeShapeParamList : public TCaPersistentBaseItem, public kvld::TCodeTableStorage {
    KVLD_CLASS(TCaOldParameterizeShapeParamList, TCaPersistentBaseItem)

public:
    TCaOldParameterizeShapeParamList();
    ~TCaOldParameterizeShapeParamList() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TCaOldParameterizeShapeParam* GetItem(int Index) const;
    // A new entry with its default codes, appended.
    TCaOldParameterizeShapeParam* AddItem();
    // An entry for one category and sub-class (empty: every sub-class) holding
    // exactly Codes.
    TCaOldParameterizeShapeParam* Add(std::string_view Category, std::string_view SubClass,
                                      const std::vector<std::string>& Codes);
    // Frees the entries and forgets the look-ups made from them.
    void Clear();

    // The codes of the first entry, in order, that matches; nullptr when none.
    TCaOldParamCodeList* FindItemCodes(std::string_view Category, std::string_view SubClass) const;
    // FindItemCodes through the cache keyed category code + sub-class code; a
    // found list stays cached (nothing is cached for nullptr).
    TCaOldParamCodeList* FindParamCodeList(std::string_view Category, std::string_view SubClass);
    // Whether the kind's code list holds Code.
    bool Lists(std::string_view Category, std::string_view SubClass, std::string_view Code);

    // ---- Storage ("参数图相关参数.xml") ----
    // 0 on success; -1 for a missing or unreadable file, which leaves the table empty.
    int LoadFromFile(const std::filesystem::path& FileName) override;

    // <ParameterizeShapeParamList> every entry </ParameterizeShapeParamList>
    std::string GetElementName() override { return "ParameterizeShapeParamList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::vector<std::unique_ptr<TCaOldParameterizeShapeParam>> FItems;
    TObjectHash FCache;
};
