#pragma once
// Options: named pick lists of code/caption pairs (such as the list of door
// names), and the list that holds them by name. The program keeps one option
// list for the whole run; property grids and conditions read their candidate
// values from it.
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvld {
class TContextCore;
}

class TOptionItem : public TObject {
    KVLD_CLASS(TOptionItem, TObject)

public:
    // An empty code fails the assertion "选项子项的编码不能为空".
    TOptionItem(std::string_view Code, std::string_view Caption);

    const std::string& GetCode() const { return FCode; }
    void SetCode(std::string_view Code);
    const std::string& GetCaption() const { return FCaption; }
    void SetCaption(std::string_view Caption) { FCaption = Caption; }

private:
    std::string FCode;
    std::string FCaption;
};

class TOption : public TObject {
    KVLD_CLASS(TOption, TObject)

public:
    // An empty name fails the assertion "选项名称不能为空".
    explicit TOption(std::string_view Name);
    ~TOption() override;
    TOption(const TOption&) = delete;
    TOption& operator=(const TOption&) = delete;

    const std::string& GetName() const { return FName; }

    // Applied to both sides of every comparison; unchanged here.
    virtual std::string NormalizeCode(std::string_view Text) const { return std::string(Text); }
    virtual std::string NormalizeCaption(std::string_view Text) const { return std::string(Text); }

    // -2 for an empty code, -1 when the code is present, else the index of the
    // appended item.
    virtual int AddItem(std::string_view Code, std::string_view Caption);
    // The first item whose normalized code equals the normalized argument
    // (case-sensitive); -1 when none or for an empty argument.
    virtual int IndexOfCode(std::string_view Code) const;
    // A bad index raises the list's index error.
    virtual TOptionItem* GetItem(int Index) const;
    virtual void DeleteItem(std::string_view Code);
    virtual int Count() const { return static_cast<int>(FItems.size()); }
    virtual void Clear() { FItems.clear(); }
    // Empty when absent.
    virtual std::string GetCaption(std::string_view Code) const;
    virtual std::string GetCode(std::string_view Caption) const;
    // Append every code (caption) in item order; answer the list's count then.
    virtual int GetCodes(std::vector<std::string>& Strings) const;
    virtual int GetCaptions(std::vector<std::string>& Strings) const;

protected:
    virtual std::unique_ptr<TOptionItem> CreateItem(std::string_view Code, std::string_view Caption);
    // For copies between options; the owner list keeps its order.
    void SetName(std::string_view Name) { FName = Name; }

private:
    std::string FName;
    std::vector<std::unique_ptr<TOptionItem>> FItems;
};

class TOptionList : public TObject {
    KVLD_CLASS(TOptionList, TObject)

public:
    TOptionList() = default;
    ~TOptionList() override;
    TOptionList(const TOptionList&) = delete;
    TOptionList& operator=(const TOptionList&) = delete;

    // The upper-case of the text, ASCII letters only.
    virtual std::string NormalizeName(std::string_view Text) const;
    // Inserts the option at its sorted place and answers the index; -1, and the
    // option is not taken, when an equal normalized name is present.
    virtual int InsertSorted(std::unique_ptr<TOption>& Option);
    // nullptr for an empty or present name; else the new option.
    virtual TOption* AddOption(std::string_view Name);
    // Ignored when absent or out of range.
    virtual void DeleteOption(std::string_view Name);
    virtual void DeleteOptionAt(int Index);
    // Binary search over the normalized names; -1 when absent.
    virtual int IndexOfName(std::string_view Name) const;
    virtual TOption* FindOption(std::string_view Name) const;
    // nullptr out of range.
    virtual TOption* GetOption(int Index) const;
    virtual void Clear() { FOptions.clear(); }
    virtual int Count() const { return static_cast<int>(FOptions.size()); }

protected:
    virtual std::unique_ptr<TOption> CreateOption(std::string_view Name);

private:
    // Binary search: the index of the equal name, or -1 with High the last
    // index whose name sorts before Name (-1 when none).
    int Search(const std::string& Normalized, int& High) const;

    std::vector<std::unique_ptr<TOption>> FOptions;
};

// The program's option list; nullptr when no context holds one.
TOptionList* GetGlobalOptionList();

namespace kvld {
// Adds the empty global option list to the context (start-up).
void StartGlobalOptionList(TContextCore& Context);
} // namespace kvld
