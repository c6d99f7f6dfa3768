#pragma once
// The node settings of a project (file "节点设置.xml" in the folder
// "钢筋计算规则"): for each construction node of the reinforcement code, the
// construction the user chose, its formula and a few flags.
#include "BusiModel/Foundation/kvldSettingsDocumentList.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The texts of a node row, in the order of the file's attributes.
enum class TNodeField : std::size_t {
    Node, NodePicture, DispName, DefValue, NodeFormula, NodeType, IsAnchor, IsBlended, PicNo, IsEnable, Count
};

class TCaNodeSettingParam : public kvld::TSettingTextsRow<TNodeField> {
    KVLD_CLASS(TCaNodeSettingParam, TCaBaseItem)

public:
    TCaNodeSettingParam() = default;

    // Stores the text; a picture or formula that changes reports kind 3.
    void SetField(TNodeField Field, std::string_view Value);
    // The ten texts of another node row (not the base item fields); reports kind 3.
    void Assign(TObject* Source) override;

    template <TNodeField F> std::string Get() const { return GetField(F); }
    template <TNodeField F> void Set(std::string_view Value) { SetField(F, Value); }
};

class TCaNodeSettingList : public kvld::TSettingsDocumentList<TCaNodeSettingParam> {
    KVLD_CLASS(TCaNodeSettingList, TCaDefaultBaseItemList)

public:
    using TTexts = std::array<std::string, static_cast<std::size_t>(TNodeField::Count)>;

    TCaNodeSettingList() = default;

    // A row with the texts (indexed by TNodeField), appended and then owned.
    TCaNodeSettingParam* AddNode(const TTexts& Texts);

    // When the file exists: clears the list and reads one row per child of the
    // root; a missing DefValue takes the DispName read, a missing IsEnable is
    // "F", other missing texts are empty. Answers -1 for a missing file.
    int LoadFromFile(const std::filesystem::path& FileName) override;
    // Root "NodeSettingList", one "NodeSetting" with the ten texts per row.
    int SaveToFile(const std::filesystem::path& FileName) override;

    // The first row whose Node equals Name exactly; nullptr when none.
    TCaNodeSettingParam* FindByNode(std::string_view Name) const;
    // The row's DispName, NodeFormula and picture text; empty when none.
    void GetNodeDispName(std::string_view Name, std::string& Text) const;
    void GetNodeFormula(std::string_view Name, std::string& Text) const;
    void GetNodePicText(std::string_view Name, std::string& Text) const;
    // IsBlended as "True" ("是") or "False" ("否", ASCII case ignored; other
    // texts as they are), "!" and PicNo.
    static std::string PicTextOf(const TCaNodeSettingParam& Row);
};

// The node settings of the open project; nullptr without one.
TCaNodeSettingList* GetCurNodeSettingList();
