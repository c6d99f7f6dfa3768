#pragma once
// The girder steel data as the girder label list it owns sees it: the beam's
// steel parameters, which the collective label is read from and written back
// into, and the steel shapes drawn for the labels on the sheets.
#include <string>
#include <string_view>

namespace kvld {

class IGirderLableSteelData {
public:
    // Whether the beam has a steel parameter list at all.
    virtual bool HasSteelParamList() = 0;
    // The expression and changed flag of the steel parameter Code; false when
    // the beam has no such parameter.
    virtual bool GetSteelParamExpr(std::string_view Code, std::string& Expr, bool& Changed) = 0;
    // Writes Expr into the steel parameter Code; when it is missing it is made
    // in Group, or skipped when Group is empty.
    virtual void SetSteelParamExpr(std::string_view Code, std::string_view Expr, std::string_view Group) = 0;
    // Removes from the sheets the hanging and additional bars drawn for the labels.
    virtual void RemoveLableSteelShapes() = 0;

protected:
    ~IGirderLableSteelData() = default;
};

} // namespace kvld
