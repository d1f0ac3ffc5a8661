#pragma once

#include <string_view>
#include <vector>

#include "engine/Destroy.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

// Null-safe component lookups over a node and its subtree; inactive nodes are included throughout.
class ComponentUtil {
public:
    template <class T>
    static T* Get(const engine::Node* node) {
        return NodeUtil::IsNone(node) ? nullptr : node->GetComponent<T>();
    }

    template <class T>
    static T* GetOrAdd(engine::Node* node, bool alwaysAdd = false) {
        if (NodeUtil::IsNone(node)) {
            return nullptr;
        }
        if (!alwaysAdd) {
            if (T* existing = node->GetComponent<T>()) {
                return existing;
            }
        }
        return node->AddComponent<T>();
    }

    // Depth first, pre-order: the node's own component, then each child's subtree in child order. The
    // list is extended, not cleared.
    template <class T>
    static void CollectInChildren(const engine::Node* node, std::vector<T*>& list) {
        CollectInChildren(node, true, list);
    }
    template <class T>
    static void GatherInChildren(const engine::Node* node, std::vector<T*>& list) {
        CollectInChildren(node, true, list);
    }
    template <class T>
    static void CollectInChildren(const engine::Node* node, bool recursive, std::vector<T*>& list) {
        if (NodeUtil::IsNone(node)) {
            return;
        }
        if (T* own = node->GetComponent<T>()) {
            list.push_back(own);
        }
        if (!recursive) {
            return;
        }
        for (size_t i = 0; i < node->GetChildCount(); ++i) {
            CollectInChildren(node->GetChild(i), true, list);
        }
    }

    template <class T>
    static T* GetInChild(const engine::Node* node, size_t index) {
        return NodeUtil::IsNone(node) ? nullptr : Get<T>(node->GetChild(index));
    }
    template <class T>
    static T* GetInChild(const engine::Node* node, std::string_view path) {
        return NodeUtil::IsNone(node) ? nullptr : Get<T>(node->Find(path));
    }
    template <class T>
    static T* GetInSubtree(const engine::Node* node) {
        return NodeUtil::IsNone(node) ? nullptr : node->GetComponentInChildren<T>(true);
    }
    template <class T>
    static T* FindInChildren(const engine::Node* node) {
        return GetInSubtree<T>(node);
    }
    template <class T>
    static T* FindInParents(const engine::Node* node) {
        return NodeUtil::IsNone(node) ? nullptr : node->GetComponentInParent<T>();
    }
    // All of the first node in depth-first order that has any.
    template <class T>
    static std::vector<T*> FindAllInChildren(const engine::Node* node) {
        if (NodeUtil::IsNone(node)) {
            return {};
        }
        std::vector<T*> own = node->GetComponents<T>();
        if (!own.empty()) {
            return own;
        }
        for (size_t i = 0; i < node->GetChildCount(); ++i) {
            std::vector<T*> found = FindAllInChildren<T>(node->GetChild(i));
            if (!found.empty()) {
                return found;
            }
        }
        return {};
    }

    static void SetLayer(engine::Node* node, int layer, bool recursive);
    // Only nodes now on `onlyFromLayer` change; the walk descends through every child.
    static void SetLayer(engine::Node* node, int layer, bool recursive, int onlyFromLayer);
    // The component alone, at the end of the frame.
    static void Destroy(engine::Component* component);
};

}  // namespace kx
