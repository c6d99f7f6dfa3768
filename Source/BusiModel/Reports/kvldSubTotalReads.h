#pragma once
// What a subtotal tree has read of the model since it was last bound: each
// summary's related components with their floors, and each component's
// quantity text and expression. A tree lists thousands of rows over the same
// components (every floor node walks every summary), and a quantity read
// costs a walk of the component's parameters, sub-components and rule
// results, so every row would otherwise read each of them again.
// The tree is a picture of the summaries as they were bound (its nodes are
// made then too), so the reads are kept until the next bind; the undo store's
// commits, undos, redos and rollbacks forget them as well, and so does the
// freeing of any model object (a kept pointer is never followed after its
// object may have gone, nor matched to a new one at its address); nothing is
// kept while a transaction is open or the store works without one
// (non-undoable mode, clearing, writing pages back): the model is being
// changed then. The keeper is no page object: nothing here is undone.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TCaBaseComponent;
class TCaCompSummary;

namespace kvld {

class TSubTotalReads {
public:
    struct TRelated {
        TCaBaseComponent* Component = nullptr;
        std::string FloorName;
    };
    struct TQuantity {
        std::int32_t Precision = 0;
        std::string Text;
        // Read with the expression: GetQtyExprWithAdjust and GetFloorNum.
        bool HasExpr = false;
        std::string Expr;
        std::int32_t FloorNum = 1;
    };

    // The summary's related components in related order, each with its floor
    // name; nullptr when nothing may be kept now (the caller reads
    // the model itself).
    const std::vector<TRelated>* Related(TCaCompSummary& Summary);
    // The component's GetQtyText answer for QtyName, and with WithExpr its
    // GetQtyExprWithAdjust and floor count; nullptr as above.
    const TQuantity* Quantity(TCaBaseComponent& Component, std::string_view QtyName, bool WithExpr);
    void Forget();

private:
    // Whether reads may be kept now; forgets them when the store has changed
    // the model since they were read.
    bool Usable();

    struct TStamp {
        int LastSerial = 0;
        std::uint64_t RestoreSerial = 0;
        std::uint64_t Freed = 0;
        bool operator==(const TStamp&) const = default;
    };
    TStamp FStamp;
    std::unordered_map<const TCaCompSummary*, std::vector<TRelated>> FRelated;
    std::unordered_map<const TCaBaseComponent*, std::map<std::string, TQuantity, std::less<>>> FQuantities;
};

} // namespace kvld
