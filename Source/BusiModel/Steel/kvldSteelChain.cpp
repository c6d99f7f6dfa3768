#include "BusiModel/Steel/kvldSteelChain.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Library/Xml/unCaXmlFunc.h"
#include "Platform/Core/kvldFastCast.h"

namespace kvld {

TCaBaseComponent* OwningComponent(const TCaBaseItem& Item)
{
    for (TObject* owner = Item.GetOwner(); owner;) {
        // Asked for every bar's component in every rule question of a pass.
        if (auto* component = FastCast<TCaBaseComponent>(owner))
            return component;
        const TCaBaseItem* item = BaseItemOf(owner);
        owner = item ? item->GetOwner() : nullptr;
    }
    return nullptr;
}

TCaSteel* SteelOf(TCaComponent* Component)
{
    return Component ? dynamic_cast<TCaSteel*>(Component->GetCaSteel()) : nullptr;
}

void PassChangeUp(TCaBaseItem& Item, const TMessage& Message)
{
    if (Message.CalcInfo && Message.CalcInfo->Direction == cdUpward && Item.GetOwner())
        ForwardChangeNotify(Item.GetOwner(), &Item, cdUpward, Message.CalcInfo->Source,
                            static_cast<int>(Message.WParam));
}

std::string SteelKindAttributes(const TCaBaseItem& Item, bool Calculated, std::string_view Category,
                                std::string_view SubClass)
{
    std::string text;
    AppendXmlAttr(text, "CA", XmlBoolToStr(Calculated));
    AppendXmlAttr(text, "ID", Item.GetID());
    AppendXmlAttr(text, "NM", Item.GetName());
    AppendXmlAttr(text, "CD", Item.GetCode());
    AppendXmlAttr(text, "Category", Category);
    AppendXmlAttr(text, "SubClass", SubClass);
    return text;
}

} // namespace kvld
