#pragma once
// A component whose inherited parameters (material grades, cover, excavation
// settings) show what it derives from its project until the user changes
// them: project components and the templates of component definitions.
#include <string>
#include <string_view>

class ICaInheritedParamSource {
public:
    // The text the component derives for the inherited parameter Code whose own text is Current.
    virtual std::string GetInheritedParamExpr(std::string_view Code, std::string_view Current) = 0;

protected:
    ~ICaInheritedParamSource() = default;
};
