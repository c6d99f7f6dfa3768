#pragma once
// What the calculator registries share: a name-to-class table of 64 buckets
// (keys compared exactly, a later registration hiding an earlier one until it
// is removed) whose classes derive from the registry's base, and a new object
// of the class registered under the first key that resolves.
#include "BusiModel/Foundation/unClassHash.h"
#include "Platform/Core/kvldErrors.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace kvld {

// A new object of the class; nullptr when the object made is no TBase.
template <class TBase> std::unique_ptr<TBase> CreateOfClass(const TClassInfo& Info)
{
    std::unique_ptr<TObject> made(Info.FFactory());
    auto* object = dynamic_cast<TBase*>(made.get());
    if (object)
        made.release();
    return std::unique_ptr<TBase>(object);
}

// nullptr when no key resolves or the class made is no TBase.
template <class TBase>
std::unique_ptr<TBase> CreateFirstRegistered(TClassHash& Classes, std::initializer_list<std::string_view> Keys)
{
    for (const std::string_view key : Keys)
        if (const TClassInfo* info = Classes.ValueOf(key))
            return CreateOfClass<TBase>(*info);
    return nullptr;
}

template <class TBase> class TCalcClassTable {
public:
    // Message: the assertion text for a class of another kind.
    explicit TCalcClassTable(const char* Message) : FClasses(std::make_unique<TClassHash>(64)), FMessage(Message) {}

    void Register(const TClassInfo& CalcClass, std::string_view Key)
    {
        Assert(CalcClass.InheritsFrom(TBase::StaticClassInfo()) && CalcClass.FFactory, FMessage);
        FClasses->Add(Key, &CalcClass);
    }
    void Unregister(std::string_view Key) { FClasses->Remove(Key); }
    const TClassInfo* Find(std::string_view Key) const { return FClasses->ValueOf(Key); }
    std::unique_ptr<TBase> Create(std::initializer_list<std::string_view> Keys) const
    {
        return CreateFirstRegistered<TBase>(*FClasses, Keys);
    }

private:
    std::unique_ptr<TClassHash> FClasses;
    const char* FMessage;
};

} // namespace kvld
