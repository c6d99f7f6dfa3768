/*
 * Starts the settings cipher, adds the database factory as a context part, then starts the global
 * option list.
 */
#include "Library/Database/kvldLibraryContext.h"

#include "Library/Cipher/EnCryption.h"
#include "Library/Database/unBaseDBFactory.h"
#include "Library/Rules/unOption.h"

namespace kvld {

TLibraryContext::TLibraryContext()
{
    StartSettingsCipher(*this);
    AddPart<TUniDACFactory>();
    StartGlobalOptionList(*this);
}

TLibraryContext::~TLibraryContext() = default;

} // namespace kvld
