#pragma once
// The material question of a floor: the grade of concrete, brick or mortar for a
// component category and sub-class on a floor. Floors pass it up their owners to
// the type list, which answers it.
#include "BusiModel/Foundation/unCaBaseItemIntf.h"

#include <string>
#include <string_view>

class ICaMaterialQuery : public virtual ICaIDItem {
public:
    // Level receives the grade; it keeps what the caller set when nobody answers.
    virtual void GetConcreteLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                                  std::string& Level) = 0;
    virtual void GetBrickLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                               std::string& Level) = 0;
    virtual void GetMortarLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                                std::string& Level) = 0;

protected:
    ~ICaMaterialQuery() = default;
};
