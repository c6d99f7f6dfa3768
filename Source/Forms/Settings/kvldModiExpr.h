#pragma once
// What the expression editor "编辑表达式" decides: the text it opens on, the
// parameter lists it offers (the component's own, its host's, its parameter
// sketch's and the system parameters of "系统数据\SysData.stb"), the
// reference each double click inserts, and the readable form of the text.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseComponent;
class TCaComponent;
class TObject;

namespace kvld {

struct TSysParamRecord {
    std::string FName;
    std::string FExpr;
};

class TModiExprLogic {
public:
    // The record set "系统构件参数" of the table file. A missing file shows
    // "找不到" + path + "文件!" (false); an unreadable one gives no records
    // without a message.
    bool LoadSystemParams(const std::filesystem::path& File);
    const std::vector<TSysParamRecord>& SystemParams() const { return FSystemParams; }
    // Whether the records have the field "表达式".
    bool HasExprField() const { return FHasExprField; }

    // False without a component. The text to open on is Expr when Shown is
    // "[自定义公式]" (ignoring case), else Shown.
    bool Setup(TCaBaseComponent* Component, std::string_view Shown, std::string_view Expr, bool StoreMode);
    TCaBaseComponent* GetComponent() const { return FComponent; }
    bool GetStoreMode() const { return FStoreMode; }
    const std::string& BaseExpression() const { return FBaseExpression; }

    // The lists shown on the pages "构件参数", "宿主" and "参数图"; nullptr
    // hides the page (an empty own list too).
    TObject* ParamList() const;
    TObject* HostParamList() const;
    TObject* SketchParamList() const;

    static std::string ParamReference(std::string_view Code) { return "[" + std::string(Code) + "]"; }
    static std::string HostReference(std::string_view Code) { return "[宿主!" + std::string(Code) + "]"; }
    static std::string SketchReference(std::string_view Code) { return "[参数图!" + std::string(Code) + "]"; }
    // "[" + the record's expression + "]"; "[]" when the records lack it.
    std::string SystemReference(int Index) const;

    // Own references become their codes, host references "宿主!" + code,
    // system references their names, other brackets go, and the operators
    // read × ÷ ＋ －.
    std::string DisplayText(std::string_view Expr) const;

private:
    TCaComponent* ProjectComponent() const;

    TCaBaseComponent* FComponent = nullptr;
    bool FStoreMode = false;
    std::string FBaseExpression;
    std::vector<TSysParamRecord> FSystemParams;
    bool FHasExprField = false;
};

} // namespace kvld
