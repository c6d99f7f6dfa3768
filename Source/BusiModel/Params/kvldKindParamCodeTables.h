#pragma once
// Program-wide tables that list parameter codes per component kind (category
// and sub-class): the parameter-picture code table (its own unit) and the
// deduction-calculation parameter table. Their data files are read elsewhere;
// parameter lists only look codes up.
#include "BusiModel/ParamShapes/unCaOldParameterizeShapeParamList.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TKindParamCodeTable {
public:
    // Adds (or replaces) the codes of a kind.
    void Add(std::string_view Category, std::string_view SubClass, std::vector<std::string> Codes);
    void Clear() { FEntries.clear(); }
    // The codes of the kind: of the first entry of its category whose sub-class
    // is the kind's or empty (an entry for the whole category); nullptr when the
    // table has no entry for it.
    const std::vector<std::string>* FindParamCodeList(std::string_view Category, std::string_view SubClass) const;
    // Whether the kind has an entry that lists Code.
    bool Lists(std::string_view Category, std::string_view SubClass, std::string_view Code) const;

private:
    struct TEntry {
        std::string FCategory;
        std::string FSubClass;
        std::vector<std::string> FCodes;
    };
    std::vector<TEntry> FEntries;
};

} // namespace kvld

class TCaComponentDeductionCalcParamList : public kvld::TKindParamCodeTable {};

TCaOldParameterizeShapeParamList& GetOldParameterizeShapeParamList();
TCaComponentDeductionCalcParamList& GetComponentDeductionCalcParamList();
