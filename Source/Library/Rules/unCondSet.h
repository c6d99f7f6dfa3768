#pragma once
// A condition set: the named facts of one case (such as "ClassName" =
// "TCaCompParam") against which a decision rule is evaluated. Callers build one,
// evaluate rules against it and free it.
#include "Platform/Core/TObject.h"

#include <string>
#include <string_view>
#include <vector>

class TCond : public TObject {
    KVLD_CLASS(TCond, TObject)

public:
    std::string FName;
    std::string FValue;
    std::string FDefValue;
};

class TCondSet : public TObject {
    KVLD_CLASS(TCondSet, TObject)

public:
    TCondSet(std::string_view Code, std::string_view Name) : FCode(Code), FName(Name) {}

    const std::string& GetCode() const { return FCode; }
    const std::string& GetName() const { return FName; }

    // -1 when a condition of that name exists (names compare exactly); else the
    // index of the appended condition.
    int AddCond(std::string_view Name, std::string_view Value, std::string_view DefValue = {});
    int IndexOfName(std::string_view Name) const;
    int Count() const { return static_cast<int>(FConds.size()); }
    // Empty for a missing name or an index out of range.
    std::string GetCondValue(std::string_view Name) const;
    std::string GetCondName(int Index) const;
    std::string GetCondValueAt(int Index) const;
    // Name, "=" and Value run together: the text rules compare against.
    std::string GetCondText(int Index) const;

private:
    const TCond* At(int Index) const;

    std::string FCode;
    std::string FName;
    std::vector<TCond> FConds;
};
