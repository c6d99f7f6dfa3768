#include "Library/Database/kvldLibraryContext.h"

#include "Library/Cipher/EnCryption.h"
#include "Library/Database/unBaseDBFactory.h"

namespace kvld {

TLibraryContext::TLibraryContext()
{
    StartSettingsCipher(*this);
    AddPart<TUniDACFactory>();
}

TLibraryContext::~TLibraryContext() = default;

} // namespace kvld
