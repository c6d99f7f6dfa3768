/*
 * Keeps a table from key to checker class and builds checkers from it; the one shared instance
 * lives in the rules state and is filled with the standard checkers on the first request.
 */
#include "BusiModel/Rules/unCaCompOverLapCheckerFactory.h"

#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "BusiModel/Rules/kvldRulesState.h"
#include "Platform/Core/kvldErrors.h"

namespace {
constexpr std::size_t kBucketCount = 64;
} // namespace

TCaCompOverLapCheckerFactory::TCaCompOverLapCheckerFactory() : FClasses(std::make_unique<TClassHash>(kBucketCount))
{
}

// Defined in this unit because the header only forward-declares TClassHash, and the unique_ptr
// member needs the complete type to destroy it.
TCaCompOverLapCheckerFactory::~TCaCompOverLapCheckerFactory() = default;

void TCaCompOverLapCheckerFactory::RegisterClass(const kvld::TClassInfo& CheckerClass, std::string_view Key)
{
    kvld::Assert(CheckerClass.InheritsFrom(TCaCompOverLapChecker::StaticClassInfo()) && CheckerClass.FFactory,
                 "重叠检查类必须是TCaCompOverLapChecker的派生类！");
    // Only the address is stored, so the class info must outlive its entry.
    FClasses->Add(Key, &CheckerClass);
}

void TCaCompOverLapCheckerFactory::UnregisterClass(std::string_view Key) { FClasses->Remove(Key); }

const kvld::TClassInfo* TCaCompOverLapCheckerFactory::FindClass(std::string_view Key) const
{
    return FClasses->ValueOf(Key);
}

std::unique_ptr<TCaCompOverLapChecker> TCaCompOverLapCheckerFactory::CreateChecker(std::string_view Key1,
                                                                                   std::string_view Key2) const
{
    return kvld::CreateFirstRegistered<TCaCompOverLapChecker>(*FClasses, {Key1, Key2});
}

TCaCompOverLapCheckerFactory& GetCompOverLapCheckerFactory()
{
    kvld::TRulesState& state = kvld::RulesState();
    if (!state.FCompOverLapCheckerFactory) {
        // Stored before the registration starts, so a nested call of this function finds the
        // factory instead of building a second one.
        state.FCompOverLapCheckerFactory = std::make_unique<TCaCompOverLapCheckerFactory>();
        kvld::RegisterCompOverLapCheckers();
    }
    return *state.FCompOverLapCheckerFactory;
}
