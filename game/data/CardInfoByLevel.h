#pragma once
#include <string>

namespace Vexlore {

// Name, description and picture of one evolution tier. Pictures are sprite names.
struct CardInfoByLevel {
    std::string name;
    std::string des;
    std::string avt;

    CardInfoByLevel() = default;
    CardInfoByLevel(std::string name_, std::string des_, std::string avt_)
        : name(std::move(name_)), des(std::move(des_)), avt(std::move(avt_)) {}
};

}  // namespace Vexlore
