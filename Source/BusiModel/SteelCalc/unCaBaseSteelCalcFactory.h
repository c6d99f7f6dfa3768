#pragma once
// The calculator registries: every calculator unit registers its class in the
// registry of its component kind, and the kind's steel operation looks the
// class up by its class name (mostly by floor position) and creates it. The
// classes are kept sorted by class name, ordinal and with case, and found by
// halving. Each kind has its own registry, one per program.
#include "BusiModel/Foundation/kvldSortedClassList.h"
#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"

#include <initializer_list>
#include <memory>
#include <string_view>

class TCaBaseSteelCalcFactory {
public:
    TCaBaseSteelCalcFactory() = default;
    virtual ~TCaBaseSteelCalcFactory() = default;
    TCaBaseSteelCalcFactory(const TCaBaseSteelCalcFactory&) = delete;
    TCaBaseSteelCalcFactory& operator=(const TCaBaseSteelCalcFactory&) = delete;

    int GetCount() const { return FClasses.GetCount(); }
    // The position of the class of that name; -1 when absent.
    int IndexOfClass(std::string_view Name) const { return FClasses.IndexOf(Name); }
    // nullptr for an index below 0 or not below the count.
    const kvld::TClassInfo* GetClass(int Index) const { return FClasses.GetClass(Index); }
    // Inserts a calculator class (derived from TCaBaseSteelCalc, with a
    // factory) in its sorted place and answers that place; a name already
    // present is not inserted again and answers -1.
    int RegisterClass(const kvld::TClassInfo& CalcClass);
    // Removes the class of that class's name, when present.
    void UnregisterClass(const kvld::TClassInfo& CalcClass) { FClasses.Remove(CalcClass.FName); }
    // nullptr when no class of that name is registered.
    const kvld::TClassInfo* FindClass(std::string_view Name) const { return FClasses.Find(Name); }
    // A new calculator of the class of that name; nullptr when none.
    std::unique_ptr<TCaBaseSteelCalc> CreateByName(std::string_view Name) const;
    // The first of the names that is registered, created; nullptr when none is
    // (an operation's choice with its fallback).
    std::unique_ptr<TCaBaseSteelCalc> CreateFirstOf(std::initializer_list<std::string_view> Names) const;

private:
    kvld::TSortedClassList FClasses{kvld::TSortedClassList::TNameOrder::Ordinal};
};

namespace kvld {

// A kind's registry: one per program, made on first use.
template <class TKind> class TKindSteelCalcFactory : public TCaBaseSteelCalcFactory {
public:
    static TKind& Instance()
    {
        static TKind factory;
        return factory;
    }

protected:
    TKindSteelCalcFactory() = default;
};

} // namespace kvld

#define KVLD_STEEL_CALC_FACTORY(Name)                                                  \
    class Name final : public ::kvld::TKindSteelCalcFactory<Name> {                    \
        friend class ::kvld::TKindSteelCalcFactory<Name>;                              \
        Name() = default;                                                              \
    }

// Beams, ring beams, copings and lintels.
KVLD_STEEL_CALC_FACTORY(TCaGirderSteelCalcFactory);
// Pillars, construction, end and hidden pillars.
KVLD_STEEL_CALC_FACTORY(TCaPillarSteelCalcFactory);
// Slab bars.
KVLD_STEEL_CALC_FACTORY(TCaBoardSteelCalcFactory);
KVLD_STEEL_CALC_FACTORY(TCaWallSteelCalcFactory);
// Coupling beams and hidden beams.
KVLD_STEEL_CALC_FACTORY(TCaLGirderSteelCalcFactory);
// Kept for its name; the hidden-beam calculators live in the coupling-beam one.
KVLD_STEEL_CALC_FACTORY(TCaAGirderSteelCalcFactory);
// Wall openings.
KVLD_STEEL_CALC_FACTORY(TCaWallHoleSteelCalcFactory);
// Foundation beams.
KVLD_STEEL_CALC_FACTORY(TCaJCLSteelCalcFactory);
// Footings.
KVLD_STEEL_CALC_FACTORY(TCaDLJCSteelCalcFactory);
// Pile caps and strip footings.
KVLD_STEEL_CALC_FACTORY(TCaZCTSteelCalcFactory);
// Kept for its name; the strip-footing calculator lives in the pile-cap one.
KVLD_STEEL_CALC_FACTORY(TCaTTJSteelCalcFactory);
// Raft bars.
KVLD_STEEL_CALC_FACTORY(TCaRaftBoardSteelCalcFactory);

#undef KVLD_STEEL_CALC_FACTORY
