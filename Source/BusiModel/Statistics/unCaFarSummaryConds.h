#pragma once
// The condition lists of a secondary summary: its summary conditions (the
// union of its component summaries', "FCSCL" of "FCSC") and the conditions
// that define its group ("FIPCL" of "FIPC").
#include "BusiModel/Statistics/unCaCompSumCondList.h"
#include "BusiModel/Statistics/unCaInputParamCondList.h"

#include <string>
#include <string_view>

class TCaFarCompSumCondList : public TCaCompSumCondList {
    KVLD_CLASS(TCaFarCompSumCondList, TCaCompSumCondList)

public:
    // Adds a copy (name, units, group) of every condition of Source whose name
    // is not held yet (any case).
    void MergeFrom(TCaCompSumCondList& Source);
    std::string GetElementName() override { return "FCSCL"; }

protected:
    std::string_view ChildName() const override { return "FCSC"; }
};

class TCaFarInputParamCondList : public TCaInputParamCondList {
    KVLD_CLASS(TCaFarInputParamCondList, TCaInputParamCondList)

public:
    // The value of the first condition of that name (any case); empty when none.
    std::string GetValueByName(std::string_view Name) const;
    // Becomes a view (owning nothing) of Source's summary-field conditions, in
    // order; refilling a view is no change of the project.
    void ViewSumFieldsOf(const TCaInputParamCondList& Source);
    // The conditions are copied with their summary-field marks.
    void Assign(TObject* Source) override;
    std::string GetElementName() override { return "FIPCL"; }

protected:
    std::string_view ChildName() const override { return "FIPC"; }
};
