#pragma once
// A component of the system library as the project component copies it: its
// class lies with the component definitions, above the components, so the copy
// reaches the one part of it that the component base does not offer through
// this interface.
class TObject;

class ICaSysComponentSource {
public:
    // Its parameter list, which a project component made from it copies.
    virtual TObject* GetSourceParamList() = 0;

protected:
    ~ICaSysComponentSource() = default;
};
