#pragma once
// The program-wide table of the parameters that bear on the deduction
// calculation ("系统数据\扣减计算相关参数.xml"): per component category and
// sub-class, the codes of the parameters whose change puts a component back
// into the calculation. Entries are tried in file order; the default entry
// answers every kind no entry admits. Every entry holds "底标高", "顶标高" and
// "线宽" besides its own codes. Read once at start-up, edited by no dialog.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "BusiModel/ParamShapes/kvldCodeTableStorage.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TCaParameterizeCategoryList;

// A set of parameter codes, kept sorted without regard to letter case; a code
// is held once.
class TCaParamCodeList : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaParamCodeList, TCaPersistentBaseItem)

public:
    TCaParamCodeList() = default;

    int Count() const { return static_cast<int>(FCodes.size()); }
    const std::string& Code(int Index) const { return FCodes.at(static_cast<std::size_t>(Index)); }
    // The position, or -1 when absent (letter case ignored).
    int IndexOf(std::string_view Code) const;
    // Its position; a code already held is not added again.
    int Add(std::string_view Code);
    void Clear() { FCodes.clear(); }

    // <ParamList><Param Code=".."/>...</ParamList>, in sorted order.
    std::string GetElementName() override { return "ParamList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // A Param child adds its Code.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::vector<std::string> FCodes;
};

// One entry: the kinds it applies to (an empty category list: all) and its codes.
class TCaComponentDeductionCalcParam : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaComponentDeductionCalcParam, TCaPersistentBaseItem)

public:
    TCaComponentDeductionCalcParam();
    ~TCaComponentDeductionCalcParam() override;

    TCaParameterizeCategoryList* GetCategoryList() const { return FCategoryList.get(); }
    TCaParamCodeList* GetParamList() const { return FParamList.get(); }
    void AddParamCode(std::string_view Code) { FParamList->Add(Code); }
    bool Matches(std::string_view Category, std::string_view SubClass) const;

    // "<" element name ">", the category list, the codes, the end tag; the
    // element name is "Item" unless the writer gives another.
    std::string GetElementName() override { return ElementNameOr("Item"); }
    int SaveToStream(kvld::TStream* Stream) override;
    // CategoryList empties the categories first; ParamList adds to the codes.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;
    // Ends on "Item" or "DefaultItem".
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // Called first by the constructor; nothing here.
    virtual void InitParams() {}
    // Called second: "底标高", "顶标高", "线宽".
    virtual void AddDefaultParams();

private:
    std::unique_ptr<TCaParameterizeCategoryList> FCategoryList;
    std::unique_ptr<TCaParamCodeList> FParamList;
};

class TCaComponentDeductionCalcParamList : public TCaPersistentBaseItem, public kvld::TCodeTableStorage {
    KVLD_CLASS(TCaComponentDeductionCalcParamList, TCaPersistentBaseItem)

public:
    TCaComponentDeductionCalcParamList();
    ~TCaComponentDeductionCalcParamList() override;

    TCaComponentDeductionCalcParam* GetDefaultItem() const { return FDefaultItem.get(); }
    int Count() const { return static_cast<int>(FItems.size()); }
    TCaComponentDeductionCalcParam* GetItem(int Index) const;
    // A new entry with its default codes, appended.
    TCaComponentDeductionCalcParam* AddItem();
    // No entries, a fresh default entry, no remembered look-ups.
    void Clear();

    // The codes of a kind through the look-up cache; never nil.
    const TCaParamCodeList& GetParamCodes(std::string_view Category, std::string_view SubClass);
    // The codes of the first entry that admits the kind, else the default entry's.
    TCaParamCodeList& FindParamCodes(std::string_view Category, std::string_view SubClass) const;
    // Whether the kind's codes hold Code.
    bool Lists(std::string_view Category, std::string_view SubClass, std::string_view Code)
    {
        return GetParamCodes(Category, SubClass).IndexOf(Code) >= 0;
    }

    // ---- Storage ("扣减计算相关参数.xml") ----
    // 0, or -1 for a missing file (the table then as Clear leaves it). A file
    // that is no well-formed XML raises EReadError and leaves the table cleared.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    void BackupInFolder(const std::filesystem::path& Folder) { BackupFiles(Folder); }
    void RestoreInFolder(const std::filesystem::path& Folder) { RestoreBackupFiles(Folder); }

    // <DeductionCalcParamList><DefaultItem>..</DefaultItem><Item>..</Item>...</DeductionCalcParamList>
    std::string GetElementName() override { return "DeductionCalcParamList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    std::unique_ptr<TCaComponentDeductionCalcParam> FDefaultItem;
    std::vector<std::unique_ptr<TCaComponentDeductionCalcParam>> FItems;
    std::unordered_map<std::string, const TCaParamCodeList*> FCache;
};

// The program's table.
TCaComponentDeductionCalcParamList& GetComponentDeductionCalcParamList();
