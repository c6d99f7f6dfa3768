#pragma once
// The steel container of a component as the component sees it. The steel layer
// above answers it and registers its class under kComponentSteelClass; the
// component makes its container by that name and owns it.
#include <string_view>

class TCaPersistentBaseItem;

inline constexpr std::string_view kComponentSteelClass = "TCaSteel";

class ICaComponentSteel {
public:
    // Takes the component's category and sub-class and makes their steel data.
    virtual void SetSteelKind(std::string_view Category, std::string_view SubClass) = 0;
    // The container as a model item (its owner, its element "Steel").
    virtual TCaPersistentBaseItem* GetSteelItem() = 0;

protected:
    ~ICaComponentSteel() = default;
};
