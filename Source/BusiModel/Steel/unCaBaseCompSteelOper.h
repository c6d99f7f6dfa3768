#pragma once
// The steel operation of a component kind: bound to one steel data object, it
// runs the kind's steel calculation once while the data is not calculated. The
// operation classes are found by component word (sub-class first, then
// category) in a registry filled at start-up.
#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string_view>

class TCaBaseCompSteelData;

class TCaBaseCompSteelOper : public TObject {
    KVLD_CLASS(TCaBaseCompSteelOper, TObject)

public:
    TCaBaseCompSteelOper() = default;

    TCaBaseCompSteelData* GetSteelData() const { return FSteelData; }
    void SetSteelData(TCaBaseCompSteelData* Value) { FSteelData = Value; }
    // The kind's calculation; nothing in the base.
    virtual void CalcSteel() {}
    // Marks the bound data calculated and calculates, when it is not yet.
    virtual void Execute();

private:
    TCaBaseCompSteelData* FSteelData = nullptr;
};

class TCaBaseCompSteelOperFactory {
public:
    TCaBaseCompSteelOperFactory() = default;
    TCaBaseCompSteelOperFactory(const TCaBaseCompSteelOperFactory&) = delete;
    TCaBaseCompSteelOperFactory& operator=(const TCaBaseCompSteelOperFactory&) = delete;

    void RegisterClass(const kvld::TClassInfo& OperClass, std::string_view Word) { FClasses.Register(OperClass, Word); }
    void UnregisterClass(std::string_view Word) { FClasses.Unregister(Word); }
    // The class registered under the word; nullptr when none.
    const kvld::TClassInfo* FindClass(std::string_view Word) const { return FClasses.Find(Word); }
    // A new operation of the sub-class's class, else the category's; nullptr
    // when neither is registered.
    std::unique_ptr<TCaBaseCompSteelOper> CreateOper(std::string_view Category, std::string_view SubClass) const
    {
        return FClasses.Create({SubClass, Category});
    }

private:
    kvld::TCalcClassTable<TCaBaseCompSteelOper> FClasses{"钢筋计算工厂登记的类必须是TCaBaseCompSteelOper!"};
};

TCaBaseCompSteelOperFactory& GetCompSteelOperFactory();
