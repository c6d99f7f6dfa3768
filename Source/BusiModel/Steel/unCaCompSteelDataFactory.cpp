/*
 * Looks up steel data classes by word in one process-wide table and makes data objects from them.
 * RegisterCompSteelDataClass has to fill the table before CreateData can give a specific class;
 * until then CreateData falls back to the plain base data. The free functions check the class a
 * word currently names before they change anything, whereas the factory's own methods pass
 * straight to the table.
 */
#include "BusiModel/Steel/unCaCompSteelDataFactory.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaBaseCompSteelData.h"

TCaCompSteelDataFactory::TCaCompSteelDataFactory() : FClasses("钢筋数据工厂登记的类必须是TCaBaseCompSteelData!") {}

TCaCompSteelDataFactory::~TCaCompSteelDataFactory() = default;

void TCaCompSteelDataFactory::RegisterClass(const kvld::TClassInfo& DataClass, std::string_view Word)
{
    FClasses.Register(DataClass, Word);
}

void TCaCompSteelDataFactory::UnregisterClass(std::string_view Word) { FClasses.Unregister(Word); }

const kvld::TClassInfo* TCaCompSteelDataFactory::FindClass(std::string_view Word) const { return FClasses.Find(Word); }

std::unique_ptr<TCaBaseCompSteelData> TCaCompSteelDataFactory::CreateData(std::string_view Category,
                                                                          std::string_view SubClass) const
{
    // Steel data is recalculated, never undone: it stays out of the pages.
    kvld::TUndoSuspendScope suspended;
    if (std::unique_ptr<TCaBaseCompSteelData> data = FClasses.Create({SubClass, Category}))
        return data;
    return kvld::MakeObject<TCaBaseCompSteelData>();
}

TCaCompSteelDataFactory& GetCompSteelDataFactory()
{
    // Built on the first call, so registrations may run in any order during start-up.
    static TCaCompSteelDataFactory factory;
    return factory;
}

void RegisterCompSteelDataClass(const kvld::TClassInfo& DataClass, std::initializer_list<std::string_view> Words)
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    for (std::string_view word : Words)
        if (factory.FindClass(word) != &DataClass)
            factory.RegisterClass(DataClass, word);
}

void UnregisterCompSteelDataClass(const kvld::TClassInfo& DataClass, std::initializer_list<std::string_view> Words)
{
    TCaCompSteelDataFactory& factory = GetCompSteelDataFactory();
    for (std::string_view word : Words)
        if (factory.FindClass(word) == &DataClass)
            factory.UnregisterClass(word);
}
