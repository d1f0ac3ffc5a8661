// Feeds arbitrary bytes to the save file decoder. The first byte picks the key: even reads the rest as
// plain account JSON, odd as a scrambled file. A damaged file must end in AccountFormatError and nothing
// else; an accepted one must write and read back to the same account. Whatever text the quick account
// reader takes, the reader that names faults must take as the same account.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "localserver/save/AccountJson.h"
#include "localserver/save/LocalSaveManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const int32_t key = (data[0] & 1) != 0 ? -738194625 : 0;
    std::vector<uint8_t> bytes(data + 1, data + size);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    kx::KXLocalData_Account quick;
    if (kx::AccountJson::TryReadFaultless(text, quick)) {
        try {
            if (kx::AccountJson::ReadNamingFaults(text) != quick) {
                kx::fuzz::Fail("the quick reader read another account");
            }
        } catch (const kx::AccountFormatError&) {
            kx::fuzz::Fail("the quick reader took a text that is not an account");
        }
    }
    kx::KXLocalData_Account account;
    try {
        account = kx::LocalSaveManager::DecodeAccount(bytes, key);
    } catch (const kx::AccountFormatError&) {
        return 0;
    }
    const auto encoded = kx::LocalSaveManager::EncodeAccount(account, key);
    if (kx::LocalSaveManager::DecodeAccount(encoded, key) != account) {
        kx::fuzz::Fail("an accepted account does not read back the same");
    }
    return 0;
}
