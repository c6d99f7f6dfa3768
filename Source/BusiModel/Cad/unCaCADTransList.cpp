/*
 * Keeps an ordered list of text pairs, stores it as XML and rewrites the texts of a drawing with
 * it. Loading turns each node into a pair through AddPair. TranslateEntityTexts walks model space
 * and then the blocks, and sends each text through TranslateText. Order matters, because a later
 * pair also works on what earlier pairs have written.
 */
#include "BusiModel/Cad/unCaCADTransList.h"

#include "BusiModel/Cad/kvldDxfReader.h"

#include "Platform/Core/kvldClassInfo.h"

#include <memory>

KVLD_DEFINE_CLASS(TCaCADTrans, TCaBaseItem, kvld::NewModelObject<TCaCADTrans>, {})
KVLD_DEFINE_CLASS(TCaCADTransList, TCaDefaultBaseItemList, kvld::NewModelObject<TCaCADTransList>, {})

void TCaCADTrans::Assign(TObject* Source)
{
    TCaBaseItem::Assign(Source);
    // A source of another class passes on only what the base class takes from it; assigning a pair
    // to itself leaves its texts alone.
    if (auto* source = dynamic_cast<TCaCADTrans*>(Source); source && source != this) {
        FSrcStr = source->FSrcStr.view();
        FDstStr = source->FDstStr.view();
    }
}

// Appends without looking for an equal pair, and accepts an empty source, which TranslateText
// later passes over.
int TCaCADTransList::AddPair(std::string_view Source, std::string_view Target)
{
    auto pair = kvld::MakeObject<TCaCADTrans>();
    pair->SetSrcStr(Source);
    pair->SetDstStr(Target);
    AppendRow(std::move(pair));
    return 1;
}

int TCaCADTransList::LoadFromFile(const std::filesystem::path& FileName)
{
    return LoadRows(FileName, kvld::TClearRows::BeforeReading, [this](const kvld::TXmlNode& Node) {
        AddPair(kvld::SettingAttr(Node, "SrcStr"), kvld::SettingAttr(Node, "DstStr"));
    });
}

int TCaCADTransList::SaveToFile(const std::filesystem::path& FileName)
{
    // The attribute names must stay the same as those LoadFromFile asks for, or saved pairs come
    // back with empty texts.
    return SaveRows(FileName, "CADTransList", "CADTrans", [](const TCaCADTrans& Pair, kvld::TXmlNode& Node) {
        Node.SetAttribute("SrcStr", Pair.GetSrcStr());
        Node.SetAttribute("DstStr", Pair.GetDstStr());
    });
}

namespace kvld {

namespace {

void ReplaceAll(std::string& Text, const std::string& Source, const std::string& Target)
{
    // The search goes on behind the inserted target, so a target that contains its source cannot
    // loop: "a" to "aa" turns "aba" into "aabaa". The source must not be empty.
    for (std::size_t at = Text.find(Source); at != std::string::npos; at = Text.find(Source, at + Target.size()))
        Text.replace(at, Source.size(), Target);
}

} // namespace

std::string TranslateText(const TCaCADTransList* List, std::string_view Text)
{
    // Works on one copy through all pairs. With "A" to "B" followed by "B" to "C", the text "AB"
    // becomes "BB" and then "CC".
    std::string text(Text);
    for (int i = 0; List && i < List->GetCount(); ++i) {
        const TCaCADTrans* pair = List->GetRow(i);
        // A null row gives an empty source and is skipped below, before the pair is used again.
        const std::string source = pair ? pair->GetSrcStr() : std::string();
        if (source.empty())
            continue; // an empty source would match everywhere and never end
        const std::string target = pair->GetDstStr();
        ReplaceAll(text, source, target);
        // The reader turns "\U+" escapes into their characters: a source
        // written as an escape also matches the characters it stands for.
        if (const std::string decoded = cad::DecodeDxfText(source, true); !decoded.empty() && decoded != source)
            ReplaceAll(text, decoded, target);
    }
    return text;
}

namespace {

int TranslateEntities(std::vector<cad::TCadEntity>& Entities, const TCaCADTransList* List)
{
    int changed = 0;
    for (cad::TCadEntity& entity : Entities) {
        if (entity.Kind != cad::TCadEntityKind::Text)
            continue;
        std::string text = TranslateText(List, entity.Text);
        // Comparing the results means that pairs which cancel each other out do not count as a
        // change.
        if (text == entity.Text)
            continue;
        entity.Text = std::move(text);
        // The old box was measured for the old text. A text without a point has no place to
        // measure from and keeps its box; the extents are not touched here.
        if (!entity.Points.empty())
            entity.TextBox = cad::TextBoxOf(entity.Points.front(), entity.Text, entity.Height, entity.Rotation);
        ++changed;
    }
    return changed;
}

} // namespace

int TranslateEntityTexts(cad::TCadDocument& Document, const TCaCADTransList* List)
{
    if (!List || List->GetCount() == 0)
        return 0;
    // Texts are counted where they are stored, so a text in a block counts once however often the
    // block is inserted.
    int changed = TranslateEntities(Document.Entities, List);
    for (cad::TCadBlock& block : Document.Blocks)
        changed += TranslateEntities(block.Entities, List);
    return changed;
}

void RegisterCadTransClasses()
{
    TClassRegistry::Instance().Register(TCaCADTrans::StaticClassInfo());
    TClassRegistry::Instance().Register(TCaCADTransList::StaticClassInfo());
}

} // namespace kvld
