#pragma once

#include <cstdint>
#include <string>

#include "tables/DataRow.h"

namespace kx {

// Base of every category. Options, version text and name are set by the readers from the file header.
class DataCategory : public DataRow {
public:
    explicit DataCategory(std::string name = {}) : Name(std::move(name)) {}
    virtual void Init() {}
    virtual void Release() {}

    uint32_t Options = 0;
    std::string VersionText = "1.0";
    std::string Name;
};

}  // namespace kx
