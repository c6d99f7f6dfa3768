/*
 * Connects component words to bar factories, and bar kind words to bar classes, in two steps.
 * RegisterCompSteelFactoryClasses fills the outer registry, from which a caller gets the factory
 * of a component family. That factory's CreateSteel then asks FindClass for the bar class and
 * makes the bar. The bar classes themselves have to be registered with the family factories
 * separately, as this code enters only the factories.
 */
#include "BusiModel/Steel/unCaCompSteelFactory.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"

#include <initializer_list>

// The base class has no creator function because its Table is pure virtual; the family classes
// below can be made by class info.
KVLD_DEFINE_CLASS(TCaBaseCompSteelFactory, TObject, nullptr, {})
KVLD_DEFINE_CLASS(TCaPillarCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaPillarCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaGirderCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaGirderCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaLGirderCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaLGirderCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaWallCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaWallCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaJCLCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaJCLCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaTTJCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaTTJCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaBoardCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaBoardCompSteelFactory>, {})
KVLD_DEFINE_CLASS(TCaRaftBoardCompSteelFactory, TCaBaseCompSteelFactory, &kvld::NewOnHeap<TCaRaftBoardCompSteelFactory>,
                  {})

void TCaBaseCompSteelFactory::RegisterClass(const kvld::TClassInfo& SteelClass, std::string_view SteelKind)
{
    Table().Register(SteelClass, SteelKind);
}

void TCaBaseCompSteelFactory::UnregisterClass(std::string_view SteelKind) { Table().Unregister(SteelKind); }

const kvld::TClassInfo* TCaBaseCompSteelFactory::FindClass(std::string_view SteelKind) const
{
    return Table().Find(SteelKind);
}

std::unique_ptr<TCaBaseCompSteel> TCaBaseCompSteelFactory::CreateSteel(std::string_view SteelKind) const
{
    const kvld::TClassInfo* found = FindClass(SteelKind);
    // Going through the virtual FindClass lets a family that overrides the lookup steer creation
    // too. The caller has to expect nullptr for an unknown kind.
    return found ? kvld::CreateOfClass<TCaBaseCompSteel>(*found) : nullptr;
}

TCaCompSteelFactoryFactory& GetCompSteelFactoryFactory()
{
    static TCaCompSteelFactoryFactory factory;
    return factory;
}

void RegisterCompSteelFactoryClasses()
{
    // The word lists are views of arrays that live as long as rows, so a row must not be kept
    // beyond this function.
    struct TRow {
        const kvld::TClassInfo& FClass;
        std::initializer_list<std::string_view> FWords;
    };
    const TRow rows[] = {
        {TCaPillarCompSteelFactory::StaticClassInfo(), {"柱", "端柱", "暗柱"}},
        {TCaGirderCompSteelFactory::StaticClassInfo(), {"框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁"}},
        {TCaLGirderCompSteelFactory::StaticClassInfo(), {"连梁"}},
        {TCaWallCompSteelFactory::StaticClassInfo(), {"墙"}},
        {TCaJCLCompSteelFactory::StaticClassInfo(), {"基础梁"}},
        {TCaTTJCompSteelFactory::StaticClassInfo(), {"砼条基"}},
        {TCaBoardCompSteelFactory::StaticClassInfo(), {"板受力筋", "板负筋", "跨板受力筋", "现浇板"}},
        {TCaRaftBoardCompSteelFactory::StaticClassInfo(), {"筏板主筋", "筏板负筋", "跨筏板主筋", "筏板"}},
    };
    TCaCompSteelFactoryFactory& factory = GetCompSteelFactoryFactory();
    for (const TRow& row : rows)
        for (const std::string_view word : row.FWords)
            if (factory.FindClass(word) != &row.FClass)
                factory.RegisterClass(row.FClass, word);
}
