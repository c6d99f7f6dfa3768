#pragma once
// What a steel line drawn on the plan asks of its slab-steel component: the
// text of one steel parameter. Declared here, below the components, so that
// the project component can answer it from its steel items.
#include <string>
#include <string_view>

class ICaSteelLineParams {
public:
    // False when the component has no steel parameter Name.
    virtual bool GetSteelParamValue(std::string_view Name, std::string& Value) = 0;

protected:
    ~ICaSteelLineParams() = default;
};
