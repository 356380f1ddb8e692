// Raw map import on any bytes: a refusal leaves the project byte-identical,
// an import leaves it consistent.
#include "exchange/import_files.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return CheckImport(ImportMapBytes, data, size);
}
