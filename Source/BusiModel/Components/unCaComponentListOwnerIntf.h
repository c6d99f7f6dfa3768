#pragma once
// What the project's component list asks of the project: its current
// discipline, which follows the current component, and its catalogue of
// component kinds, which learns every added component's kind. The project
// implements it.
#include <string>
#include <string_view>

class ICaComponentListOwner {
public:
    virtual std::string GetCurPrjSpec() const = 0;
    virtual void SetCurPrjSpec(std::string_view Spec) = 0;
    // The discipline, the category under it and the sub-class under both,
    // each only when it is not empty.
    virtual void RegisterCompKind(std::string_view Spec, std::string_view Category, std::string_view SubClass) = 0;

protected:
    ~ICaComponentListOwner() = default;
};
