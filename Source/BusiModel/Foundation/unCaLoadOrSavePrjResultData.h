#pragma once
// The exam-answer document of a project (the standard answers or an examinee's
// answers) with the examinee's identity and the scoring tolerances, and the
// element lookups that the answer writer and the answer-set form use.
#include "Library/Xml/kvldXmlNode.h"
#include "Platform/Core/TObject.h"

#include <filesystem>
#include <string>
#include <string_view>

class TCaLoadOrSavePrjResultData : public TObject {
    KVLD_CLASS(TCaLoadOrSavePrjResultData, TObject)

public:
    static constexpr std::string_view kDefaultDegrees = "3%;5%;10%;15%";

    TCaLoadOrSavePrjResultData() = default;
    TCaLoadOrSavePrjResultData(const TCaLoadOrSavePrjResultData&) = delete;
    TCaLoadOrSavePrjResultData& operator=(const TCaLoadOrSavePrjResultData&) = delete;

    // The answer document; its root is GradeContent.
    kvld::TXmlDocument& Document() { return FDocument; }
    const kvld::TXmlDocument& Document() const { return FDocument; }

    // Nothing for a missing file. Otherwise the file becomes the document, and
    // StudentID and PrjType are taken from the root's attributes, Degrees from
    // the Degree attribute of the root's child FarCompSumList, where present.
    // Raises kvld::EReadError for a file that is no XML.
    void LoadFromFile(const std::filesystem::path& Path);

    void SetWritePoints(bool Value) { WritePoints = Value; }

    // The first direct child of Start (the root when Start is no node) named Name
    // (ASCII case ignored) that, when AttrName is given, carries AttrName with
    // the value AttrValue (case ignored); with Recursive, the children's
    // subtrees are searched in order, depth first, when no direct child matches.
    // No node for an empty Name, or for a value given without a name.
    kvld::TXmlNode FindNode(kvld::TXmlNode Start, std::string_view Name, bool Recursive,
                            std::string_view AttrValue = {}, std::string_view AttrName = {}) const;
    // The node's ancestor directly below the root (the node itself when its
    // parent is the root); no node for no node.
    kvld::TXmlNode TopLevelNode(kvld::TXmlNode Node) const;

    // Scores are written into the kept elements (a standard answer).
    bool WritePoints = false;
    std::string StudentID;
    std::string PrjType;
    // Flags of the answer writer: default scores, and the NDC attribute.
    bool Template = false;
    bool WriteNDC = false;
    // Scoring tolerances: percentages separated by ";".
    std::string Degrees{kDefaultDegrees};

private:
    kvld::TXmlDocument FDocument;
};
