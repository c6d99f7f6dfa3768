#pragma once
// Folds the quantity expressions of the components a summed quantity covers
// into terms with a repeat count and a floor count, and writes them as one text.
#include "Platform/Core/TObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One distinct term: an expression (without the floor factor), the floors each
// of its components stands for, and how many components gave it.
class TExpressionInfo : public TObject {
public:
    std::string Expr;
    std::int32_t FloorCount = 1;
    std::int32_t Count = 1;
};

class TCaExprMaker : public TObject {
public:
    TCaExprMaker() = default;
    TCaExprMaker(const TCaExprMaker&) = delete;
    TCaExprMaker& operator=(const TCaExprMaker&) = delete;

    void Clear();
    // Counts a component's quantity; anything but a TCaBaseComponent, and a
    // component without an expression or whose quantity text is no number, adds
    // nothing. Scaffolding bill entities give the one term "1".
    void AddComponent(TObject* Object, std::string_view QuantityName);
    // Counts a quantity read before: a component's expression with its
    // adjustment, its quantity text and its floor count, as AddComponent
    // counts them (scaffolding bill entities excepted).
    void AddQuantity(std::string_view Expr, std::string_view QtyText, std::int32_t FloorCount);
    // The terms by floor count, smaller first, joined by "＋": "A", "A×2<个数>",
    // "(B+C)×3<楼层数>" or "A×2<个数>×3<楼层数>".
    std::string BuildText();

    const std::vector<std::unique_ptr<TExpressionInfo>>& Entries() const { return FEntries; }

private:
    TExpressionInfo& AddEntry(std::string_view Key, std::string_view Expr, std::int32_t FloorCount);

    // In order of insertion until BuildText sorts them; the index finds an
    // entry by its key without regard to case.
    std::vector<std::unique_ptr<TExpressionInfo>> FEntries;
    std::unordered_map<std::string, TExpressionInfo*> FIndex;
};

namespace kvld {
// Whether a "+" or "-" stands before the first "#" of Expr, its last character
// not counted: such an expression is bracketed before it is multiplied.
bool RemarkExprNeedsBrackets(std::string_view Expr);
} // namespace kvld
