#pragma once
// What a generation of a section's steel drawing asks its component again and
// again, in each of its refreshes: the cover, the largest diameter of the
// long-bar notation and the diameter of the hoop notation. A generation writes
// only the drawing and the section's outline, none of these, so within one
// generation the first answer stands for every later question. Each is asked
// when first needed, as before. The answers belong to the manager being
// generated, on the generating thread, and end with its generation; a
// generation started inside another (a component calculated to answer one)
// keeps its own, and the outer manager asks afresh meanwhile.
#include <optional>

class TCaSteelShapeManager;

namespace kvld {

struct TSteelGenerateInputs {
    std::optional<double> Cover;
    std::optional<double> NotationMaxDiameter;
    std::optional<double> HoopNotationDiameter;
};

class TSteelGenerateScope {
public:
    explicit TSteelGenerateScope(const TCaSteelShapeManager& Manager) noexcept : FManager(&Manager), FOuter(Current())
    {
        Current() = this;
    }
    ~TSteelGenerateScope() { Current() = FOuter; }
    TSteelGenerateScope(const TSteelGenerateScope&) = delete;
    TSteelGenerateScope& operator=(const TSteelGenerateScope&) = delete;

    // The answers of Manager's generation running on this thread, nullptr
    // while none runs (or another manager's is the innermost).
    static TSteelGenerateInputs* InputsOf(const TCaSteelShapeManager& Manager) noexcept
    {
        TSteelGenerateScope* scope = Current();
        return scope && scope->FManager == &Manager ? &scope->FInputs : nullptr;
    }

private:
    static TSteelGenerateScope*& Current() noexcept
    {
        static thread_local TSteelGenerateScope* current = nullptr;
        return current;
    }

    const TCaSteelShapeManager* FManager;
    TSteelGenerateScope* FOuter;
    TSteelGenerateInputs FInputs;
};

// The answer in Slot of the running generation (Ask's answer kept there on
// the first question); Ask's answer each time outside one.
template <class TAsk>
double AskOnce(TSteelGenerateInputs* Inputs, std::optional<double> TSteelGenerateInputs::*Slot, TAsk&& Ask)
{
    if (!Inputs)
        return Ask();
    std::optional<double>& answer = Inputs->*Slot;
    if (!answer)
        answer = Ask();
    return *answer;
}

} // namespace kvld
