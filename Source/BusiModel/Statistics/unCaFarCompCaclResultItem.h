#pragma once
// One summary condition's result in a row of the civil summary lists: the
// quantity, units and expression of that condition for the row's component
// summary, secondary summary or component (exactly one is set).
#include "BusiModel/Foundation/unCaBaseItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaCompSummary;
class TCaFartherCompSummary;

class TCaFarCompCaclResultItem : public TCaBaseItem {
    KVLD_CLASS(TCaFarCompCaclResultItem, TCaBaseItem)

public:
    TCaFarCompCaclResultItem() = default;
    // Name and condition name are both the condition's name.
    static std::unique_ptr<TCaFarCompCaclResultItem> ForSummary(std::string_view CondName, TCaCompSummary* Summary);
    static std::unique_ptr<TCaFarCompCaclResultItem> ForFarSummary(std::string_view CondName, TCaFartherCompSummary* Summary);
    static std::unique_ptr<TCaFarCompCaclResultItem> ForComponent(std::string_view CondName, TCaBaseComponent* Component);

    std::string GetCondName() const { return FCondName; }
    // A component summary's total for the condition ("错误" when a component's
    // quantity is); a secondary summary's; a component's quantity value.
    std::string GetTotalQty();
    // A component summary's numeric sum to 6 decimals; otherwise TotalQty.
    std::string GetQty();
    std::string GetUnits();
    // How the quantity is made up of the components' expressions; empty for a
    // secondary summary.
    std::string GetCalcExpr();
    bool GetCalcCorrect() const { return true; }
    TCaBaseComponent* GetComponent() const { return FComponent; }
    void SetComponent(TCaBaseComponent* Value) { FComponent = Value; }

private:
    std::string FCondName;
    TCaCompSummary* FSummary = nullptr;
    TCaFartherCompSummary* FFarSummary = nullptr;
    TCaBaseComponent* FComponent = nullptr;
};

using TCaFarCompCaclResultList = std::vector<std::unique_ptr<TCaFarCompCaclResultItem>>;

namespace kvld {
// "name:TotalQtyUnits" per result joined by " / ", the last result first when
// LastFirst, else in the results' order.
std::string JoinResultQty(const TCaFarCompCaclResultList& Results, bool LastFirst);
// The result of that condition name (ASCII case ignored); nullptr when none.
TCaFarCompCaclResultItem* FindResult(const TCaFarCompCaclResultList& Results, std::string_view Name);
} // namespace kvld
