/*
 * Compares item creators by the names of their item classes.
 */
#include "BusiModel/Foundation/unCaItemCreator.h"

KVLD_DEFINE_CLASS(TCaItemCreator, TCaBaseItemNotify, kvld::NewModelObject<TCaItemCreator>, {})

namespace {
// No class counts as an empty name, so two creators of one class without an item class are equal.
std::string_view NameOf(const kvld::TClassInfo* Class) { return Class ? Class->FName : ""; }
} // namespace

bool TCaItemCreator::Equals(TObject* Other)
{
    if (!Other || std::string_view(Other->ClassName()) != ClassName())
        return false;
    const auto* creator = dynamic_cast<const ICaItemCreator*>(Other);
    return creator && NameOf(creator->GetItemClass()) == NameOf(FItemClass);
}
