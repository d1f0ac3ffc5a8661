#pragma once

#include <string>

#include "boardview/render/CellTypeObjectType.h"
#include "boardview/views/KXUICellTypeObjectEx.h"

namespace kx {

class KXUICellTypeObject;

// Kind -> template of the cell-type objects of cell views and corner views.
class UICellTypeObjectFactory {
public:
    static std::string TemplatePathOf(CellTypeObjectType kind);
    // None for None and unknown kinds.
    static KXUICellTypeObject* Create(CellTypeObjectType kind);
};

class UICellTypeObjectExFactory {
public:
    static constexpr const char* kTutorialLockerPath = "Prefab/UI/Ingame/CellEx/UICellTypeEx_TutorialLocker";
    static KXUICellTypeObjectEx* Create(CellTypeObjectExType kind);
};

}  // namespace kx
