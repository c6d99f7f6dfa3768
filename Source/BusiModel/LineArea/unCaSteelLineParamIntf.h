#pragma once
// What a steel line drawn on the plan asks of its slab-steel component, whose
// steel items lie in a higher folder: the text of one steel parameter.
#include <string>
#include <string_view>

class ICaSteelLineParams {
public:
    // False when the component has no steel parameter Name.
    virtual bool GetSteelParamValue(std::string_view Name, std::string& Value) = 0;

protected:
    ~ICaSteelLineParams() = default;
};
