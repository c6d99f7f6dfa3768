#include "BusiModel/CadRecognition/kvldPillarTwinName.h"

#include <algorithm>

namespace kvld {

std::string TwinPillarName(std::string_view Name)
{
    std::string twin(Name);
    if (twin.find('*') == std::string::npos) {
        twin += '*';
        return twin;
    }
    twin.erase(std::remove(twin.begin(), twin.end(), '*'), twin.end());
    return twin;
}

} // namespace kvld
