#pragma once
// What the shear-wall, coupling-beam and hidden-beam table commands share:
// each data row becomes a row record of the table's category and sub-class,
// filled column by column through the table's caption list, and filed by the
// base (same-named definitions of the floor reported, repeated numbers
// dropped); the record's steel texts go into the definition's section steel
// parameters.
#include "BusiModel/Commands/CadTables/unCaCADSheetDistinguishBaseCommand.h"

#include <string_view>

class TCaWorkRow;

namespace kvld {

// The leg count of a hoop notation: the characters between its first "(" and
// its first ")"; empty when there are none between them.
std::string ExtractLegCount(std::string_view Text);

class TDefinitionTableCommand : public TCaCADSheetDistinguishBaseCommand {
public:
    void ReadRows(TCaWorkRowList& Rows, TCaWorkColList& Cols, bool& Invalid, std::vector<std::string>& Existing,
                  std::vector<std::string>& Duplicates, TCaDefaultBaseItemList& Records) override;

protected:
    virtual const char* GetCategory() const = 0;
    virtual const char* GetSubClass() const = 0;
    // The caption of the column that names the record.
    virtual const char* GetNumberCaption() const { return "编号"; }
    // Sets the record's property the caption names; false for others.
    virtual bool SetColumn(TCADSheetSimpleObj& Record, std::string_view Caption, std::string_view Text) = 0;
    // Empties the outputs of a reading; answers the floor the names are looked for on.
    std::string StartReading(bool& Invalid, std::vector<std::string>& Existing, std::vector<std::string>& Duplicates,
                             TCaDefaultBaseItemList& Records);
    // The record of one row; nullptr after marking Invalid.
    std::unique_ptr<TCADSheetSimpleObj> ReadRecord(TCaWorkRowList& Rows, TCaWorkColList& Cols, const TCaWorkRow& Row,
                                                   bool& Invalid);

    // The section steel parameter of that code; nothing without one.
    static void SetSteel(TCaComponentSet& Definition, std::string_view Code, std::string_view Value);
    static bool HasSteelParams(TCaComponentSet& Definition);
};

} // namespace kvld
