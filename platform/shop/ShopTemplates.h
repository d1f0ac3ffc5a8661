#pragma once

namespace kx {

// The builders of the in-app shop popup, its offer list and its three kinds of cell.
class ShopTemplates {
public:
    static void RegisterAll();
};

}  // namespace kx
