#pragma once
// The input values of a definition's templates as a component applies them:
// the templates named, the new name, the typed parameter values, whether they
// overwrite what the user changed, and the values of the sub-templates. The
// template parameter list implements it.
#include <string>
#include <string_view>

class ICaTemplateParamValues {
public:
    // Whether the values were gathered from the template with that GUID.
    virtual bool HasTemplateGUID(std::string_view GUID) const = 0;
    // The new name of the component ("构件名称").
    virtual std::string GetParamExpr() const = 0;
    virtual int GetInputCount() const = 0;
    virtual std::string GetInputCode(int Index) const = 0;
    virtual std::string GetInputExpr(int Index) const = 0;
    // Values overwrite parameters the user changed: the materials flag for the
    // strength grades, the other flag for every other code.
    virtual bool GetIsParamListCoverComp() const = 0;
    virtual bool GetIsMaterialCoverComp() const = 0;
    // The values of the sub-template with that GUID; nullptr when none.
    virtual ICaTemplateParamValues* FindSubListByGUID(std::string_view GUID) const = 0;

protected:
    ~ICaTemplateParamValues() = default;
};
