// The settings documents (tables, precision and rule files) over the tree API:
// a document that loads saves, and the saved text loads again to the same
// document (saving it once more gives the same bytes).
#include "FuzzTarget.h"

#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/kvldErrors.h"

using namespace kvld;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TXmlDocument document;
    if (!document.LoadFromText(fuzz::AsText(Data, Size)))
        return 0;
    std::string saved;
    try {
        saved = document.SaveToText();
    } catch (const EWriteError& e) {
        fuzz::Finding("a document that loads cannot be saved", e.what());
    }
    TXmlDocument again;
    if (!again.LoadFromText(saved))
        fuzz::Finding("a saved document does not load again", saved);
    if (again.SaveToText() != saved)
        fuzz::Finding("a saved document loads to another document", saved);
    return 0;
}
