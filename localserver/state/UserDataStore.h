#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "localserver/state/UserDataSection.h"

namespace kx {

// The in-memory picture of the player that screens read; filled only from the server's answers.
class UserDataStore {
public:
    // The process-wide store, or none before the common framework made it.
    static UserDataStore* Instance();
    static UserDataStore& Create();
    static void Destroy();

    // The first section whose type is exactly T, or none.
    template <class T>
    T* GetSection() const {
        for (const auto& section : sections_) {
            if (typeid(*section) == typeid(T)) {
                return static_cast<T*>(section.get());
            }
        }
        return nullptr;
    }

    // False when a section of type T exists already.
    template <class T>
    bool AddSection() {
        if (GetSection<T>() != nullptr) {
            return false;
        }
        auto section = std::make_unique<T>();
        section->Init();
        sections_.push_back(std::move(section));
        return true;
    }

    void Init();
    void Reset();
    void Tick();
    void Release();

private:
    std::vector<std::unique_ptr<UserDataSection>> sections_;
};

}  // namespace kx
