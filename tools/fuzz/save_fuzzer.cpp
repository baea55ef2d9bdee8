#include <cstdint>
#include <cstdlib>

#include "platform/core/error.h"
#include "save/file/save_file.h"

// Any bytes are either refused with an `Error`, or read as a save that survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace dentwell;
    PlayerData_Storage data;
    try {
        data = DecodeSave({reinterpret_cast<const char*>(bytes), size});
    } catch (const Error&) {
        return 0;
    }
    const std::string written = EncodeSave(data);
    if (EncodeSave(DecodeSave(written)) != written) std::abort();
    return 0;
}
