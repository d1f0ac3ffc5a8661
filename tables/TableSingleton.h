#pragma once

namespace kx {

// The published instance of a table category (or of the loader); none until published.
template <class T>
class TableSingleton {
public:
    static T* Instance() { return s_Instance; }
    static void SetInstance(T* instance) { s_Instance = instance; }

private:
    static inline T* s_Instance = nullptr;
};

}  // namespace kx
