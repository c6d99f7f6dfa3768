#pragma once
// The project's translation pairs of CAD special-character codes (file
// "CAD符号转换表.xml"): CAD drawings write some signs as codes, and the texts of
// a drawing are rewritten through these pairs so that what reads them sees the
// plain signs.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <filesystem>
#include <string>
#include <string_view>

// One pair: every occurrence of the source text becomes the target text.
class TCaCADTrans : public TCaBaseItem {
    KVLD_CLASS(TCaCADTrans, TCaBaseItem)

public:
    TCaCADTrans() = default;

    std::string GetSrcStr() const { return FSrcStr.str(); }
    void SetSrcStr(std::string_view Value) { FSrcStr = Value; }
    std::string GetDstStr() const { return FDstStr.str(); }
    void SetDstStr(std::string_view Value) { FDstStr = Value; }

    void Assign(TObject* Source) override;

private:
    kvld::PageString FSrcStr;
    kvld::PageString FDstStr;
};

class TCaCADTransList : public kvld::TSettingsDocumentList<TCaCADTrans> {
    KVLD_CLASS(TCaCADTransList, TCaDefaultBaseItemList)

public:
    TCaCADTransList() = default;

    // A pair with the two texts, appended and owned by the list; answers 1.
    int AddPair(std::string_view Source, std::string_view Target);
    // The list is cleared; an existing file gives one pair per child of its
    // root ("SrcStr", "DstStr"; a missing attribute is an empty text). A
    // missing file answers -1 and leaves the list empty; a malformed one
    // raises EReadError.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "CADTransList", one "CADTrans" (SrcStr, DstStr) per pair.
    int SaveToFile(const std::filesystem::path& FileName) override;
};

namespace kvld {

// Text after every pair of List in order, each replacing all occurrences of
// its source text (case-sensitive) by its target; unchanged without a list.
std::string TranslateText(const TCaCADTransList* List, std::string_view Text);

// Every text of the drawing, in model space and in its blocks, through List;
// a changed text gets its box anew. Called before the drawing is finished, so
// that the extents follow the new texts. Answers how many texts changed.
int TranslateEntityTexts(cad::TCadDocument& Document, const TCaCADTransList* List);

void RegisterCadTransClasses();

} // namespace kvld
