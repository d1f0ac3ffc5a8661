#pragma once

#include <map>
#include <string>
#include <string_view>

#include "popups/core/framework/PopupKind.h"

namespace kx {

class KXPopupObject;

// Which template each popup kind is made from.
class PopupTemplateTable {
public:
    bool Initialize();
    // The template path of a kind; empty for a kind without a row.
    std::string GetPath(PopupKind kind) const;
    // A new instance of the kind's template; none for a kind without a row or a template without a
    // popup component.
    KXPopupObject* CreatePopup(PopupKind kind) const;
    static KXPopupObject* InstantiateTemplate(std::string_view path);

private:
    std::map<PopupKind, std::string> paths_;
};

}  // namespace kx
