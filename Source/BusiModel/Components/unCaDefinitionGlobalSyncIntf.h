#pragma once
// A component definition told that a synchronised (stGlobal) parameter of its
// template takes a new value, so that its placed components read it again.
#include <string_view>

class TCaCompParam;

class ICaDefinitionGlobalSync {
public:
    virtual void GlobalParamWritten(TCaCompParam* Param, std::string_view Value) = 0;

protected:
    ~ICaDefinitionGlobalSync() = default;
};
