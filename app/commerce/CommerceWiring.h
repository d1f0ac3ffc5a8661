#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/core/scenes/KXSceneFrameworkBaseManager.h"
#include "app/core/scenes/SceneType.h"
#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"

namespace kx {

class LocalStore;

// Puts the store, the purchase manager, the shop, daily reward, achievement and settings popups and the
// tool scenes into the running game. The composition root calls these from its own steps.
class CommerceWiring {
public:
    static constexpr const char* kStoreFileName = "store.json";

    // The builders of the shop, daily reward, achievement and settings popups; the cheat popup too in
    // tool mode.
    static void RegisterTemplates(bool toolMode);
    // The local store over "<dataDir>/store.json", selling the shop table's products, and the purchase
    // manager that survives scene loads. Answers what is wrong with the store's file, naming it (empty
    // when it was read): the file is then left untouched and the shop reports the store unavailable.
    static std::string CreatePurchaseManager(const std::filesystem::path& dataDir);
    // The store the purchase manager works with; none before CreatePurchaseManager or after Release.
    static LocalStore* Store();
    // The popups' doors into the ads service and the store.
    static void WireHooks();
    // The field's doors into the in-app shop; the ads links are left as they are.
    static void ApplyTo(FieldPlatform::Links& links);
    // The field's openers of the daily reward, achievement and settings popups; the rest left as it is.
    static void ApplyTo(FieldPrompts::Links& links);
    // The reverse of CreatePurchaseManager and WireHooks.
    static void Release();
    // The tool scenes reached only in tool mode.
    static std::map<SceneType, KXSceneFrameworkBaseManager::FrameworkFactory> ToolFrameworks();
};

}  // namespace kx
