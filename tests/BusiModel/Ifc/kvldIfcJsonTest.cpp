// The exchange file: sound files read, hostile or incomplete ones refused with
// the import's message.
#include "BusiModel/Ifc/kvldIfcJson.h"

#include "Platform/Core/kvldEncoding.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

TEST(IfcJson, ReadsUtf8WithOrWithoutSignatureAndGbk)
{
    const std::string text = R"({"FloorList":[{"Name":"首层","Elevation":"1200.5","GlobalID":7}]})";
    for (const std::string& form : {text, "\xEF\xBB\xBF" + text, kvld::Utf8ToGbk(text)}) {
        const nlohmann::json root = kvld::ParseIfcJson(form);
        const nlohmann::json& storey = kvld::IfcArray(root, "FloorList").at(0);
        EXPECT_EQ(kvld::IfcText(storey, "Name"), "首层");
        EXPECT_DOUBLE_EQ(kvld::IfcNumber(storey, "Elevation"), 1200.5) << "a number text counts as a number";
        EXPECT_EQ(kvld::IfcText(storey, "GlobalID"), "7");
    }
    EXPECT_TRUE(kvld::ParseIfcJson(" \r\n").is_null()) << "a text of blanks holds nothing";
}

TEST(IfcJson, RefusesHostileAndIncompleteInput)
{
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    for (const std::string& text : {std::string("{\"FloorList\":"), std::string("{\"a\":1}x"), deep,
                                    std::string("{\"a\":\"\x01\"}")}) {
        try {
            kvld::ParseIfcJson(text);
            ADD_FAILURE() << "taken: " << text.substr(0, 20);
        } catch (const kvld::EIfcImportError& error) {
            EXPECT_STREQ(error.what(), "转化Velcar建筑模型过程出错");
        }
    }
    const nlohmann::json grid = kvld::ParseIfcJson(R"({"MinX":0,"Name":[1],"UAxes":{}})");
    EXPECT_THROW(kvld::IfcNumber(grid, "MaxX"), kvld::EIfcImportError) << "a missing key";
    EXPECT_THROW(kvld::IfcText(grid, "Name"), kvld::EIfcImportError) << "an array is no text";
    EXPECT_THROW(kvld::IfcArray(grid, "UAxes"), kvld::EIfcImportError) << "an object is no array";
    EXPECT_THROW(kvld::IfcRequired(nlohmann::json::array(), "MinX"), kvld::EIfcImportError);
    EXPECT_EQ(kvld::IfcOptional(grid, "minx"), nullptr) << "key names match exactly";
}

TEST(IfcJson, AFileThatCannotBeReadIsRefused)
{
    kvld::test::TTempFolder folder;
    EXPECT_THROW(kvld::ReadIfcJsonFile(folder.Path() / "missing.json"), kvld::EIfcImportError);
    const auto file = folder.Write("a.json", R"({"FloorList":[]})");
    EXPECT_TRUE(kvld::ReadIfcJsonFile(file).contains("FloorList"));
}
