#pragma once
// A set of quantities keyed by ID path: each contributor of a bill or quota item
// adds its quantity under its own path, and every level of the path keeps the
// subtotal of what lies below it.
#include <string>
#include <string_view>

class IValueSet {
public:
    // Adds X to the leaf the path names, creating the missing nodes.
    virtual void AddValue(std::string_view Path, double X) = 0;
    // Adds Factor times every leaf of Other under the same path; nothing for a
    // missing set or a factor that is not positive.
    virtual void AddValueSet(IValueSet* Other, double Factor) = 0;
    // Removes a leaf or, with a last segment "*", the subtree before it.
    virtual void RemoveValue(std::string_view Path) = 0;
    virtual void Clear() = 0;
    // Not offered: raises.
    virtual int IndexOf(std::string_view Path) = 0;
    // Sets the leaf the path names to X, creating the missing nodes.
    virtual void SetValue(std::string_view Path, double X) = 0;
    // The value of the node the path names; 0 when there is none.
    virtual double GetValue(std::string_view Path) = 0;
    // The value and the path of the leaf at Index in leaf order (depth first,
    // children in their order); 0 and empty outside 0..GetCount()-1.
    virtual double GetValueByIndex(int Index) = 0;
    virtual std::string GetPathByIndex(int Index) = 0;
    // The number of leaves.
    virtual int GetCount() = 0;
    // The sum of all leaves.
    virtual double GetTotal() = 0;
    // Rounds every node's value to 10^Digits (-2: two decimals), ties to even.
    virtual void RoundValues(int Digits) = 0;

protected:
    ~IValueSet() = default;
};
