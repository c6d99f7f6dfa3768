#pragma once
// What a project answers of its current component definition: its sub-class,
// nothing while no definition is current. The plan-shape list asks it to
// prefer shapes of that sub-class among equals; the project implements it.
#include <optional>
#include <string>

class ICaCurrentComponentSetInfo {
public:
    virtual std::optional<std::string> GetCurrentComponentSubClass() = 0;

protected:
    ~ICaCurrentComponentSetInfo() = default;
};
