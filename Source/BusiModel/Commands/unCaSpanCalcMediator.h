#pragma once
// Through this object the girder commands change the supports of one girder
// and have its spans recomputed on every floor entry, the span section shapes
// of its component following the span count.
#include <cstdint>

class TCaBluePrintComponent;
class TCaDigitizerShape;

class TCaSpanCalcMediator {
public:
    // The user's own supports and the record a deletion leaves.
    static constexpr std::uint8_t kAddedSupport = 1;
    static constexpr std::uint8_t kDeletedSupport = 3;

    void SetGirder(TCaDigitizerShape* Shape) { FGirder = Shape; }
    TCaDigitizerShape* GetGirder() const { return FGirder; }

    // The component's spans changed, then RecalcSpans.
    void FlagChangedAndRecalc();
    // Every floor entry rebuilds its spans from its supports; the component's
    // span section shapes grow to the largest span count (never shrink).
    bool RecalcSpans();
    // The support selected on the girder's current floor entry: on every
    // floor entry the support at its point loses its host and takes Kind
    // (KeepAsDeleted), or goes. Answers whether something changed.
    bool DeleteSelectedSupport(bool KeepAsDeleted, std::uint8_t Kind);

private:
    TCaBluePrintComponent* Component() const;

    TCaDigitizerShape* FGirder = nullptr;
};
