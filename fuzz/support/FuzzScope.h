#pragma once
// Resolvers for the formula entry points: a few numeric and text variables, a
// nested scope and a scope that resolves nothing, and display names for the
// display translator. Names arrive upper-cased.
#include "BusiModel/Expression/unCaExprTransHandlerIntf.h"
#include "BusiModel/Foundation/unCaScriptIntf.h"
#include "BusiModel/Expression/unScriptIntf.h"
#include "Platform/Core/TObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace kvld::fuzz {

// The variables of both resolvers: A 2, B 3, H 0, X -1.5, L 1e300.
bool FuzzVariable(std::string_view Name, double& Value);

// The evaluator's and the display translator's resolver.
class TFuzzScope final : public TObject, public ICaScript, public ICaExprTransHandler {
public:
    // Depth counts the nested scopes ("PM") below this one.
    explicit TFuzzScope(int Depth = 2);
    ~TFuzzScope() override;

    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value, std::string& Unit) override;
    // S is "C30", Y "是", N "否".
    bool GetRuleText(std::string_view Name, std::string& Text) override;
    ICaScript* GetNamespaceObject(std::string_view Name) override;
    // A is shown as "宽", B as "(a+b)", every other name in brackets.
    void TranslateVar(std::string_view Name, std::uint8_t Kind, std::string& Text, std::string& ValueText,
                      bool WithValue, std::string_view Unit, bool Expand) override;

private:
    std::unique_ptr<TFuzzScope> FInner;
};

// The numeric calculator's resolver.
class TFuzzNumberScope final : public TObject, public IScript {
public:
    explicit TFuzzNumberScope(int Depth = 2);
    ~TFuzzNumberScope() override;

    TObject* GetSelfObject() override { return this; }
    bool GetVarValue(std::string_view Name, double& Value) override { return FuzzVariable(Name, Value); }
    IScript* GetNamespaceObject(std::string_view Name) override;

private:
    std::unique_ptr<TFuzzNumberScope> FInner;
};

} // namespace kvld::fuzz
