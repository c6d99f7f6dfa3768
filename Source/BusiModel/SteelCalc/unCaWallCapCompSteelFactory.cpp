#include "BusiModel/SteelCalc/unCaWallCapCompSteelFactory.h"

#include "BusiModel/Steel/unCaBaseCompSteel.h"

KVLD_DEFINE_CLASS(TCaWallCapCompSteelFactory, TCaGirderCompSteelFactory,
                  &kvld::NewOnHeap<TCaWallCapCompSteelFactory>, {})

TCaWallCapCompSteelFactory& TCaWallCapCompSteelFactory::GetInstance()
{
    static TCaWallCapCompSteelFactory instance;
    return instance;
}

TCaBaseCompSteelFactory::TTable& TCaWallCapCompSteelFactory::Table() const
{
    static TTable table("钢筋工厂只能登记钢筋类!");
    return table;
}

void RegisterWallCapCompSteelFactory()
{
    TCaCompSteelFactoryFactory& factories = GetCompSteelFactoryFactory();
    if (factories.FindClass("压顶") != &TCaWallCapCompSteelFactory::StaticClassInfo())
        factories.RegisterClass(TCaWallCapCompSteelFactory::StaticClassInfo(), "压顶");
}

void UnregisterWallCapCompSteelFactory()
{
    TCaCompSteelFactoryFactory& factories = GetCompSteelFactoryFactory();
    if (factories.FindClass("压顶") == &TCaWallCapCompSteelFactory::StaticClassInfo())
        factories.UnregisterClass("压顶");
}
